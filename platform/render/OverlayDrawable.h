#pragma once
// What goes over the whole picture after the UI, handed to the renderer by
// whoever knows what it is: the app hands it the ad network's test ads. The
// renderer knows only that it yields a draw list for the frame's canvas.
#include "platform/ui/DrawList.h"

namespace dw {

class OverlayDrawable {
public:
    virtual ~OverlayDrawable() = default;
    // This frame's list for a canvas of that size drawn at `pixelsPerUnit`
    // screen pixels per canvas pixel; an empty list draws nothing.
    virtual const UIDrawList& draw(Vec2 canvas, float pixelsPerUnit) = 0;
};

} // namespace dw
