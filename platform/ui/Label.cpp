/*
 * Turns a label's text into glyph quads. draw() asks layoutFor() for the layout, which comes from
 * the memo or from the text engine, by way of fit() when best fit is on. It then aligns each line
 * in the rect and fetches each glyph's bitmap from the atlas at screen size. Layout measures are
 * in canvas pixels and atlas measures in screen pixels, so the latter are divided by
 * pixelsPerUnit.
 */
#include "platform/ui/Label.h"

#include "platform/ui/UIRect.h"
#include "platform/ui/UITree.h"

#include <algorithm>
#include <cmath>

namespace dw {

TextLayoutPtr Label::layout() {
    Rect r;
    glm::mat3 m(1.0f);
    UITree::resolve(gameObject(), r, m);
    return layoutFor(r.size());
}

TextLayoutPtr Label::layoutFor(Vec2 rectSize) {
    if (text.empty()) return nullptr;
    const TextStyle style{std::max(1.0f, fontSize), bold, lineSpacing};
    // Only what the layout depends on may invalidate it.
    Vec2 key(wrap || bestFit ? rectSize.x : 0, bestFit ? rectSize.y : 0);
    if (memo_.layout && memo_.text == text && memo_.style == style && memo_.rectSize == key && memo_.wrap == wrap &&
        memo_.bestFit == bestFit && (!bestFit || memo_.minSize == bestFitMinSize))
        return memo_.layout;
    // The key is stored before the layout is made, because fit() reads the box width from
    // memo_.rectSize.
    memo_ = {text, style, key, wrap, bestFit, bestFitMinSize, nullptr};
    // Width 0 stands for no wrapping, so a wrapping label in an empty rect asks for at least 1.
    const float width = wrap ? std::max(1.0f, rectSize.x) : 0;
    memo_.layout = bestFit ? fit(width, rectSize.y, style) : TextEngine::instance().layout(text, style, width);
    return memo_.layout;
}

// The largest whole size from bestFitMinSize to fontSize whose layout fits the rect.
TextLayoutPtr Label::fit(float width, float height, const TextStyle& base) {
    auto& engine = TextEngine::instance();
    // Taken from the memo and not from `width`, which is 0 when the label does not wrap.
    const float boxWidth = memo_.rectSize.x;
    auto at = [&](int size) {
        TextStyle s = base;
        s.size = float(size);
        return engine.layout(text, s, width);
    };
    // Half a pixel of slack absorbs rounding: a 100.4 wide line still fits a box of 100.
    auto fits = [&](const TextLayout& l) { return l.width <= boxWidth + 0.5f && l.height <= height + 0.5f; };
    int lo = std::max(1, int(std::floor(bestFitMinSize)));
    int hi = std::max(lo, int(std::floor(base.size)));
    TextLayoutPtr best = at(lo);
    // Even the smallest size may overflow; it is used all the same.
    if (!fits(*best)) return best;
    while (lo < hi) {
        // Rounded up so the search ends: with lo 10 and hi 11, mid is 11, and either branch closes
        // the gap, while 10 would repeat for ever.
        int mid = (lo + hi + 1) / 2;
        TextLayoutPtr l = at(mid);
        if (fits(*l)) {
            lo = mid;
            best = l;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

void Label::draw(UIDrawContext& ctx) {
    const Color c = ctx.shade(color);
    if (c.a <= 0) return;
    const Rect& r = ctx.rect;
    TextLayoutPtr l = layoutFor(r.size());
    if (!l) return;
    auto& atlas = TextEngine::instance().atlas();
    const float ppu = ctx.pixelsPerUnit > 0 ? ctx.pixelsPerUnit : 1;
    const int px = std::max(1, int(std::lround(l->style.size * ppu)));
    // Unrotated, unscaled text snaps each pen position to a screen pixel so glyphs stay sharp.
    const glm::mat3& m = ctx.toCanvas;
    const bool snap = m[0][0] == 1 && m[0][1] == 0 && m[1][0] == 0 && m[1][1] == 1;

    // Text larger than the rect gets a negative offset: height 30 centred in 20 starts 5 above it.
    float top = r.y;
    if (vAlign == VAlign::Middle)
        top += (r.h - l->height) * 0.5f;
    else if (vAlign == VAlign::Bottom)
        top += r.h - l->height;
    for (const TextLine& line : l->lines) {
        float left = r.x;
        if (hAlign == HAlign::Center)
            left += (r.w - line.width) * 0.5f;
        else if (hAlign == HAlign::Right)
            left += r.w - line.width;
        for (std::uint32_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            const PlacedGlyph& g = l->glyphs[i];
            const AtlasGlyph* ag = atlas.glyph(g.font, g.glyph, px);
            // Glyphs without a bitmap, such as spaces, draw nothing; their advance is already in
            // the positions.
            if (!ag || ag->w == 0 || ag->h == 0) continue;
            const Vec2 offset(float(ag->left) / ppu, -float(ag->top) / ppu);
            const Vec2 size(float(ag->w) / ppu, float(ag->h) / ppu);
            Vec2 corners[4];
            if (snap) {
                Vec2 pen = ctx.toCanvasPoint(Vec2(left, top) + g.pos);
                // Rounds in screen pixels, then goes back to canvas: at ppu 1.5 a pen at 10.5 is
                // 15.75 on screen, becomes 16 and returns as 10.67.
                pen = glm::round(pen * ppu) / ppu + offset;
                corners[0] = pen, corners[1] = pen + Vec2(size.x, 0), corners[2] = pen + size,
                corners[3] = pen + Vec2(0, size.y);
            } else {
                const Vec2 o = Vec2(left, top) + g.pos + offset;
                corners[0] = ctx.toCanvasPoint(o), corners[1] = ctx.toCanvasPoint(o + Vec2(size.x, 0));
                corners[2] = ctx.toCanvasPoint(o + size), corners[3] = ctx.toCanvasPoint(o + Vec2(0, size.y));
            }
            // These uvs are still atlas texels; the atlas may grow before
            // DrawListBuilder::finish() divides them by its size.
            const Vec2 t0(ag->x, ag->y), t1(ag->x + ag->w, ag->y + ag->h);
            const Vec2 uv[4] = {t0, {t1.x, t0.y}, t1, {t0.x, t1.y}};
            ctx.out.quad(corners, uv, c, UIDrawCmd::Texture::GlyphAtlas);
        }
    }
}

} // namespace dw
