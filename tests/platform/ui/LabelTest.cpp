/*
 * Checks text labels by their layout and by the glyph quads they put in the draw list. Layouts
 * come from the shared TextEngine, whose counter shows when text is shaped again; positions and
 * sizes come from inkBox(), which measures the quads of a freshly built list. Tests change a
 * label's fields directly and then ask for a layout or a draw list, which must reflect the new
 * values.
 */
#include "UIFixture.h"

namespace uitest {
namespace {

using H = dw::Label::HAlign;
using V = dw::Label::VAlign;

class LabelTest : public UIFixture {
protected:
    dw::Label& label(const std::string& text, Vec2 pos, Vec2 size, float fontSize = 32) {
        auto& l = node(canvas(), "label", Anchor::TopLeft, pos, size).addComponent<dw::Label>();
        l.text = text;
        l.fontSize = fontSize;
        return l;
    }
    // The bounding box of every glyph quad in the frame's draw list.
    dw::Rect inkBox() {
        const auto& list = ui.buildDrawList();
        // Starts inside out so that the first vertex sets both corners. With no glyphs drawn the
        // result has a negative size, so callers need visible text. Several labels would merge
        // into one box.
        Vec2 lo(1e9f), hi(-1e9f);
        for (const auto& cmd : list.commands) {
            if (cmd.texture != dw::UIDrawCmd::Texture::GlyphAtlas) continue;
            for (std::uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
                lo = glm::min(lo, list.vertices[list.indices[i]].pos);
                hi = glm::max(hi, list.vertices[list.indices[i]].pos);
            }
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

TEST_F(LabelTest, AlignsTheTextBlockInItsRect) {
    auto& l = label("Select", {100, 100}, {600, 200});
    auto block = l.layout();
    const float spareW = 600 - block->lines[0].width, spareH = 200 - block->height;
    l.hAlign = H::Left, l.vAlign = V::Top;
    // Later boxes are compared with this one, so the small gap between a glyph's ink and the start
    // of its line cancels out.
    const dw::Rect home = inkBox();
    EXPECT_GE(home.x, 100);
    EXPECT_GE(home.y, 100);
    struct Case {
        H h;
        V v;
        float dx, dy; // from the top-left placement
    };
    for (const Case& c : {Case{H::Center, V::Top, spareW / 2, 0}, Case{H::Right, V::Top, spareW, 0},
                          Case{H::Left, V::Middle, 0, spareH / 2}, Case{H::Center, V::Middle, spareW / 2, spareH / 2},
                          Case{H::Right, V::Bottom, spareW, spareH}, Case{H::Left, V::Bottom, 0, spareH}}) {
        l.hAlign = c.h, l.vAlign = c.v;
        const dw::Rect r = inkBox();
        EXPECT_NEAR(r.x - home.x, c.dx, 1.0f) << int(c.h) << "," << int(c.v);
        EXPECT_NEAR(r.y - home.y, c.dy, 1.0f) << int(c.h) << "," << int(c.v);
    }
    l.hAlign = H::Right;
    // The rect ends at x 700; the extra half unit is for rounding.
    EXPECT_LE(inkBox().max().x, 700.5f);
}

TEST_F(LabelTest, RewritingTheSameTextEveryFrameShapesItOnce) {
    auto& engine = dw::TextEngine::instance();
    auto& l = label("Loading resources 1", {0, 0}, {300, 100});
    auto& twin = label("Loading resources 1", {0, 200}, {300, 100});
    ui.buildDrawList();
    // Read after the first frame, so the initial shaping is in the baseline and the loop must add
    // nothing.
    const auto made = engine.layoutsMade();
    for (int frame = 0; frame < 5; ++frame) {
        l.text = std::string("Loading resources ") + "1"; // a fresh string, same text
        ui.buildDrawList();
    }
    EXPECT_EQ(engine.layoutsMade(), made) << "and the twin label shared the first layout";

    l.text = "Loading resources 2";
    ui.buildDrawList();
    EXPECT_EQ(engine.layoutsMade(), made + 1);
    twin.gameObject().getComponent<dw::UIRect>()->sizeDelta.x = 250; // a new wrap width
    ui.buildDrawList();
    EXPECT_EQ(engine.layoutsMade(), made + 2);
    twin.wrap = false;
    ui.buildDrawList();
    // Read again here because turning wrapping off may itself need a new layout. From then on the
    // width must not matter.
    const auto unwrapped = engine.layoutsMade();
    twin.gameObject().getComponent<dw::UIRect>()->sizeDelta.x = 200; // width no longer matters
    ui.buildDrawList();
    EXPECT_EQ(engine.layoutsMade(), unwrapped);
}

TEST_F(LabelTest, BestFitTakesTheLargestSizeThatFits) {
    auto& longText = label("Anda ingin menghapus semua data yang ada", {0, 0}, {220, 70}, 40);
    longText.bestFit = true;
    auto fitted = longText.layout();
    EXPECT_LT(fitted->style.size, 40);
    EXPECT_LE(fitted->height, 70.5f);
    EXPECT_LE(fitted->width, 220.5f);
    // One size up no longer fits.
    auto bigger = dw::TextEngine::instance().layout(longText.text, {fitted->style.size + 1, false, 1}, 220);
    // Shows that the chosen size is the largest in steps of one: a size above it must break the
    // height or the width limit.
    EXPECT_TRUE(bigger->height > 70.5f || bigger->width > 220.5f);

    auto& shortText = label("OK", {0, 100}, {220, 70}, 40);
    shortText.bestFit = true;
    // The font size is the upper limit, so short text is not enlarged to fill its rect.
    EXPECT_EQ(shortText.layout()->style.size, 40);

    auto& tiny = label("Select your language", {0, 200}, {10, 5}, 40);
    tiny.bestFit = true;
    tiny.bestFitMinSize = 12;
    // No size from 12 up fits a 10x5 rect; the text then overflows at the minimum.
    EXPECT_EQ(tiny.layout()->style.size, 12) << "never below the smallest size";
}

TEST_F(LabelTest, WithoutWrappingTheTextStaysOnOneLine) {
    auto& l = label("You want to erase all existing data", {0, 0}, {100, 50});
    l.wrap = false;
    EXPECT_EQ(l.layout()->lines.size(), 1u);
    // The ink runs past the 100 wide rect, so unwrapped text is neither cut off nor shrunk.
    EXPECT_GT(inkBox().w, 300);
    l.wrap = true;
    EXPECT_GT(l.layout()->lines.size(), 3u);
}

TEST_F(LabelTest, GlyphsAreRasterisedAtScreenSizeAndDrawnAtCanvasSize) {
    auto& l = label("Ấ", {0, 0}, {200, 100}, 40);
    (void)l;
    auto texels = [&] {
        const auto& list = ui.buildDrawList();
        const auto& v = list.vertices;
        // Corners 0 and 2 of the first quad are diagonal. Their texture distance times the atlas
        // size gives the glyph's size in texels, and both are read from one list so that they
        // match.
        return Vec2((v[2].uv.x - v[0].uv.x) * float(list.atlasWidth),
                    (v[2].uv.y - v[0].uv.y) * float(list.atlasHeight));
    };
    const Vec2 small = texels();
    const Vec2 quadAt1x = inkBox().size();
    // Doubles both sides of the screen. A glyph 30 texels wide should become about 60, while its
    // quad keeps its size in canvas units.
    ui.setScreenSize(2560, 1440);
    const Vec2 big = texels();
    EXPECT_NEAR(big.x, 2 * small.x, 2.0f);
    EXPECT_NEAR(big.y, 2 * small.y, 2.0f);
    EXPECT_NEAR(inkBox().w, quadAt1x.x, 1.0f);
    EXPECT_NEAR(inkBox().h, quadAt1x.y, 1.0f);
}

TEST_F(LabelTest, TakesTouchesOnlyWhenAsked) {
    auto& l = label("Tap to collect your reward", {0, 0}, {400, 60});
    EXPECT_FALSE(ui.pointerOverUI({50, 30}));
    l.raycastTarget = true;
    EXPECT_EQ(ui.hitTest({50, 30}), &l);
}

} // namespace
} // namespace uitest
