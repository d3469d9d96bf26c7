#pragma once
// What Image and Label share: a colour, whether the widget takes touches, and
// how it puts its triangles into the frame's draw list.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/DrawListBuilder.h"
#include "platform/ui/Rect.h"

namespace dw {

struct UIDrawContext {
    DrawListBuilder& out;
    glm::mat3 toCanvas{1.0f}; // the widget's layout space to canvas pixels
    Rect rect;                // the widget's rect in its layout space
    Color tint{1, 1, 1, 1};   // group alpha and button state, times the widget's colour
    float pixelsPerUnit = 1;  // screen pixels per canvas pixel (glyphs are rasterised at screen size)
    Vec2 toCanvasPoint(Vec2 p) const { return Vec2(toCanvas * glm::vec3(p, 1.0f)); }
    Color shade(const Color& c) const { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true; // takes touches (and so blocks the ones behind it)

    virtual void draw(UIDrawContext& ctx) = 0;
};

} // namespace dw
