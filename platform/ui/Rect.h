#pragma once
#include "platform/core/Math.h"

namespace dw {

// An axis-aligned rectangle in canvas pixels: x, y is the top-left corner and y grows downwards.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + w, y + h}; }
    Vec2 size() const { return {w, h}; }
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    // Half-open, so two rects that share an edge never both take a touch there.
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

} // namespace dw
