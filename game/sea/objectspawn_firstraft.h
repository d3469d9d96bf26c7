#pragma once
// The first raft quest (quest index 0), as one part of the spawner. Phase A
// teaches collecting and crafting: a leaf, a bush, a crate, a plank, a barrel
// and a metal scrap, each kind floating in only after the previous one was
// caught, rope and a wooden plank crafted on the way and a hammer at the end.
// Phase B builds the floor: raft pieces are converted, and four floor pieces
// are placed at their ghosts with the hammer. objectspawn_firstraft.cpp holds
// the steps; the visuals they switch on are objectspawn_guidance.cpp's.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <array>

namespace dw {
class Label;
class FirstPersonController;
} // namespace dw

namespace game {

struct FirstRaftParts {
    using Obj = dw::Ref<dw::GameObject>;

    // --- phase flags (their scene values: phase A running)
    bool rope = true, wood = true, bush = true; // one-shot guards of the rope routine, OkOnBarrelSecond, OkOnStepSecond
    bool mesh1 = true, mesh2 = false, mesh3 = false, mesh4 = false; // which floor piece comes next
    // Guards of two extra plank spawners that would send planks before the
    // crate (and before the barrel) was caught: set, so that each kind floats
    // in only after the one before it was caught.
    bool bush1 = true, metal1 = true;
    bool justjoy = false;
    bool metalStepDone = false;                     // the metal step fired (its spawner goes on for the hammer's scrap)
    bool ninthShown = false, eleventhAsked = false; // the nails' and the hammer's panels came

    // --- floors
    Obj floor1, floor2, floor3, floor4;                                     // the placed floor pieces
    Obj Mesh1, Mesh2, Mesh3, Mesh4;                                         // their ghosts
    Obj meshpicece1Anim, meshpicece2Anim, meshpicece3Anim, meshpicece4Anim; // the ghosts' animated parts
    Obj triger1, triger2, triger3, triger4;
    Obj Spritepicece1, Spritepicece2, Spritepicece3, Spritepicece4;
    Obj Spritepicece1Anim, Spritepicece2Anim, Spritepicece3Anim, Spritepicece4Anim;
    Obj plankcraftTut; // the raft-piece crafting hint
    Obj progresspanel, invetorypanel, playerscreenpanel, touchControlsPanel, justjoytick, quest1meshpanel;
    dw::Ref<dw::Label> Rafttextquest0;
    Obj player;
    dw::Ref<dw::FirstPersonController> personController;
    dw::Ref<dw::Component> questManager;

    std::array<Obj*, 4> floors() { return {&floor1, &floor2, &floor3, &floor4}; }
    std::array<Obj*, 4> ghosts() { return {&Mesh1, &Mesh2, &Mesh3, &Mesh4}; }
    std::array<Obj*, 4> ghostParts() {
        return {&meshpicece1Anim, &meshpicece2Anim, &meshpicece3Anim, &meshpicece4Anim};
    }
    std::array<Obj*, 4> triggers() { return {&triger1, &triger2, &triger3, &triger4}; }
    std::array<Obj*, 4> sprites() { return {&Spritepicece1, &Spritepicece2, &Spritepicece3, &Spritepicece4}; }
    std::array<Obj*, 4> animSprites() {
        return {&Spritepicece1Anim, &Spritepicece2Anim, &Spritepicece3Anim, &Spritepicece4Anim};
    }
};

} // namespace game
