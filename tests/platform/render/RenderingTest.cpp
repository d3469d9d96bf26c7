// Frames drawn by the real renderer, read back and looked at.
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SeaSurface.h"
#include "platform/ui/PngFile.h"
#include "tests/platform/render/GlFixture.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

using namespace dw;
using namespace dw::test;

namespace {

// Angles are in degrees and a positive x tilts the view down: {90, 0, 0} looks straight at the
// ground, {-30, 0, 0} up into the sky. The world's object holds the component, so the reference is
// for use while that object lives.
Camera& addCamera(World& w, const Vec3& pos, const Vec3& euler) {
    auto& o = w.createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition(pos);
    o.transform().setEuler(euler);
    return o.addComponent<Camera>();
}

// The light keeps its default type, colour and strength; a test that needs others sets them on the
// returned reference.
Light& addSun(World& w, const Vec3& euler) {
    auto& o = w.createObject("Sun");
    o.transform().setEuler(euler);
    return o.addComponent<Light>();
}

// The open sea under the day look, seen from two metres up.
void daySea(World& w) {
    // Only the sun's angles, colour and intensity are taken from the preset here.
    LookPreset look = RenderSettings::preset(Look::Day);
    Light& sun = addSun(w, look.sunEuler);
    sun.color = look.sunColor;
    sun.intensity = look.sunIntensity;
    w.createObject("Sea").addComponent<SeaSurface>();
    addCamera(w, {0.3f, 1.95f, -0.6f}, {14, 0, 0}).fieldOfView = 60;
}

using Rendering = GlSuite<640, 360>;

TEST_F(Rendering, ACameraTheSeaAndABoxDrawWithoutGlErrors) {
    // Tilted 10 degrees down from 2 m up and 6 m back, the middle of the view passes z = 0 at 2 -
    // 6 * tan 10, about 0.94 m, which is inside the box around y = 1.
    addCamera(world(), {0, 2, -6}, {10, 0, 0});
    addSun(world(), {50, -30, 0});
    world().createObject("Sea").addComponent<SeaSurface>();
    auto& box = world().createObject("Box");
    box.transform().setPosition({0, 1, 0});
    box.addComponent<MeshRenderer>(Meshes::box(Vec3(1.5f), {0.9f, 0.2f, 0.1f}));
    Picture p = frame(2);
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
    ASSERT_EQ(p.width, 640);
    ASSERT_EQ(p.height, 360);
    Vec3 centre = p.mean(0.47f, 0.47f, 0.53f, 0.53f);
    EXPECT_GT(centre.r, centre.b + 0.2f) << "the red box is in the middle of the picture";
    const auto& stats = backend().renderer()->scene().stats();
    EXPECT_GE(stats.meshesDrawn, 1);
}

TEST_F(Rendering, AScreenshotHasTheFramesSizeWithSkyAboveAndSeaBelow) {
    daySea(world());
    frame(2);
    std::string path = (std::filesystem::temp_directory_path() / "render_test_screenshot.png").string();
    // A picture left by an earlier run must not pass for the one about to be written.
    std::remove(path.c_str());
    ASSERT_TRUE(backend().screenshot(path));
    int w = 0, h = 0;
    // The size is filled in only afterwards, because `w` and `h` are known once `readPng` has run.
    Picture p{0, 0, readPng(path, w, h)};
    ASSERT_FALSE(p.rgba.empty()) << "the PNG reads back";
    p.width = w;
    p.height = h;
    std::remove(path.c_str());
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    // `mean` takes left, top, right and bottom as fractions from the top left. With the view
    // tilted 14 degrees down and 60 degrees high, the horizon lies at (1 - tan 14 / tan 30) / 2,
    // about 0.28, so the gap between 0.25 and 0.35 keeps it out of both bands.
    Vec3 top = p.mean(0, 0, 1, 0.25f), bottom = p.mean(0, 0.35f, 1, 0.6f);
    EXPECT_GT(luminance(top), luminance(bottom) + 0.1f) << "a light sky over a darker sea";
    EXPECT_GT(top.b, top.r) << "the sky is blue";
    EXPECT_GT(bottom.b, bottom.r) << "so is the sea";
    EXPECT_EQ(p.rgba[3], 255) << "a screenshot is opaque";

    // With the log cleared first, the last line must come from the failed screenshot below. The
    // echo is off only around that call, and since `EXPECT_FALSE` does not end the test, it comes
    // back on even when the check fails.
    Log::clear();
    Log::setEcho(false);
    EXPECT_FALSE(backend().screenshot("/nonexistent-folder/shot.png"));
    Log::setEcho(true);
    ASSERT_FALSE(Log::lines().empty());
    EXPECT_NE(Log::lines().back().find("/nonexistent-folder/shot.png"), std::string::npos);
}

// The sky is worked out small and stretched: its edges must not wrap round to the
// other side of the image (the high sky into the horizon), and what covers it stays.
TEST_F(Rendering, TheStretchedSkyRunsSmoothlyToTheFramesEdges) {
    addSun(world(), {40, 150, 0}); // behind the camera: no sun disc in view
    addCamera(world(), {0, 2, 0}, {-30, 0, 0}).fieldOfView = 60; // from the horizon up to 60 degrees
    auto& box = world().createObject("Box");
    // At 10 m ahead, 30 degrees up means 10 * tan 30, about 5.8 m above the camera, so the box
    // sits right in the middle of the view.
    box.transform().setPosition({0, 2 + 10 * std::tan(glm::radians(30.0f)), 10});
    box.addComponent<MeshRenderer>(Meshes::box(Vec3(1.5f), {0.9f, 0.1f, 0.1f}));
    const Picture p = frame(2);
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
    // One row or column of pixels, averaged over its whole length; row 0 is the top one.
    const auto row = [&](int y) { return p.mean(0, float(y) / float(p.height), 1, float(y + 1) / float(p.height)); };
    const auto column = [&](int x) { return p.mean(float(x) / float(p.width), 0, float(x + 1) / float(p.width), 1); };
    // Each edge is compared with the line two pixels further in. Blending with the opposite side
    // would show most in the outermost line, and the sky changes too little over two pixels to
    // matter.
    const struct {
        Vec3 edge, inside;
        const char* what;
    } edges[] = {
        {row(0), row(2), "the top row"},
        {row(p.height - 1), row(p.height - 3), "the bottom row"},
        {column(0), column(2), "the left column"},
        {column(p.width - 1), column(p.width - 3), "the right column"},
    };
    for (const auto& e : edges)
        EXPECT_LT(glm::length(e.edge - e.inside), 0.03f) << e.what << " goes on as the rows inside it do";
    EXPECT_GT(luminance(row(p.height - 1)), luminance(row(0)) + 0.05f) << "the pale horizon under the deeper sky";
    const Vec3 centre = p.mean(0.48f, 0.48f, 0.52f, 0.52f);
    EXPECT_GT(centre.r, centre.b + 0.2f) << "the box in front of the sky stays";
}

TEST_F(Rendering, FogDensityChangesTheFarColour) {
    Camera& cam = addCamera(world(), {0, 3, 0}, {4, 0, 0});
    addSun(world(), {50, -30, 0});
    world().createObject("Sea").addComponent<SeaSurface>();
    // Picture rows (top first) of the sea 120 m and 8 m ahead.
    float farRow = 1 - cam.worldToViewportPoint(Vec3(0, 0, 120)).y;
    // Viewport y grows upwards while picture rows count from the top, hence 1 - y. From 3 m up,
    // the water 8 m ahead lies about 20 degrees below the horizon, and at 120 m only about 1.4.
    float nearRow = 1 - cam.worldToViewportPoint(Vec3(0, 0, 8)).y;
    // Magenta has no green, so fog shows as a growing gap between red and green, however bright
    // the water is.
    RenderSettings::setFogColor({1, 0, 1});
    RenderSettings::setFogDensity(0);
    Picture clear = frame();
    RenderSettings::setFogDensity(0.01f);
    Picture foggy = frame();
    // A band 2 % of the picture high, about 7 rows of 360, evens out single waves.
    auto band = [](const Picture& p, float row) { return p.mean(0.3f, row - 0.01f, 0.7f, row + 0.01f); };
    Vec3 farClear = band(clear, farRow), farFoggy = band(foggy, farRow);
    EXPECT_GT(farFoggy.r - farFoggy.g, farClear.r - farClear.g + 0.3f) << "the far sea takes the magenta fog";
    Vec3 nearClear = band(clear, nearRow), nearFoggy = band(foggy, nearRow);
    EXPECT_LT(glm::length(nearFoggy - nearClear), 0.05f) << "8 m away the water shows hardly any fog";
    // Colour and density stay as set, so only the switch can bring the clear picture back.
    RenderSettings::setFog(false);
    EXPECT_LT(glm::length(band(frame(), farRow) - farClear), 0.02f) << "fog off, the fog colour is gone";
}

TEST_F(Rendering, TheSunCastsShadowsUnlessTheQualityLevelSwitchesThemOff) {
    Camera& cam = addCamera(world(), {0, 12, 0}, {90, 0, 0});
    Light& sun = addSun(world(), {60, 0, 0});
    sun.shadowStrength = 0.8f;
    auto& ground = world().createObject("Ground");
    ground.addComponent<MeshRenderer>(Meshes::plane(40, 40, 1, 1, {0.8f, 0.8f, 0.8f}));
    auto& box = world().createObject("Box");
    box.transform().setPosition({0, 2, 0});
    box.addComponent<MeshRenderer>(Meshes::box(Vec3(1)));
    // The sun shines along +Z and down: the shadow falls at z = 2 / tan 60.
    Vec3 spot = cam.worldToViewportPoint({0, 0, 2 / std::tan(glm::radians(60.0f))});
    // The spot is at z = 2 / tan 60, about 1.15 m. Seen from 12 m up, the line to it passes the
    // box's top at about z = 0.91, clear of the box's edge at 0.5, so the pixel shows ground and
    // not the box.
    int sx = int(spot.x * 640), sy = int((1 - spot.y) * 360);
    // Each call draws a new frame, so it picks up the settings changed just before it.
    auto brightness = [&] { return luminance(frame().at(sx, sy)); };
    float shadowed = brightness();
    Quality::setShadows(false);
    float unshadowed = brightness();
    EXPECT_LT(shadowed, unshadowed * 0.7f);
    // The quality switch goes back on first, so that the light's own flag alone takes the shadow
    // away in the next picture.
    Quality::setShadows(true);
    sun.shadows = false;
    EXPECT_NEAR(brightness(), unshadowed, 0.02f);
    sun.shadows = true;
    Quality::setLevel(0); // the cheapest preset has none
    EXPECT_NEAR(brightness(), unshadowed, 0.02f);
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
}

// Counts the draws it hears of and, like the water, renders a mirror camera then.
struct Watcher : Component, RenderObserver {
    DW_COMPONENT(Watcher)
public:
    int calls = 0;
    Camera* lastCamera = nullptr;
    Camera* mirror = nullptr;
    void onWillRenderObject(Camera& cam) override {
        // Counted before the nested render, so a call made from within that render would add to
        // the count too; the test expects exactly one.
        ++calls;
        lastCamera = &cam;
        if (mirror) mirror->render();
    }
};

TEST_F(Rendering, ObserversHearOfADrawBeforeItAndMayRenderAnotherCameraThen) {
    Camera& cam = addCamera(world(), {0, 2, -6}, {0, 0, 0});
    addSun(world(), {50, -30, 0});
    auto& box = world().createObject("Box");
    box.transform().setPosition({0, 2, 0});
    box.addComponent<MeshRenderer>(Meshes::box(Vec3(1)));
    auto& w = box.addComponent<Watcher>();

    auto& mirrorObj = world().createObject("Mirror");
    Camera& mirror = mirrorObj.addComponent<Camera>();
    // A disabled camera is not drawn with the frame, so the single render counted below is the one
    // the watcher asks for.
    mirror.setEnabled(false);
    mirror.clearFlags = CameraClear::SolidColor;
    // Red, so that a clear that hit the main picture instead of the mirror's target would spoil
    // the blue sky checked below.
    mirror.backgroundColor = {1, 0, 0, 1};
    mirror.targetTexture = std::make_shared<RenderTarget>(320, 180, 24, "mirror");
    w.mirror = &mirror;

    Picture before = frame();
    EXPECT_EQ(w.calls, 1);
    EXPECT_EQ(w.lastCamera, &cam);
    EXPECT_EQ(mirror.renderCount(), 1u);
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
    Vec3 sky = before.mean(0, 0, 1, 0.1f);
    EXPECT_GT(sky.b, sky.r) << "the inner render left the main camera's picture alone";

    // Every layer but 3 stays visible, and the box then moves to 3. The count staying at 1 means
    // this frame added no call.
    cam.cullingMask = ~Layers::bit(3);
    box.setLayer(3);
    frame();
    EXPECT_EQ(w.calls, 1) << "a camera that does not draw the layer does not ask";
    // Back on a visible layer, so only the position can keep the box from being drawn: the camera
    // stands at z = -6 and looks along +Z.
    box.setLayer(0);
    box.transform().setPosition({0, 2, -20}); // behind the camera
    frame();
    EXPECT_EQ(w.calls, 1) << "nor one that does not see the object";
}

TEST_F(Rendering, TheSeaShowsTheReflectionItsMaterialIsGiven) {
    addCamera(world(), {0, 2, 0}, {8, 0, 0});
    addSun(world(), {50, -30, 0});
    auto& seaObj = world().createObject("Sea");
    // Flat water keeps the two pictures comparable and the reflection unbroken by waves.
    seaObj.addComponent<SeaSurface>().waveHeight = 0;
    auto& reflection = world().createObject("Reflection");
    Camera& rc = reflection.addComponent<Camera>();
    rc.setEnabled(false);
    rc.clearFlags = CameraClear::SolidColor;
    rc.backgroundColor = {1, 0, 0, 1};
    // No layer is drawn, so the target holds nothing but the red clear. It is rendered once by
    // hand, as the disabled camera takes no part in the frames.
    rc.cullingMask = 0;
    rc.targetTexture = std::make_shared<RenderTarget>(320, 180, 24, "reflection");
    rc.render();

    Vec3 plain = frame().mean(0.2f, 0.42f, 0.8f, 0.5f);
    // The test adds only the `SeaSurface`; the renderer found here comes with it.
    seaObj.getComponent<MeshRenderer>()->sharedMaterial()->setTexture("_ReflectionTex", rc.targetTexture);
    Vec3 mirrored = frame().mean(0.2f, 0.42f, 0.8f, 0.5f);
    // The gap between red and blue is compared, as water that merely got brighter would raise
    // both.
    EXPECT_GT(mirrored.r - mirrored.b, plain.r - plain.b + 0.2f) << "the red reflection shows on the water";
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
}

TEST_F(Rendering, WithNoCameraTheFrameIsBlackAndInvertedCullingShowsBackFaces) {
    // Drawn before any camera exists in the world.
    Picture none = frame();
    EXPECT_LT(luminance(none.mean(0, 0, 1, 1)), 0.01f);

    Camera& cam = addCamera(world(), {0, 0, -5}, {0, 0, 0});
    // On a black background, any light in the picture must come from the box.
    cam.clearFlags = CameraClear::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    auto& quad = world().createObject("Card");
    // A box seen from inside: only its back faces are towards the camera.
    quad.addComponent<MeshRenderer>(Meshes::box(Vec3(30), {1, 1, 1}));
    // The box reaches 15 m each way from the origin and the camera is only 5 m out, so it stands
    // inside and the culled walls leave the picture black.
    EXPECT_LT(luminance(frame().mean(0.4f, 0.4f, 0.6f, 0.6f)), 0.01f);
    Graphics::setInvertCulling(true);
    EXPECT_GT(luminance(frame().mean(0.4f, 0.4f, 0.6f, 0.6f)), 0.1f);
    // The setting is global and would carry over into later drawing. The check above is an
    // `EXPECT`, so this line is reached even when it fails.
    Graphics::setInvertCulling(false);
}

} // namespace
