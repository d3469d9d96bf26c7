#pragma once
// Item icons for the inventory and quest panels, drawn from the same meshes as
// the debris. Every kind has one sprite for the whole run: in a headless run it
// holds a plain placeholder; once a window's renderer is up it paints the real
// picture into the same sprite (its version rises), so the UI needs no change.
#include "platform/render/Mesh.h"
#include "platform/ui/DrawList.h"

#include <functional>
#include <string_view>

namespace dw::Icons {

inline constexpr int size = 128; // pixels per side

// The icon of an item kind (tags and counter names as Meshes::item takes them).
SpritePtr get(std::string_view kind);

// The renderer's painter: draws a mesh into the sprite's pixels; false if it could not.
using Painter = std::function<bool(const MeshPtr& mesh, Sprite& sprite)>;
// Paints every icon made so far and each one asked for later; empty to detach.
void setPainter(Painter painter);
bool painted(std::string_view kind);

} // namespace dw::Icons
