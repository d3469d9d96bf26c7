/*
 * Renders images to pixels and checks how much is drawn, where, and in what colour. The fill table
 * sets a method, origin, direction and amount on one white square, then compares the lit share of
 * the picture and two sample points with the expected values. The other tests use the same
 * picture() path for sprite blending and for hidden objects. Pixels are four bytes each in rows of
 * 1280, which the index sums rely on.
 */
#include "UIFixture.h"

#include <array>

namespace uitest {
namespace {

using Fill = dw::Image::FillMethod;
using Origin = dw::Image::FillOrigin;

// Coverage alone could not tell a left fill from a right one, so the two points pin down which
// part is drawn.
struct FillCase {
    const char* what;
    Fill method;
    Origin origin;
    bool clockwise;
    float amount;
    float coverage; // share of the image's area that is drawn
    Vec2 litPoint;  // inside the image, 0..1 from its top-left: must be drawn
    Vec2 darkPoint; // must not be drawn
};

class ImageFill : public UIFixture, public ::testing::WithParamInterface<FillCase> {};

// A 200x200 white image on black at a known place; the coverage comes from
// the rasterised picture, so it checks the geometry as the player sees it.
TEST_P(ImageFill, DrawsTheFilledShareOfTheImage) {
    const FillCase& c = GetParam();
    auto& img = image(canvas(), "bar", Anchor::TopLeft, {100, 100}, {200, 200});
    img.fillMethod = c.method;
    img.fillOrigin = c.origin;
    img.fillClockwise = c.clockwise;
    img.fillAmount = c.amount;
    const auto px = picture();
    // A quarter fill lights 50 of 200 columns, 10000 of 40000 pixels, which gives 0.25. The
    // tolerance of 0.01 leaves 400 pixels for edges that do not fall on whole pixels.
    const float share = float(count(px, lit)) / (200.0f * 200.0f);
    EXPECT_NEAR(share, c.coverage, 0.01f);
    // Maps a 0..1 point to the picture and reads its first channel, enough for white on black. For
    // example {0.1, 0.5} is pixel 120, 200.
    auto at = [&](Vec2 p) {
        const int x = 100 + int(p.x * 200), y = 100 + int(p.y * 200);
        return px[(size_t(y) * 1280 + size_t(x)) * 4];
    };
    if (c.litPoint.x >= 0) {
        EXPECT_EQ(at(c.litPoint), 255);
    }
    if (c.darkPoint.x >= 0) {
        EXPECT_EQ(at(c.darkPoint), 0);
    }
}

// Marks a point that does not exist, such as a lit point in an empty image. The test looks at the
// sign of x before it samples.
constexpr Vec2 none{-1, -1};
// The radial points follow the sweep: a clockwise quarter from the bottom lights the lower left,
// and three quarters leave just the lower right dark. Amounts outside 0..1 are clamped, so 3 draws
// everything and -1 nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageFill,
    ::testing::Values(
        FillCase{"horizontal quarter from the left",
                 Fill::Horizontal,
                 Origin::Default,
                 true,
                 0.25f,
                 0.25f,
                 {0.1f, 0.5f},
                 {0.5f, 0.5f}},
        FillCase{"horizontal quarter from the right",
                 Fill::Horizontal,
                 Origin::Right,
                 true,
                 0.25f,
                 0.25f,
                 {0.9f, 0.5f},
                 {0.5f, 0.5f}},
        FillCase{"vertical third from the bottom",
                 Fill::Vertical,
                 Origin::Default,
                 true,
                 1.0f / 3,
                 1.0f / 3,
                 {0.5f, 0.9f},
                 {0.5f, 0.5f}},
        FillCase{"vertical from the top", Fill::Vertical, Origin::Top, true, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
        // From the bottom, clockwise on screen: down, then left, then up.
        FillCase{"radial half", Fill::Radial360, Origin::Default, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        FillCase{"radial half anticlockwise",
                 Fill::Radial360,
                 Origin::Default,
                 false,
                 0.5f,
                 0.5f,
                 {0.8f, 0.5f},
                 {0.2f, 0.5f}},
        FillCase{"radial quarter", Fill::Radial360, Origin::Default, true, 0.25f, 0.25f, {0.2f, 0.8f}, {0.8f, 0.8f}},
        FillCase{"radial eighth from the top",
                 Fill::Radial360,
                 Origin::Top,
                 true,
                 0.125f,
                 0.125f,
                 {0.6f, 0.1f},
                 {0.4f, 0.1f}},
        FillCase{
            "radial three quarters", Fill::Radial360, Origin::Default, true, 0.75f, 0.75f, {0.5f, 0.2f}, {0.8f, 0.8f}},
        FillCase{"empty", Fill::Horizontal, Origin::Default, true, 0, 0, none, {0.5f, 0.5f}},
        FillCase{"over-full is full", Fill::Radial360, Origin::Default, true, 3, 1, {0.9f, 0.9f}, none},
        FillCase{"below empty is empty", Fill::Radial360, Origin::Default, true, -1, 0, none, {0.5f, 0.5f}},
        FillCase{"no fill method ignores the amount", Fill::None, Origin::Default, true, 0.25f, 1, {0.9f, 0.9f}, none}),
    [](const auto& info) {
        // Test names may not hold spaces or hyphens, so "over-full is full" becomes
        // over_full_is_full. Rows must still differ after this change. The cast in the loop
        // matters because isalnum is undefined for negative char values.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

class ImageTest : public UIFixture {};

TEST_F(ImageTest, SpriteColourAndAlphaBlendOverWhatIsBelow) {
    auto& c = canvas();
    auto sprite = std::make_shared<dw::Sprite>();
    sprite->width = 2, sprite->height = 1;
    // Two texels stretched over 200 pixels meet at x 100; the samples at 10 and 190 stay well away
    // from that seam.
    sprite->rgba = {255, 0, 0, 255, 0, 0, 255, 255}; // red | blue
    auto& pic = image(c, "pic", Anchor::TopLeft, {0, 0}, {200, 100});
    pic.sprite = sprite;
    image(c, "veil", Anchor::TopLeft, {0, 0}, {200, 100}, dw::Color(1, 1, 1, 0.5f));
    const auto px = picture();
    auto rgb = [&](int x, int y) {
        const size_t i = (size_t(y) * 1280 + size_t(x)) * 4;
        return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
    };
    // Half white over red keeps red at 255 and lifts the other channels from 0 to 127.5, rounded
    // to 128.
    EXPECT_EQ(rgb(10, 50), (std::array<int, 3>{255, 128, 128})); // red under half white
    EXPECT_EQ(rgb(190, 50), (std::array<int, 3>{128, 128, 255}));
    EXPECT_EQ(rgb(300, 50), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(ImageTest, HiddenObjectsAndTheirChildrenAreNotDrawn) {
    auto& c = canvas();
    auto& panel = node(c, "panel", Anchor::TopLeft, {0, 0}, {100, 100});
    image(panel, "child", Anchor::Center, {0, 0}, {50, 50});
    image(c, "other", Anchor::TopLeft, {200, 0}, {100, 100});
    // The two images do not overlap, so their areas of 50x50 and 100x100 simply add up. The panel
    // has no Image and adds nothing.
    EXPECT_EQ(count(picture(), lit), 2500 + 10000);
    panel.setActive(false);
    EXPECT_EQ(count(picture(), lit), 10000);
    // Hiding the canvas object itself also hides what is below it, as with any parent.
    c.setActive(false);
    EXPECT_EQ(count(picture(), lit), 0);
}

} // namespace
} // namespace uitest
