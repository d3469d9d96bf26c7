#pragma once
// Draws a UIDrawList on the CPU, as the renderer would with alpha blending:
// textured, coloured triangles in order, then the overlays. Tests and tools
// take pictures of the UI with it; no GPU or window is needed.
#include "platform/ui/DrawList.h"

#include <cstdint>
#include <vector>

namespace dw {

// RGBA8, top row first, w*h*4 bytes; the canvas is stretched over w x h.
std::vector<std::uint8_t> rasterize(const UIDrawList& list, int w, int h, Color background = Color::black());

} // namespace dw
