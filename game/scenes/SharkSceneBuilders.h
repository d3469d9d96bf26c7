#pragma once
// The gameplay scene's shark part, one file each: the shark with its path,
// points and tutorials and the spear in hand (SharkScene.cpp); the breakable
// raft pieces and their repair (SharkRepairScene.cpp); the water the player
// can fall into (SharkWaterScene.cpp). Only those files include this.
#include "game/scenes/GameplayScene.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace game {

class BiteAttackShark;
class LocalizeShark;
class PlayerHealth;

struct SharkParts {
    GameplayScene* scene = nullptr;
    PlayerHealth* vitals = nullptr;
    BiteAttackShark* shark = nullptr;
    LocalizeShark* texts = nullptr;
    dw::GameObject* hud = nullptr;     // the play screen's canvas (hidden by a failure)
    dw::Label* spearCaption = nullptr; // the thrust button's, in the inventory's "spear" row
};

namespace shark {

// The shark swims with its middle this far under the surface: the back and the fin show.
inline constexpr float swimDepth = -0.05f;
// Its circuit round the raft.
inline constexpr float pathRadius = 10;
inline constexpr float pathSpeed = 3;

// Shows `follower` exactly while `leader` is shown (the thrust button with the
// spear in hand, the repair button with the plank). It sits on an object that
// always ticks, because a hidden object does not.
class ShowWith : public dw::Component {
    DW_COMPONENT(ShowWith)
public:
    dw::Ref<dw::GameObject> leader, follower;
    void update() override { dw::setShown(follower, leader && leader->activeSelf()); }
};

void buildShark(SharkParts& s);      // shark, path, bite and away points, blood, tutorials, spear
void buildRaftRepair(SharkParts& s); // breakable pieces, ghosts, spots, repair zones and buttons
void buildWaterEntry(SharkParts& s); // underwater volume, overlays, climbing out, tutorial volumes

} // namespace shark
} // namespace game
