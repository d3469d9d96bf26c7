#pragma once
// Two trigger volumes of the tutorial. `checkingplayer` tracks the player:
// `playerIN` is set when the player leaves the volume and cleared when they
// enter it, so it reads true only once the player has been in and left (false
// before they ever came in). `findPlayer` shows its tutorial panel while the
// player is inside and hides the joystick and the touch controls on entry.
#include "game/shared/Instances.h"
#include "game/shared/Links.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

class checkingplayer : public dw::Component, public PlayerZoneLink {
    DW_COMPONENT(checkingplayer)
public:
    static checkingplayer* instance() { return instances::as<checkingplayer>(instances::checkingplayer); }
    bool playerIN = false;

    void awake() override { instances::checkingplayer = this; }
    void onTriggerEnter(dw::Collider& other) override {
        if (other.gameObject().compareTag("Player")) playerIN = false;
    }
    void onTriggerExit(dw::Collider& other) override {
        if (other.gameObject().compareTag("Player")) playerIN = true;
    }
    bool readPlayerIN() const override { return playerIN; }
};

class findPlayer : public dw::Component {
    DW_COMPONENT(findPlayer)
public:
    dw::Ref<dw::GameObject> m_Tuttorial, Justjoystick, touchControls;

    void onTriggerEnter(dw::Collider& other) override {
        if (!other.gameObject().compareTag("Player")) return;
        dw::setShown(m_Tuttorial, true);
        dw::setShown(Justjoystick, false);
        dw::setShown(touchControls, false);
    }
    void onTriggerExit(dw::Collider& other) override {
        if (other.gameObject().compareTag("Player")) dw::setShown(m_Tuttorial, false);
    }
};

} // namespace game
