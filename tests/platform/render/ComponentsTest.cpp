// Materials, renderers, lines and the sea without a GPU.
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Graphics.h"
#include "platform/render/Layers.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/ScreenTint.h"
#include "platform/render/SeaSurface.h"

#include <gtest/gtest.h>

using namespace dw;

namespace {

// The log is static and shared by all tests. It is emptied before each one so that lines can be
// counted exactly, and its echo is off while a test provokes messages on purpose.
class Components : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        Log::setEcho(false);
    }
    // The echo setting outlives the fixture, so it is put back for the tests that run afterwards.
    void TearDown() override { Log::setEcho(true); }
    World world;
};

TEST_F(Components, MaterialsOnlyTakeTheTextureSlotsTheirShaderReads) {
    auto target = std::make_shared<RenderTarget>(640, 360);
    MaterialPtr sea = Materials::sea();
    EXPECT_TRUE(sea->hasTexture("_ReflectionTex"));
    sea->setTexture("_ReflectionTex", target);
    EXPECT_EQ(sea->texture("_ReflectionTex").target, target);

    Material lit(ShaderKind::Lit, "Planks");
    EXPECT_FALSE(lit.hasTexture("_ReflectionTex"));
    lit.setTexture("_ReflectionTex", target);
    // The refused texture leaves the slot empty, and the refusal costs exactly one log line, which
    // names the slot.
    EXPECT_FALSE(lit.texture("_ReflectionTex"));
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find("_ReflectionTex"), std::string::npos);
}

TEST_F(Components, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>(ShaderKind::Lit, "Caustics");
    auto& tmpl = world.createObject("Caustics");
    auto& r = tmpl.addComponent<MeshRenderer>(Meshes::plane(), shared);
    // The copy starts out with the same shared material as its template. The two part when
    // material() is first called on either of them.
    auto& copy = world.instantiate(tmpl);
    auto* r2 = copy.getComponent<MeshRenderer>();
    ASSERT_TRUE(r2);

    // The first call to material() gives this renderer its own copy, and the offset is written
    // there.
    r2->material()->mainTextureOffset = {0.25f, 0.5f};
    EXPECT_EQ(shared->mainTextureOffset, Vec2(0));
    EXPECT_EQ(r.sharedMaterial(), shared);
    EXPECT_EQ(r2->material(), r2->material()) << "the own copy is made once";
    // Once the own copy exists, sharedMaterial() returns that copy and no longer the one the
    // renderer was made with.
    EXPECT_EQ(r2->sharedMaterial()->mainTextureOffset, Vec2(0.25f, 0.5f));

    r.material()->color = Color(1, 0, 0);
    EXPECT_EQ(shared->color, Color::white()) << "the template's own copy is not the shared one";
    // A renderer made without a material falls back to the common lit one instead of null.
    EXPECT_EQ(MeshRenderer().sharedMaterial(), Materials::lit());
}

TEST_F(Components, WorldBoundsFollowTheTransform) {
    auto& o = world.createObject("box");
    auto& r = o.addComponent<MeshRenderer>(Meshes::box({2, 1, 1}));
    o.transform().setPosition({10, 0, 0});
    o.transform().setEuler({0, 90, 0});
    Bounds b = r.worldBounds();
    EXPECT_NEAR(b.center().x, 10, 1e-4f);
    // A quarter turn about y swaps the box's x and z extents, so 2 by 1 by 1 becomes 1 by 1 by 2
    // in the world.
    EXPECT_NEAR(b.size().x, 1, 1e-4f);
    EXPECT_NEAR(b.size().z, 2, 1e-4f);
}

