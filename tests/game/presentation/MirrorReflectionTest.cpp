// The water's mirror: its maths, its once-per-camera guard, its target and the
// settings it must leave as it found them. Headless, a camera's render is
// counted and nothing is drawn; the drawn mirror is in MirrorRenderingTest.cpp.
#include "game/presentation/MirrorReflection.h"

#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Graphics.h"
#include "platform/render/Quality.h"
#include "platform/render/SeaSurface.h"
#include "tests/game/FreshWorld.h"

#include <gtest/gtest.h>

namespace {

using game::MirrorReflection;

// The point goes in with w = 1 so that the matrix's translation counts, and the result's w is
// dropped without a divide, which holds only for matrices that keep w at 1.
dw::Vec3 apply(const dw::Mat4& m, const dw::Vec3& p) { return dw::Vec3(m * dw::Vec4(p, 1)); }

// build() fills mirror and cam; a test that asks for a fresh() world calls build() again, which
// points both at the new components.
class Mirror : public gametest::FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        dw::Quality::reset();
        dw::Display::setSize(1280, 720);
    }
    // The camera renderer, the culling flag, the quality and the display size are static settings
    // that outlast a world, so each is put back here, wherever the test stopped.
    void TearDown() override {
        dw::Graphics::setCameraRenderer({});
        dw::Graphics::setInvertCulling(false);
        dw::Quality::reset();
        dw::Display::setSize(1280, 720);
    }
    // A flat sea at height 0 with the mirror on it, and a camera at (0, 5, -10) looking down 20 degrees.
    void build() {
        auto& sea = W().createObject("Sea");
        sea.addComponent<dw::SeaSurface>().waveHeight = 0;
        mirror = &sea.addComponent<MirrorReflection>();
        auto& eye = W().createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setPosition(dw::Vec3(0, 5, -10));
        eye.transform().setEuler(dw::Vec3(20, 0, 0));
        cam = &eye.addComponent<dw::Camera>();
        W().frame(1.0 / 60);
    }
    dw::Camera* reflectionCamera() const { return mirror->m_ReflectionCamera.get(); }
    std::uint64_t renders() const { return reflectionCamera() ? reflectionCamera()->renderCount() : 0; }
    // Calls the sea's callback by hand for the main camera. No frame passes, so two calls in a row
    // fall in the same frame.
    void draw() { mirror->onWillRenderObject(*cam); }

    MirrorReflection* mirror = nullptr;
    dw::Camera* cam = nullptr;
};

// A plane (n, d) holds the points where n·p + d = 0, and p goes to p - 2(n·p + d)n, which needs a
// normal of length 1. In the first case the height above the plane is 5 - 0.07 = 4.93, so y
// becomes 5 - 9.86 = -4.86.
TEST_F(Mirror, TheReflectionMatrixMirrorsThroughThePlane) {
    struct Case {
        dw::Vec4 plane;
        dw::Vec3 point, mirrored;
    } cases[] = {
        {{0, 1, 0, -0.07f}, {0, 5, -10}, {0, -4.86f, -10}}, // 5 reflected through y = 0.07
        {{0, 1, 0, 0}, {3, -2, 7}, {3, 2, 7}},
        {{1, 0, 0, -2}, {5, 1, 1}, {-1, 1, 1}}, // through x = 2
        {{0, 0.6f, 0.8f, 0}, {0, 0.6f, 0.8f}, {0, -0.6f, -0.8f}},
    };
    for (const Case& c : cases) {
        const dw::Mat4 r = MirrorReflection::CalculateReflectionMatrix(c.plane);
        const dw::Vec3 m = apply(r, c.point);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(m[i], c.mirrored[i], 1e-5f) << "axis " << i;
        const dw::Vec3 back = apply(r, m);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], c.point[i], 1e-5f) << "twice is no mirror at all";
        // The first index is the column, so these entries belong to the bottom row; with 0, 0, 0,
        // 1 there a reflected point keeps w = 1, as apply() relies on.
        EXPECT_NEAR(r[0][3] + r[1][3] + r[2][3], 0, 1e-6f);
        EXPECT_FLOAT_EQ(r[3][3], 1);
    }
}

