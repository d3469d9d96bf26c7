// The water's mirror, drawn: what stands above the water shows in it, what
// lies below does not leak into it, and the cheap quality levels go without.
#include "game/presentation/MirrorReflection.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/SeaSurface.h"
#include "tests/platform/render/GlFixture.h"

using namespace dw;
using namespace dw::test;

namespace {

using MirrorRendering = GlSuite<640, 360>;

struct Scene {
    Camera* cam = nullptr;
    Vec3 redImage, greenImage; // where the eye sees the two boxes' mirror images, as viewport points
};

// A red box standing over a calm sea on the left, a green one under the water on the right.
Scene build(World& w, bool mirror) {
    Scene s;
    LookPreset look = RenderSettings::preset(Look::Day);
    auto& sun = w.createObject("Sun");
    sun.transform().setEuler(look.sunEuler);
    sun.addComponent<Light>().intensity = look.sunIntensity;
    auto& sea = w.createObject("Sea");
    sea.addComponent<SeaSurface>().waveHeight = 0;
    if (mirror) sea.addComponent<game::MirrorReflection>();
    auto& red = w.createObject("Red");
    red.transform().setPosition({-2, 1.25f, 8});
    red.addComponent<MeshRenderer>(Meshes::box(Vec3(1.5f), {1, 0, 0}));
    auto& green = w.createObject("Green");
    green.transform().setPosition({2.5f, -1.5f, 8});
    green.addComponent<MeshRenderer>(Meshes::box(Vec3(2.0f), {0, 1, 0}));
    auto& eye = w.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 2, 0});
    eye.transform().setEuler({8, 0, 0});
    s.cam = &eye.addComponent<Camera>();
    const Mat4 r = game::MirrorReflection::CalculateReflectionMatrix({0, 1, 0, -0.07f});
    s.redImage = s.cam->worldToViewportPoint(Vec3(r * Vec4(-2, 1.25f, 8, 1)));
    s.greenImage = s.cam->worldToViewportPoint(Vec3(r * Vec4(2.5f, -0.8f, 8, 1)));
    return s;
}

Vec3 around(const Picture& p, const Vec3& viewport) {
    const float x = viewport.x, y = 1 - viewport.y; // the picture's rows run from the top
    return p.mean(x - 0.02f, y - 0.02f, x + 0.02f, y + 0.02f);
}

TEST_F(MirrorRendering, WhatStandsAboveTheWaterShowsInItAndWhatLiesBelowDoesNot) {
    Scene plain = build(world(), false);
    Picture without = frame(2);
    TearDown();
    SetUp();
    Scene mirrored = build(world(), true);
    Picture with = frame(2);
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
    ASSERT_LT(mirrored.redImage.y, 0.5f) << "the red box's image is on the water, below the middle";

    const Vec3 redBefore = around(without, plain.redImage), redAfter = around(with, mirrored.redImage);
    EXPECT_GT(redAfter.r - redAfter.b, redBefore.r - redBefore.b + 0.05f) << "the red box is mirrored in the sea";
    const Vec3 greenBefore = around(without, plain.greenImage), greenAfter = around(with, mirrored.greenImage);
    EXPECT_LT(greenAfter.g - greenAfter.b, greenBefore.g - greenBefore.b + 0.02f)
        << "nothing under the surface leaks into the mirror";
    EXPECT_EQ(backend().renderer()->scene().stats().cameraPasses, 2) << "one extra pass, for the mirror";

    Quality::setLevel(2);
    frame(1);
    EXPECT_EQ(backend().renderer()->scene().stats().cameraPasses, 1) << "the cheaper levels go without";
    const Vec3 cheap = around(frame(1), mirrored.redImage);
    EXPECT_NEAR(cheap.r - cheap.b, redBefore.r - redBefore.b, 0.03f);
}

} // namespace
