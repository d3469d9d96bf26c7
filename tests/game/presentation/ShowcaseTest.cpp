// The game's look, rendered: the showcase scene (the sea, the raft, debris of
// every kind, a rope and a splash) on desktop GL and on GL ES 3.
#include "game/presentation/Showcase.h"

#include "tests/platform/render/GlFixture.h"

using namespace dw;
using namespace dw::test;
using game::Showcase;

namespace {

using Rendering = GlSuite<640, 360>;

TEST_F(Rendering, TheShowcaseDrawsItsDebrisUnderASkyOverTheSea) {
    Showcase show = Showcase::build(world(), 12);
    ASSERT_EQ(show.debris.size(), 12u);
    Picture p = frame(2);
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
    Vec3 top = p.mean(0, 0, 1, 0.25f), bottom = p.mean(0, 0.35f, 1, 0.6f);
    EXPECT_GT(luminance(top), luminance(bottom) + 0.1f) << "a light sky over a darker sea";
    EXPECT_GT(top.b, top.r) << "the sky is blue";
    EXPECT_GT(bottom.b, bottom.r) << "so is the sea";

    int withDebris = backend().renderer()->scene().stats().meshesDrawn;
    for (GameObject* d : show.debris) d->setActive(false);
    frame();
    EXPECT_LE(backend().renderer()->scene().stats().meshesDrawn, withDebris - 6) << "most of the debris was in view";
}

using RenderingEs = GlSuite<320, 180, true>;

TEST_F(RenderingEs, EveryShaderBuildsAndDrawsOnGlEs3) {
    if (!backend().isGles()) GTEST_SKIP() << "the driver gave a desktop context when ES 3.0 was asked for";
    Showcase::build(world(), 24);
    Picture p = frame(2);
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
    EXPECT_GT(luminance(p.mean(0, 0, 1, 0.2f)), luminance(p.mean(0, 0.35f, 1, 0.55f)));
}

} // namespace
