#pragma once
// The raft's pieces, built from boards in warm browns; the stages the quests
// add (floors, fences, walls, roofs) share them. Each is built once and shared.
#include "platform/render/Mesh.h"

namespace game::RaftMeshes {

dw::MeshPtr plank(); // one board, 2 m long
dw::MeshPtr floor(); // a 2 x 2 m floor tile of boards on two beams
dw::MeshPtr wall();  // a 2 m wide, 1.2 m high wall of upright boards
dw::MeshPtr fence(); // a low rail fence, 2 m wide
dw::MeshPtr roof();  // a sloped roof panel, 2 x 2 m

} // namespace game::RaftMeshes
