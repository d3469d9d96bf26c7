#pragma once
// The meshes of the debris and the crafted goods, by a mesh's own name, a
// floating kind's template, tag or counter (its item-kind row names the mesh:
// "barrel_1", "barrel", "barrels"), or a good's counter ("Hammar", "nails", ...);
// case, spaces and a "(Clone)" suffix do not matter. Each kind is built once and
// shared. An unknown kind logs one line and gets a plain grey box, so the game
// goes on.
#include "platform/render/Mesh.h"

#include <string>
#include <string_view>
#include <vector>

namespace game::ItemMeshes {

dw::MeshPtr get(std::string_view kind);
bool isKnown(std::string_view kind);
// The canonical kind names, one per distinct mesh.
const std::vector<std::string>& kinds();

} // namespace game::ItemMeshes
