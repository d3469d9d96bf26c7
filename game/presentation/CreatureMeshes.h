#pragma once
// The hook and the animals, built once and shared. The fish and the shark face
// +Z, with the back up; the fish is also the "fish" item.
#include "platform/render/Mesh.h"

namespace game::CreatureMeshes {

dw::MeshPtr hook();
dw::MeshPtr fish();
dw::MeshPtr shark();
dw::MeshPtr gull(); // wings spread, gliding along +Z

} // namespace game::CreatureMeshes