TEST_F(Mirror, TheMirroredCameraSeesThroughTheWaterAndItsNearPlaneIsTheSurface) {
    build();
    draw();
    dw::Camera* rc = reflectionCamera();
    ASSERT_TRUE(rc);
    EXPECT_EQ(rc->gameObject().name(), "SeaReflectionMain Camera");
    const dw::Vec3 at = rc->transform().position();
    EXPECT_NEAR(at.x, 0, 1e-4f);
    EXPECT_NEAR(at.y, -4.86f, 1e-4f);
    EXPECT_NEAR(at.z, -10, 1e-4f);
    const dw::Vec3 e = rc->transform().euler();
    EXPECT_NEAR(e.x, 340, 1e-3f) << "the pitch negated";
    EXPECT_NEAR(std::fmod(e.y + 360, 360.0f), 0, 1e-3f);
    EXPECT_EQ(MirrorReflection::targetSide(1280), rc->targetTexture->width());
    EXPECT_EQ(mirror->m_Oldpos, dw::Vec3(0, 5, -10));

    // What the mirror shows of a thing above the water is where the eye sees its mirror image.
    const dw::Mat4 r = MirrorReflection::CalculateReflectionMatrix({0, 1, 0, -0.07f});
    const dw::Mat4 clip = rc->projectionMatrix() * rc->worldToCameraMatrix();
    struct Case {
        dw::Vec3 point;
        bool kept; // on the near side of the oblique plane
    } cases[] = {
        {{0, 1, 8}, true}, {{2, 0.5f, 4}, true}, {{-3, 3, 20}, true}, {{0, -0.5f, 8}, false}, {{1, -2, 15}, false}};
    for (const Case& c : cases) {
        // The real point through the mirrored camera and its image through the main camera must
        // land on the same viewport spot, or the reflection would slide away from its object.
        const dw::Vec3 seen = rc->worldToViewportPoint(c.point);
        const dw::Vec3 image = cam->worldToViewportPoint(apply(r, c.point));
        EXPECT_NEAR(seen.x, image.x, 1e-3f) << c.point.y;
        EXPECT_NEAR(seen.y, image.y, 1e-3f) << c.point.y;
        // In clip space the near plane is z = -w, so a point is kept when z >= -w. The cut is at
        // height 0.07: the points at 0.5, 1 and 3 pass, those at -0.5 and -2 do not.
        const dw::Vec4 p = clip * dw::Vec4(c.point, 1);
        EXPECT_EQ(p.z >= -p.w, c.kept) << "at height " << c.point.y << ": nothing below the surface is drawn";
    }
    // A point on the pushed-out plane lies on the near plane itself.
    const dw::Vec4 onPlane = clip * dw::Vec4(0, 0.07f, 6, 1);
    EXPECT_NEAR(onPlane.z / onPlane.w, -1, 1e-3f);
}

// Halves are rounded down, with a floor of 1: 1081 gives 540, 1281 gives 640, and a side of 1
// stays 1 instead of becoming 0.
TEST_F(Mirror, TheTargetIsHalfTheCamerasPixelsAndKeepsItsSize) {
    struct Case {
        int w, h, targetW, targetH;
    } cases[] = {{1920, 1080, 960, 540}, {1920, 1081, 960, 540}, {1281, 721, 640, 360}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        fresh();
        dw::Display::setSize(c.w, c.h);
        build();
        draw();
        ASSERT_TRUE(reflectionCamera());
        auto target = reflectionCamera()->targetTexture;
        ASSERT_TRUE(target);
        EXPECT_EQ(target->width(), c.targetW) << c.w;
        EXPECT_EQ(target->height(), c.targetH) << c.h;
        EXPECT_EQ(target->depthBits(), 24);
        EXPECT_EQ(mirror->m_SharedMaterial->texture("_ReflectionTex").target, target);
        // The display doubles after the target exists. Comparing the target itself, not its width
        // and height, also catches one that was made anew at the old size.
        dw::Display::setSize(c.w * 2, c.h * 2);
        W().frame(1.0 / 60);
        draw();
        EXPECT_EQ(reflectionCamera()->targetTexture, target) << "the size is fixed when it is made";
    }
}

TEST_F(Mirror, TheSurfaceIsNeverInItsOwnReflection) {
    // Water alone is the edge case: taking its bit away leaves a mask of 0.
    for (dw::Layers::Mask mask : {dw::Layers::everything, dw::Layers::bit(dw::Layers::Water) | dw::Layers::bit(0),
                                  dw::Layers::bit(dw::Layers::Water)}) {
        fresh();
        build();
        mirror->reflectionMask = mask;
        draw();
        ASSERT_TRUE(reflectionCamera());
        EXPECT_FALSE(dw::Layers::contains(reflectionCamera()->cullingMask, dw::Layers::Water));
        EXPECT_EQ(reflectionCamera()->cullingMask, mask & ~dw::Layers::bit(dw::Layers::Water));
        EXPECT_EQ(mirror->gameObject().layer(), dw::Layers::Water);
        EXPECT_FALSE(reflectionCamera()->enabled()) << "it draws only when told to";
    }
}

