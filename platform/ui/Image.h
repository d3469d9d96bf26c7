#pragma once
// A coloured rectangle, optionally textured with a sprite, optionally filled
// only in part: bars fill horizontally or vertically from one edge, timers
// sweep round from a starting edge (Radial360).
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"

namespace dw {

class Image : public Graphic {
    DW_COMPONENT(Image)
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    // Default: the left edge for Horizontal, the bottom for Vertical and Radial360.
    enum class FillOrigin { Default, Left, Right, Top, Bottom };

    SpritePtr sprite; // null: plain colour
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Default;
    float fillAmount = 1; // 0..1, used with a fill method
    bool fillClockwise = true;

    void draw(UIDrawContext& ctx) override;

private:
    void drawRadial(UIDrawContext& ctx, const Color& c, float amount);
};

} // namespace dw
