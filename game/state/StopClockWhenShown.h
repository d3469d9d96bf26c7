#pragma once
// Scene wiring of the pause menu: the moment its panel shows, the game clock
// stops through its target's `nativecall` (the inventory component), so
// nothing drains or bites behind the pause menu. Resume starts it again.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class StopClockWhenShown : public dw::Component {
    DW_COMPONENT(StopClockWhenShown)
public:
    dw::Ref<dw::GameObject> target;

    void onEnable() override {
        if (dw::GameObject* t = target.get()) t->sendOperation("nativecall");
    }
};

} // namespace game
