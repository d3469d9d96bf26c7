#pragma once
// The meshes of the debris and the crafted goods, by tag or counter name
// ("barrel" or "barrels", "crates", "Leaves", "medikit", "Hammar", ...; case,
// spaces and a "(Clone)" suffix do not matter). Each kind is built once and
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
