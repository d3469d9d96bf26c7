#pragma once
// The meshes of the raft's fire spots, the crossbow and the fishing gear,
// built in code once and shared.
#include "platform/render/Mesh.h"

namespace game::presentation {

dw::MeshPtr torchFixture(); // a post lashed to the deck with a bracket at the top (1.1 m)
dw::MeshPtr torchHead();    // the torch in the bracket or in hand: a stick with a wrapped head, 0.5 m
dw::MeshPtr crossbow();     // the stock along +z, the bow across it
dw::MeshPtr crossbowBolt(); // 0.4 m along +z
dw::MeshPtr fishingPole();  // from its butt at the origin to the tip 2.7 m out along +z, rising 1.4 m
dw::MeshPtr fishingHook();  // a small hook with a float

// Where the pole's tip is, relative to its butt.
inline constexpr float kPoleTipY = 1.4f, kPoleTipZ = 2.3f;

} // namespace game::presentation
