#pragma once
// Item icons for the inventory and quest panels, drawn from the same meshes as
// the debris. Every kind has one sprite for the whole run: in a headless run it
// holds a plain placeholder; once a window's renderer is up it paints the real
// picture into the same sprite (its version rises), so the UI needs no change.
#include "platform/render/Mesh.h"
#include "platform/ui/DrawList.h"

#include <functional>
#include <string_view>

namespace game::Icons {

inline constexpr int size = 128; // pixels per side

// The icon of an item kind (tags and counter names as ItemMeshes::get takes them).
dw::SpritePtr get(std::string_view kind);

// Draws a mesh into the sprite's pixels; false if it could not.
using Painter = std::function<bool(const dw::MeshPtr& mesh, dw::Sprite& sprite)>;
// Paints every icon made so far and each one asked for later; empty to detach.
void setPainter(Painter painter);
bool painted(std::string_view kind);

// From now on each renderer that starts paints the icons in the icon studio's
// look, every item's icon at once, so opening the inventory never stalls a
// frame; when it goes the pictures stay. Called once at start-up; again is harmless.
void paintWithEachRenderer();

} // namespace game::Icons
