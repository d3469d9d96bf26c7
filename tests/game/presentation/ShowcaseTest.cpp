// The game's look, rendered: the showcase scene (the sea, the raft, debris of
// every kind, a rope and a splash) on desktop GL and on GL ES 3.
#include "game/presentation/Showcase.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/SeaSurface.h"
#include "tests/platform/render/GlFixture.h"

#include <functional>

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
    // Picture rows run from the top, so the first band is the top quarter of the frame and the
    // second starts at 35 percent of its height, leaving a gap between them that neither mean
    // includes.
    Vec3 top = p.mean(0, 0, 1, 0.25f), bottom = p.mean(0, 0.35f, 1, 0.6f);
    EXPECT_GT(luminance(top), luminance(bottom) + 0.1f) << "a light sky over a darker sea";
    EXPECT_GT(top.b, top.r) << "the sky is blue";
    EXPECT_GT(bottom.b, bottom.r) << "so is the sea";

    int withDebris = backend().renderer()->scene().stats().meshesDrawn;
    for (GameObject* d : show.debris) d->setActive(false);
    frame();
    // Pieces outside the view were never in the first count, so hiding all twelve need only lower
    // it by six.
    EXPECT_LE(backend().renderer()->scene().stats().meshesDrawn, withDebris - 6) << "most of the debris was in view";
}

TEST_F(Rendering, AFramesCountsByPassAddUpAndFallWithWhatIsHidden) {
    Showcase show = Showcase::build(world(), 12);
    UIDrawList hud;
    hud.vertices = {{{0, 0}, {0, 0}, Color::white()}, {{50, 0}, {0, 0}, Color::white()},
                    {{50, 20}, {0, 0}, Color::white()}, {{0, 20}, {0, 0}, Color::white()}};
    // Two triangles share the quad's corners 0 and 2. One command covering all six indices is what
    // makes the HUD pass come to exactly one draw call and two triangles below.
    hud.indices = {0, 1, 2, 0, 2, 3};
    hud.commands.push_back({});
    hud.commands.back().indexCount = 6;
    bool showHud = true;
    // The source captures showHud by reference, so flipping the flag later hides the HUD without
    // setting a new source; a null list stands for no HUD.
    backend().setUISource([&]() -> const UIDrawList* { return showHud ? &hud : nullptr; });
    frame(2);
    auto counts = [&] { return backend().renderer()->frameCounts(); };
    // This is a copy, so the later frames leave it alone and it can serve as the baseline for
    // every case.
    const FrameCounts all = counts();
    for (RenderPass pass : {RenderPass::Scene, RenderPass::Shadows, RenderPass::Mirror, RenderPass::Sea})
        EXPECT_GT(all[pass].drawCalls, 0) << renderPassName(pass);
    EXPECT_EQ(all[RenderPass::Hud].drawCalls, 1);
    EXPECT_EQ(all[RenderPass::Hud].triangles, 2);
    const MeshPtr& seaGrid = show.sea->gameObject().getComponent<MeshRenderer>()->mesh;
    // Three indices make a triangle, so equality means the sea pass drew the whole grid exactly
    // once.
    EXPECT_EQ(all[RenderPass::Sea].triangles * 3, (long long)(seaGrid->indices.size()));
    int passCalls = 0;
    long long passTriangles = 0;
    for (const DrawCount& c : all.passes) {
        passCalls += c.drawCalls;
        passTriangles += c.triangles;
    }
    EXPECT_EQ(all.total().drawCalls, passCalls);
    EXPECT_EQ(all.total().triangles, passTriangles);
    // The scene's own statistics leave the HUD out, so its single call is added before comparing
    // with the sum over the passes.
    EXPECT_EQ(backend().renderer()->scene().stats().drawCalls + 1, passCalls) << "the scene's own count and the HUD";

    // Calling hide with true hides the thing and with false brings it back; lower names the passes
    // whose counts must then fall. A pass that is not listed goes unchecked.
    struct Case {
        const char* what;
        std::function<void(bool)> hide;
        std::vector<RenderPass> lower;
    };
    const std::vector<Case> cases = {
        {"the debris",
         [&](bool on) {
             for (GameObject* d : show.debris) d->setActive(!on);
         },
         {RenderPass::Scene, RenderPass::Shadows, RenderPass::Mirror}},
        {"the shadows", [](bool on) { Quality::setShadows(!on); }, {RenderPass::Shadows}},
        {"the mirror", [](bool on) { Quality::setReflections(!on); }, {RenderPass::Mirror}},
        {"the sea", [&](bool on) { show.sea->gameObject().setActive(!on); }, {RenderPass::Sea, RenderPass::Mirror}},
        {"the HUD", [&](bool on) { showHud = !on; }, {RenderPass::Hud}},
    };
    // Each case is undone before the next begins, so every drop is measured against the full scene
    // with one thing missing.
    for (const Case& c : cases) {
        c.hide(true);
        frame(2);
        const FrameCounts hidden = counts();
        for (RenderPass pass : c.lower) {
            EXPECT_LT(hidden[pass].drawCalls, all[pass].drawCalls) << c.what << ": " << renderPassName(pass);
            EXPECT_LT(hidden[pass].triangles, all[pass].triangles) << c.what << ": " << renderPassName(pass);
        }
        c.hide(false);
    }
    // New frames are needed here because the last case was restored after its frames were drawn,
    // and the counts would still show the HUD missing.
    frame(2);
    for (RenderPass pass : {RenderPass::Shadows, RenderPass::Mirror, RenderPass::Sea, RenderPass::Hud})
        EXPECT_EQ(counts()[pass].drawCalls, all[pass].drawCalls) << "everything back: " << renderPassName(pass);
}

using RenderingEs = GlSuite<320, 180, true>;

TEST_F(RenderingEs, EveryShaderBuildsAndDrawsOnGlEs3) {
    // Without this skip the test could pass on a desktop context and say nothing about ES.
    if (!backend().isGles()) GTEST_SKIP() << "the driver gave a desktop context when ES 3.0 was asked for";
    Showcase::build(world(), 24);
    Picture p = frame(2);
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
    EXPECT_GT(luminance(p.mean(0, 0, 1, 0.2f)), luminance(p.mean(0, 0.35f, 1, 0.55f)));
}

} // namespace
