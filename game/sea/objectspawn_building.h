#pragma once
// The five building quests, as one part of the spawner: the fence (quest
// index 1), the wall (3), the roof top (4), the roof fence (5) and the top
// wall (7) each grow piece by piece while the player gathers the quest's
// resources. A quest script offers the next piece (its ghost, the player
// turned to it and held still), the place button plays the hammer and 2 s
// later shows the built piece with its hint sprites, and a call from the
// scene moves the family's counter on. The pieces are decoration: the build
// button completes the quest. objectspawn_building.cpp holds the scripts.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <array>

namespace dw {
class Button;
class Label;
} // namespace dw

namespace game {

// One family of pieces; its objects carry the family's names
// ("Fencemeshpicece1Anim", "fencemesh1", "fenceSpritepicece1", ...).
struct PieceFamily {
    using Obj = dw::Ref<dw::GameObject>;
    int quest = 0;  // the quest index it runs at
    int pieces = 4; // 3 or 4
    std::array<Obj, 4> ghost, built, sprite, animSprite;
    Obj guidePanel;
    int counter = 0;              // the piece counter (`fencecounter` ...); the roof top has none
    std::array<bool, 4> called{}; // the roof top's one-shot flags `rooftopMesh1Called`..
    bool lastOffered = false;     // the last piece's one-shot guard
};

struct BuildingParts {
    using Obj = dw::Ref<dw::GameObject>;
    enum Family { Fence, Wall, RoofTop, RoofFence, TopWall, FamilyCount };
    std::array<PieceFamily, FamilyCount> families;

    int counting = 0;         // the piece number last offered, 1..4
    int settling = 0;         // the piece last built, which its timed steps settle
    bool offeredHeld = false; // the offered piece holds the player until it is placed
    bool placing = false;     // the place button was pressed and the piece is on its way
    bool plankcraftStepIsactive = false, RopecraftStepIsactive = false, nailStepIsactive = false;
    bool qustfith = false;
    bool fifthLogged = false; // "helllll" is written once a scene, not every frame
    bool completionHintGiven = false;
    dw::Ref<dw::Button> hammerbtn; // the build button
    Obj hammernewbt;               // its object
    dw::Ref<dw::Label> walltextquest3, walltextquest7, questnotxt;

    PieceFamily& family(Family f) { return families[std::size_t(f)]; }
};

} // namespace game