TEST_F(Components, LinesKeepTheirPointsAndRefuseOnesTheyDoNotHave) {
    auto& hook = world.createObject("hook");
    auto& rope = hook.addComponent<LineRenderer>();
    EXPECT_EQ(rope.positionCount(), 2);
    rope.setPosition(0, {0, 1, 0});
    rope.setPosition(1, {0, 0, 8});
    // A new line has two points, so index 2 is one past the end. The call is dropped with one log
    // line and does not make the line longer.
    rope.setPosition(2, {9, 9, 9});
    EXPECT_EQ(rope.position(1), Vec3(0, 0, 8));
    EXPECT_EQ(rope.positionCount(), 2);
    EXPECT_EQ(Log::lines().size(), 1u);

    rope.useWorldSpace = false;
    hook.transform().setPosition({5, 0, 0});
    // With world space off, the points are taken relative to the hook: (0, 1, 0) moved by (5, 0,
    // 0) gives (5, 1, 0).
    EXPECT_EQ(rope.worldPoints()[0], Vec3(5, 1, 0));
    // A negative count is refused and the old one stays.
    rope.setPositionCount(-1);
    EXPECT_EQ(rope.positionCount(), 2);
    rope.setPositionCount(4);
    // Points added by a larger count start at zero.
    EXPECT_EQ(rope.position(3), Vec3(0));
}

TEST_F(Components, TheSeaRidesOnItsObjectsHeightAndMovesWithTime) {
    auto& o = world.createObject("Sea");
    o.transform().setPosition({0, 1.5f, 0});
    // Adding the sea also puts its object on the water layer and gives it a mesh renderer with the
    // sea material, as the next checks show.
    auto& sea = o.addComponent<SeaSurface>();
    EXPECT_EQ(o.layer(), Layers::Water);
    EXPECT_EQ(Layers::nameToLayer("Water"), Layers::Water);
    auto* r = o.getComponent<MeshRenderer>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->sharedMaterial()->shader(), ShaderKind::Sea);
    EXPECT_TRUE(r->sharedMaterial()->hasTexture("_ReflectionTex"));

    // Both start far outside any possible height, so the first sample replaces them.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 400; ++i) {
        float h = sea.heightAt(float(i) * 0.37f, float(i % 17) * 1.3f, 3.0);
        lo = std::min(lo, h);
        hi = std::max(hi, h);
    }
    // Waves swing around the object's own height, by at most waveHeight each way. The small extra
    // allows for rounding.
    EXPECT_LE(hi, 1.5f + sea.waveHeight + 1e-4f);
    EXPECT_GE(lo, 1.5f - sea.waveHeight - 1e-4f);
    // The span can reach twice waveHeight, so more than half of that must turn up among the 400
    // samples.
    EXPECT_GT(hi - lo, sea.waveHeight) << "there are waves";
    EXPECT_NE(sea.heightAt(3, 4, 0.0), sea.heightAt(3, 4, 1.0));
    // Hours into a run the waves still move smoothly.
    double late = 10.0 * 3600;
    // At 36000 seconds neighbouring float values lie about 0.004 s apart, more than the
    // millisecond tested here. The time therefore has to stay a double until it is reduced.
    EXPECT_NEAR(sea.heightAt(3, 4, late), sea.heightAt(3, 4, late + 1e-3), 0.01f);
    sea.waveHeight = 0;
    EXPECT_FLOAT_EQ(sea.heightAt(3, 4, 2.0), 1.5f);
}

// What a floating thing reads at each step is the very height and heave of the
// wave function, also near and beyond where the trains calm, across frames and
// after the fields change the trains.
TEST_F(Components, TheSwellAtAPlaceIsExactlyItsHeightAndHeave) {
    auto& o = world.createObject("Sea");
    o.transform().setPosition({0, 1.5f, 0});
    auto& sea = o.addComponent<SeaSurface>();
    sea.setViewer({5, -3});
    // The places run from right beside the viewer to about 4000 units away, so both the full swell
    // and the calmed one are covered.
    const Vec2 places[] = {{0, 0}, {3.7f, -12}, {-40, 25}, {150, 90}, {-700, 400}, {2500, -3100}};
    auto check = [&](const char* when) {
        const double t = Time::time();
        for (const Vec2& p : places) {
            // Three heights 0.02 s apart give the heave by differences. With 1.0, 1.1 and 1.3 the
            // speed is 0.3 / 0.04 = 7.5 and the acceleration is (1.3 - 2.2 + 1.0) / 0.0004 = 250.
            const float before = sea.heightAt(p.x, p.y, t - 0.02), now = sea.heightAt(p.x, p.y, t),
                        after = sea.heightAt(p.x, p.y, t + 0.02);
            const SeaSurface::Swell s = sea.swellAt(p.x, p.y);
            // Exact equality on purpose, here and for the heave: swellAt must round just as
            // heightAt does, so even a reordered sum in one of them can fail this.
            EXPECT_EQ(s.height, sea.heightAt(p.x, p.y)) << when << " at " << p.x << ", " << p.y;
            EXPECT_EQ(s.heave.speed, (after - before) / (2 * 0.02f)) << when << " at " << p.x << ", " << p.y;
            EXPECT_EQ(s.heave.acceleration, (after - 2 * now + before) / (0.02f * 0.02f)) << when;
            EXPECT_EQ(sea.heaveAt(p.x, p.y).speed, s.heave.speed) << when;
        }
    };
    for (int frame = 0; frame < 5; ++frame) {
        world.frame(0.37);
        check("as the clock runs");
    }
    // The clock does not move between this change and the next check, so anything kept from the
    // last check at the same time and places would be stale.
    sea.waveLength = 9;
    sea.waveHeight = 0.6f;
    check("after the trains change");
    world.frame(1.0 / 60);
    check("a frame on");
}