// With UpdateSceneView on, two draws in one frame make 2 renders and a third draw in the next
// makes 3. With it off, the second draw finds that the camera has had its turn, so the counts are
// 1 and 2.
TEST_F(Mirror, EachDrawRendersAgainUnlessOncePerCameraAndFrameIsAsked) {
    struct Case {
        bool updateSceneView;
        std::uint64_t afterTwoDraws, afterTheNextFrame;
    } cases[] = {{true, 2, 3}, {false, 1, 2}};
    for (const Case& c : cases) {
        fresh();
        build();
        mirror->UpdateSceneView = c.updateSceneView;
        draw();
        draw();
        EXPECT_EQ(renders(), c.afterTwoDraws) << c.updateSceneView;
        W().frame(1.0 / 60); // the late tick forgets which cameras had theirs
        draw();
        EXPECT_EQ(renders(), c.afterTheNextFrame) << c.updateSceneView;
    }
}

TEST_F(Mirror, NoSlotOrACheapQualityLevelMeansNoRender) {
    build();
    mirror->m_SharedMaterial = std::make_shared<dw::Material>(dw::ShaderKind::Lit, "plain");
    draw();
    EXPECT_EQ(renders(), 0u) << "a material without the slot gets no reflection";

    fresh();
    build();
    draw();
    // The texture must be there first, or its absence at the end would not show that the mirror
    // took it out of the material.
    EXPECT_TRUE(mirror->m_SharedMaterial->texture("_ReflectionTex"));
    dw::Quality::setLevel(2);
    W().frame(1.0 / 60);
    const std::uint64_t before = renders();
    draw();
    EXPECT_EQ(renders(), before) << "the cheaper levels show the sky alone";
    EXPECT_FALSE(mirror->m_SharedMaterial->texture("_ReflectionTex"));
}

TEST_F(Mirror, CullingAndPixelLightsAreAsTheyWereAfterwards) {
    for (bool disableLights : {false, true}) {
        fresh();
        build();
        mirror->m_DisablePixelLights = disableLights;
        dw::Quality::setPixelLightCount(3);
        bool invertedDuring = false;
        // -1 is no possible light count, so a renderer that was never called cannot pass for one
        // that saw 0.
        int lightsDuring = -1;
        // Runs while the reflection renders, between the mirror's change of the settings and their
        // return. It captures this iteration's locals by reference, so it is removed before they
        // go out of scope.
        dw::Graphics::setCameraRenderer([&](dw::Camera&) {
            invertedDuring = dw::Graphics::invertCulling();
            lightsDuring = dw::Quality::pixelLightCount();
        });
        draw();
        EXPECT_TRUE(invertedDuring) << "the mirror turns every triangle round";
        EXPECT_EQ(lightsDuring, disableLights ? 0 : 3);
        EXPECT_FALSE(dw::Graphics::invertCulling());
        EXPECT_EQ(dw::Quality::pixelLightCount(), 3);
        dw::Graphics::setCameraRenderer({});
    }
}

TEST_F(Mirror, DisablingDropsTheCameraAndEnablingMakesANewOneOnTheSameObject) {
    build();
    draw();
    dw::Camera* first = reflectionCamera();
    ASSERT_TRUE(first);
    dw::GameObject* holder = &first->gameObject();
    auto firstTarget = first->targetTexture;
    mirror->setEnabled(false);
    W().frame(1.0 / 60);
    EXPECT_FALSE(reflectionCamera());
    EXPECT_EQ(holder->getComponent<dw::Camera>(), nullptr);
    EXPECT_EQ(W().findIncludingInactive("SeaReflectionMain Camera"), holder) << "its object stays";
    mirror->setEnabled(true);
    draw();
    ASSERT_TRUE(reflectionCamera());
    EXPECT_EQ(&reflectionCamera()->gameObject(), holder);
    EXPECT_NE(reflectionCamera()->targetTexture, firstTarget) << "a new target";
    // The count belongs to the camera, so the new one stands at 1 although the dropped one had
    // rendered too.
    EXPECT_EQ(renders(), 1u);
}

} // namespace
