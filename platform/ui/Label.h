#pragma once
// A text in one of the game's eight languages, laid out in its rect: aligned
// left, centre or right and top, middle or bottom; wrapped at the rect's width
// or left on one line; optionally shrunk (best fit) until it fits. A text that
// starts with a tab is indented by it. Labels ignore touches unless asked.
//
// Localizers rewrite their labels every frame; the shaping is done again only
// when the text, the style or the rect's width changes.
#include "platform/ui/Graphic.h"
#include "platform/ui/text/TextEngine.h"

#include <string>

namespace dw {

class Label : public Graphic {
    DW_COMPONENT(Label)
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    Label() { raycastTarget = false; }

    std::string text;
    float fontSize = 24; // canvas pixels; the largest size when best fit is on
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    bool bestFit = false;
    float bestFitMinSize = 10;
    bool bold = false;
    float lineSpacing = 1;

    void draw(UIDrawContext& ctx) override;

    // The layout drawn in a rect of this size (null when the text is empty).
    TextLayoutPtr layoutFor(Vec2 rectSize);
    // The layout drawn in the label's current rect.
    TextLayoutPtr layout();

private:
    TextLayoutPtr fit(float width, float height, const TextStyle& base);

    struct Memo {
        std::string text;
        TextStyle style;
        Vec2 rectSize{-1, -1};
        bool wrap = false, bestFit = false;
        float minSize = 0;
        TextLayoutPtr layout;
    } memo_;
};

} // namespace dw
