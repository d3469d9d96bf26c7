#pragma once
// The missing-item hints of the inventory's recipes: each icon shows exactly
// while the player holds too few of its item for that recipe. A refused craft
// or conversion makes the hints of the main recipes pulse.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace dw {
class Label;
}

namespace game {

class RequiredItemShown : public dw::Component {
    DW_OPERATIONS(RequiredItemShown, DW_OP(Animplay))
public:
    dw::Ref<dw::GameObject> woodplankitem, ropeitem, metalitem;                // hammer
    dw::Ref<dw::GameObject> woodplankitemspear, ropeitemspear, metalitemspear; // spear
    dw::Ref<dw::GameObject> Ropefishingitem, Metafishinglitem;                 // fishing spear
    dw::Ref<dw::GameObject> woodplankitemtorch, oilitem, clothitem;            // torch
    dw::Ref<dw::GameObject> bushitem, leafitem;                                // rope
    dw::Ref<dw::GameObject> Barrelitem, Crateitem, Wooditem;                   // wooden plank
    dw::Ref<dw::GameObject> metalfornail;                                      // nails
    dw::Ref<dw::GameObject> metalforwoodenwall, plankforwoodenwall, crateforwoodenwall, barrelforwoodenwall;
    dw::Ref<dw::GameObject> raftBarrelitem, raftCrateitem, raftWooditem; // raft piece
    dw::Ref<dw::Label> fishingRopeText, fishingMetalText;

    void update() override;

    // Pulses the hints of the hammer, spear, torch, rope and wooden plank.
    void Animplay();
};

} // namespace game