TEST_F(Components, ScreenTintsLaidOverOneAnotherAreOneMix) {
    // Each tint lets through 1 - a of what lies below, so two at 0.04 give 1 - 0.96 * 0.96 =
    // 0.0784. The expected colour is not multiplied by alpha: red keeps 0.25 of a total of 0.75,
    // hence 1/3.
    struct Case {
        std::vector<Color> tints;
        Color expected;
    } cases[] = {
        {{}, {0, 0, 0, 0}},
        {{{1, 0, 0, 0.5f}}, {1, 0, 0, 0.5f}},
        {{{1, 0.92f, 0.75f, 0.04f}, {1, 0.92f, 0.75f, 0.04f}}, {1, 0.92f, 0.75f, 1 - 0.96f * 0.96f}},
        // mix(mix(c, red, 0.5), blue, 0.5) = c/4 + red/4 + blue/2
        {{{1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}}, {1.0f / 3, 0, 2.0f / 3, 0.75f}},
        {{{0, 1, 0, 0}, {0.2f, 0.4f, 0.6f, 1}}, {0.2f, 0.4f, 0.6f, 1}},
    };
    for (const Case& c : cases) {
        std::vector<const ScreenTint*> tints;
        for (const Color& col : c.tints) {
            auto& t = world.createObject("tint").addComponent<ScreenTint>();
            t.color = col;
            tints.push_back(&t);
        }
        // Just the tints handed in are mixed, in list order with the last on top. Those of earlier
        // cases still exist in the world but do not count.
        const Color got = ScreenTint::compose(tints);
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.tints.size();
        // With nothing covered the colour has no meaning, so checking alpha is enough.
        if (c.expected.a <= 0) continue;
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
    }
}

TEST_F(Components, HeadlessThereIsNoSnapshotAndListenersHearARendererComeAndGo) {
    Snapshot shot;
    EXPECT_FALSE(Graphics::snapshotMesh(Meshes::box(), SnapshotView{}, shot));
    EXPECT_EQ(shot.size, 0);

    std::vector<bool> first, second;
    int a = Graphics::addRendererListener([&](bool running) { first.push_back(running); });
    int b = Graphics::addRendererListener([&](bool running) { second.push_back(running); });
    EXPECT_TRUE(first.empty()) << "no renderer yet";
    Graphics::rendererStarted();
    // Taken out between start and stop, the second listener keeps its single true while the first
    // goes on to hear the stop.
    Graphics::removeRendererListener(b);
    Graphics::rendererStopped();
    Graphics::rendererStopped(); // a second stop tells no one
    Graphics::removeRendererListener(a);
    // With both listeners gone, this start and stop must add nothing to either list. The pair also
    // leaves the renderer marked as stopped again.
    Graphics::rendererStarted();
    Graphics::rendererStopped();
    EXPECT_EQ(first, (std::vector<bool>{true, false}));
    EXPECT_EQ(second, std::vector<bool>{true});
}

} // namespace
