#pragma once
// Going fishing from the inventory: `OpenFishing` shows the rod at the raft's
// front, the fish of this scene and the fishing buttons, and sends a few loose
// fish across (only while none is about); `CloseFishing` puts it all away.
// Once the fish is caught, fishing ends by itself a moment after its death
// begins, and the dead fish floats on where it died as a catch like any other
// (tag "Fish"): the hand or the hook brings it in as food. After that the
// fishing button only says, for 2 s, that no fish is left.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace dw {
class FirstPersonController;
}

namespace game {

class Fishing;

class FishingMode : public dw::Component {
    DW_OPERATIONS(FishingMode, DW_OP(OpenFishing), DW_OP(CloseFishing), DW_OP(offNoFishLeft))
public:
    static constexpr float kEndAfterDeath = 2;  // seconds of the death shown before fishing closes
    static constexpr float kLooseFishLife = 40; // seconds a loose fish swims before it is gone
    static constexpr float kNoticeSeconds = 2;  // how long the no-fish-left notice stays
    static constexpr const char* kCatchTag = "Fish";

    dw::Ref<dw::GameObject> fishingspot;   // the rod, the fish and its zone
    dw::Ref<dw::GameObject> fishingscreen; // the catch and leave buttons, the hint
    // Over the look area while fishing: a sideways drag swings the rod and
    // leaves the view where it is.
    dw::Ref<dw::GameObject> swingpad;
    std::vector<dw::Ref<dw::GameObject>> offwhilefishing; // HUD parts in the way of the fishing buttons
    dw::Ref<dw::GameObject> fishingview;                  // where the view turns to when fishing begins
    dw::Ref<dw::FirstPersonController> fps;
    dw::Ref<Fishing> fishzone;
    dw::Ref<dw::GameObject> loosefish; // the template of a loose fish (tagged "Fishes")
    std::vector<dw::Ref<dw::GameObject>> loosefishpoints;
    dw::Ref<dw::GameObject> nofishleft; // the notice that the scene's fish is caught

    bool open() const { return open_; }

    void update() override;
    void OpenFishing();
    void CloseFishing();
    void offNoFishLeft();

private:
    void landCatch();
    bool open_ = false;
    bool landed_ = false; // this scene's fish is caught and left as a catch
};

} // namespace game
