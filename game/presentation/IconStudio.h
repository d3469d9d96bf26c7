#pragma once
// The look of an item icon: the mesh in a three-quarter view under a fixed key
// light, on a transparent background, drawn at twice the size and filtered
// down, with a thin dark outline so the icon reads on any panel colour.
#include "platform/render/Mesh.h"
#include "platform/ui/DrawList.h"

namespace game::IconStudio {

// Paints `mesh` into `sprite`, `size` pixels a side, with the window's
// renderer; false headless or when this GPU cannot (the sprite is left alone).
bool paint(const dw::MeshPtr& mesh, dw::Sprite& sprite, int size);

} // namespace game::IconStudio
