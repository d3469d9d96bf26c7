// The item icons painted from their meshes once a window's renderer is up.
#include "game/presentation/Icons.h"
#include "tests/platform/render/GlFixture.h"

using namespace dw;
using namespace dw::test;
using namespace game;

namespace {

using PaintedIcons = GlSuite<640, 360>;

// Paints item icons with a live GL renderer and judges the pixels: a clear corner, an opaque
// centre and mean colours that fit each item. The fixture's renderer is already running, so asking
// for an icon is enough to get it painted.
TEST_F(PaintedIcons, ItemIconsArePaintedFromTheirMeshes) {
    Icons::paintWithEachRenderer();
    SpritePtr barrel = Icons::get("barrel"), crate = Icons::get("crates"), leaves = Icons::get("Leaves");
    ASSERT_TRUE(Icons::painted("barrel")) << "a running renderer paints icons as they are asked for";
    ASSERT_EQ(barrel->width, Icons::size);
    ASSERT_EQ(barrel->rgba.size(), std::size_t(Icons::size * Icons::size * 4));
    // Pixels lie row by row with four bytes each and alpha last, so x 1, y 0 reads byte 7.
    auto alphaAt = [](const Sprite& s, int x, int y) { return s.rgba[std::size_t((y * s.width + x) * 4 + 3)]; };
    // Averages only nearly opaque pixels, so the clear surround and soft edges do not shift the
    // colour. With no such pixel it returns black instead of dividing by zero.
    auto meanColour = [](const Sprite& s) {
        Vec3 sum(0);
        float n = 0;
        for (std::size_t i = 0; i < s.rgba.size(); i += 4)
            if (s.rgba[i + 3] > 250) {
                sum += Vec3(s.rgba[i], s.rgba[i + 1], s.rgba[i + 2]) / 255.0f;
                n += 1;
            }
        return n > 0 ? sum / n : sum;
    };
    EXPECT_EQ(alphaAt(*barrel, 0, 0), 0) << "transparent around the item";
    EXPECT_EQ(alphaAt(*barrel, Icons::size / 2, Icons::size / 2), 255);
    Vec3 b = meanColour(*barrel), c = meanColour(*crate), l = meanColour(*leaves);
    EXPECT_GT(b.r, b.b + 0.15f) << "a brown barrel";
    EXPECT_GT(l.g, l.r) << "green leaves";
    EXPECT_GT(glm::length(b - c), 0.05f) << "barrel and crate differ";
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
}

} // namespace
