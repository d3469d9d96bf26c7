#pragma once
// Where a widget sits, relative to its parent's rect (the canvas for a canvas's
// children). Coordinates are canvas pixels with the origin at the top-left and
// y growing downwards, like touches and the draw list: anchor (0,0) is the
// parent's top-left corner, (1,1) its bottom-right.
//
//   anchorMin/anchorMax  the parent's sub-rect the widget hangs from; equal
//                        anchors pin a point, apart they stretch with the parent
//   pivot                the point of the widget's own rect that sits at the
//                        anchor plus anchoredPosition (and that scale and
//                        rotation turn around)
//   sizeDelta            the size, beyond the anchors' extent
//
// An object's Transform adds only its local scale (x, y) and its rotation about
// Z (positive turns anticlockwise on screen) around the pivot: button pulses and
// spinners. Its position plays no part. An object under a canvas without a
// UIRect fills its parent.
#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace dw {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class UIRect : public Component {
    DW_COMPONENT(UIRect)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // Stretches over the parent, inset by the given margins.
    UIRect& fill(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Pins the widget's own `anchor` point to the parent's, moved by `pos`.
    UIRect& anchored(Anchor anchor, Vec2 pos, Vec2 size);

    static Vec2 anchorPoint(Anchor a);

    // The layout maths: this widget's rect inside a parent rect (same space).
    Rect rectIn(const Rect& parent) const;
    // The widget's scale and rotation about its pivot, for a rect from rectIn.
    glm::mat3 localMatrix(const Rect& own) const;

    // In canvas pixels, through every parent up to the canvas: the bounding
    // box of the widget as drawn.
    Rect canvasRect() const;
};

} // namespace dw
