// Cameras work headless: the hand pickup casts its ray from the main camera
// and the water's reflection does its matrix sums with no GPU at all.
#include "platform/render/Camera.h"

#include "platform/core/World.h"
#include "platform/render/Display.h"
#include "platform/render/Graphics.h"
#include "platform/render/Quality.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace dw;

namespace {

// Compares each component by itself, so a failure tells which axis is off and by how much.
void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Gives each test a fresh world and known settings. No renderer is started here, so what the tests
// read from a camera comes from plain sums and counters.
class Cameras : public ::testing::Test {
protected:
    void SetUp() override {
        // Quality and display size are static and outlive a test. Without these two calls, a level
        // or size set by one test would change the far clip and aspect in the next.
        Quality::reset();
        Display::setSize(1280, 720);
    }
    // The defaults give an untagged camera at depth 0, which can be the main one just as a
    // fallback.
    Camera& make(const char* name, const char* tag = "Untagged", float depth = 0) {
        auto& o = world.createObject(name);
        o.setTag(tag);
        auto& c = o.addComponent<Camera>();
        c.depth = depth;
        return c;
    }
    World world;
};

TEST_F(Cameras, MainIsTheEnabledTaggedOneElseTheFirstScreenCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& plain = make("plain");
    // With no tagged camera, the first one that draws to the screen is taken.
    EXPECT_EQ(Camera::main(), &plain);
    Camera& player = make("player", "MainCamera", 0);
    Camera& orbit = make("orbit", "MainCamera", 5);
    EXPECT_EQ(Camera::main(), &orbit) << "the highest depth wins among tagged cameras";
    orbit.gameObject().setActive(false); // the completion orbit ends
    EXPECT_EQ(Camera::main(), &player);
    // Switching off the component counts the same as switching off its object above: the camera
    // drops out and the next candidate is taken.
    player.setEnabled(false);
    EXPECT_EQ(Camera::main(), &plain);
    plain.targetTexture = std::make_shared<RenderTarget>(64, 64);
    EXPECT_EQ(Camera::main(), nullptr) << "an off-screen camera is never the main one";
}

// The main camera comes from a list of the enabled cameras kept by the world:
// it must answer as a walk over every camera would, through copies, depth and
// tag changes, deactivation and destruction.
TEST_F(Cameras, TheListedCamerasAnswerAsAWalkOverEveryCamera) {
    // The slow answer to compare with. The sort must be stable: cameras of equal depth keep the
    // order in which the world finds them, and the list is compared element by element.
    auto walk = [&] {
        std::vector<Camera*> out;
        for (Camera* c : world.findComponents<Camera>())
            if (c->isActiveAndEnabled()) out.push_back(c);
        std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
        return out;
    };
    // Among tagged cameras >= lets the later one win at equal depth, while the fallback keeps the
    // first, and so the lowest, screen camera. A tagged camera is taken without a look at its
    // target texture.
    auto mainOf = [](const std::vector<Camera*>& cams) {
        Camera *tagged = nullptr, *screen = nullptr;
        for (Camera* c : cams) {
            if (c->gameObject().compareTag("MainCamera") && (!tagged || c->depth >= tagged->depth)) tagged = c;
            if (!screen && !c->targetTexture) screen = c;
        }
        return tagged ? tagged : screen;
    };
    std::vector<Camera*> cams;
    for (int round = 0; round < 300; ++round) {
        // The pick hops through the list in a repeatable way: round 10 with two cameras takes 70 %
        // 2 = 0. It is null just for an empty list, and then the switch goes to case 0, which does
        // not use it.
        Camera* c = cams.empty() ? nullptr : cams[std::size_t(round * 7 % int(cams.size()))];
        // Seven rounds add a camera, copy one and destroy one, so the list grows by one each time.
        // After 300 rounds it holds 44.
        switch (cams.empty() ? 0 : round % 7) {
        case 0:
            cams.push_back(&make("cam", round % 2 ? "MainCamera" : "Untagged", float(round % 3)));
            break;
        case 1:
            c->depth = float(round % 4);
            break;
        case 2:
            c->gameObject().setTag(round % 3 ? "MainCamera" : "Untagged");
            break;
        case 3:
            c->gameObject().setActive(round % 2 == 0);
            break;
        case 4:
            c->setEnabled(round % 3 != 0);
            break;
        case 5:
            cams.push_back(world.instantiate(c->gameObject()).getComponent<Camera>());
            break;
        default:
            world.destroy(c->gameObject());
            // Destruction waits for the end of the frame, so a frame must run before the walk can
            // be expected to miss the camera. Afterwards c is just compared as a pointer, never
            // followed.
            world.frame(1.0 / 60);
            std::erase(cams, c);
            break;
        }
        // Checked after every single change, so the first failing round points at the kind of
        // change that broke the list.
        ASSERT_EQ(Camera::all(), walk()) << "round " << round;
        ASSERT_EQ(Camera::main(), mainOf(walk())) << "round " << round;
    }
}

TEST_F(Cameras, LookAlongTheirForwardAxis) {
    Camera& c = make("cam");
    c.transform().setPosition({1, 2, 3});
    c.transform().setEuler({0, 90, 0}); // facing +X
    ViewRay centre = c.viewportPointToRay({0.5f, 0.5f});
    expectNear(centre.direction, {1, 0, 0});
    // The ray starts on the near plane, nearClip ahead of the camera, and not at the camera
    // itself.
    expectNear(centre.origin, Vec3(1, 2, 3) + Vec3(c.nearClip, 0, 0));

    Vec3 ahead(11, 2, 3);
    // The third component is the distance ahead in world units: from x = 1 to x = 11 is 10.
    expectNear(c.worldToViewportPoint(ahead), {0.5f, 0.5f, 10});
    // Right and up in the picture are the camera's right and up.
    EXPECT_GT(c.worldToViewportPoint(ahead + c.transform().right()).x, 0.5f);
    EXPECT_GT(c.worldToViewportPoint(ahead + Vec3(0, 1, 0)).y, 0.5f);
    expectNear(c.viewportToWorldPoint({0.5f, 0.5f, 10}), ahead);
    // A point off the axis, 11 ahead with offsets both sideways and up, catches a swapped or
    // flipped axis that the centre point would hide.
    expectNear(c.viewportToWorldPoint(c.worldToViewportPoint({12, 4, 1})), {12, 4, 1});
    Vec3 px = c.worldToScreenPoint(ahead);
    // Half of 1280 and half of 720, the size set in SetUp.
    EXPECT_NEAR(px.x, 640, 0.01f);
    EXPECT_NEAR(px.y, 360, 0.01f);
}

TEST_F(Cameras, MatricesFollowTheGlConvention) {
    Camera& c = make("cam");
    c.transform().setPosition({0, 5, -10});
    // World to camera looks down -Z: a point ahead has negative camera z.
    Vec4 ahead = c.worldToCameraMatrix() * Vec4(0, 5, 0, 1);
    expectNear(Vec3(ahead), {0, 0, -10});
    // The near plane lands on clip z = -w, the far one on +w.
    Mat4 p = c.projectionMatrix();
    // Camera space looks down -Z, so both distances go in negated. Dividing by w turns the results
    // into -1 and 1.
    Vec4 nearPt = p * Vec4(0, 0, -c.nearClip, 1), farPt = p * Vec4(0, 0, -c.farClip, 1);
    EXPECT_NEAR(nearPt.z / nearPt.w, -1, 1e-4f);
    EXPECT_NEAR(farPt.z / farPt.w, 1, 1e-3f);
    // The x scale is the y scale divided by the aspect, so their ratio is height over width,
    // 0.5625 here.
    EXPECT_NEAR(p[0][0] / p[1][1], 720.0f / 1280.0f, 1e-5f) << "the aspect comes from the display";
}

TEST_F(Cameras, SetMatricesStayUntilResetWhateverTheTransformDoes) {
    Camera& c = make("mirror");
    Mat4 mirror = glm::scale(Mat4(1.0f), Vec3(1, -1, 1));
    Mat4 view = c.worldToCameraMatrix() * mirror;
    c.setWorldToCameraMatrix(view);
    // Moved while the set matrix is in force: the move must not show now, but it must count after
    // the reset.
    c.transform().setPosition({0, 40, 0});
    EXPECT_EQ(c.worldToCameraMatrix(), view);
    Mat4 oblique = c.projectionMatrix();
    oblique[2][2] += 0.5f;
    c.setProjectionMatrix(oblique);
    // A new field of view would change a computed projection, so an equal matrix shows that the
    // set one is still used.
    c.fieldOfView = 20;
    EXPECT_EQ(c.projectionMatrix(), oblique);
    c.resetWorldToCameraMatrix();
    c.resetProjectionMatrix();
    // After the reset the view comes from the current position at y = 40. The camera faces +Z, so
    // a point five units along it lands at z = -5.
    Vec4 below = c.worldToCameraMatrix() * Vec4(0, 40, 5, 1);
    expectNear(Vec3(below), {0, 0, -5});
    EXPECT_NE(c.projectionMatrix(), oblique);
}

TEST_F(Cameras, PixelSizeComesFromTheTargetOrTheDisplay) {
    Camera& c = make("cam");
    EXPECT_EQ(c.pixelWidth(), 1280);
    EXPECT_EQ(c.pixelHeight(), 720);
    Display::setSize(1920, 1080);
    EXPECT_EQ(c.pixelWidth(), 1920);
    // The integer division gives 960 by 540. The display is 1920 wide by now, so 960 can come from
    // nothing but the target.
    c.targetTexture = std::make_shared<RenderTarget>(1920 / 2, 1081 / 2);
    EXPECT_EQ(c.pixelWidth(), 960);
    EXPECT_EQ(c.pixelHeight(), 540);
    EXPECT_NEAR(c.aspect(), 960.0f / 540.0f, 1e-6f);
}

TEST_F(Cameras, TheQualityViewDistanceCapsTheFarClip) {
    Camera& c = make("cam");
    c.farClip = 1000;
    Quality::setLevel(4);
    EXPECT_FLOAT_EQ(c.effectiveFarClip(), 1000);
    Quality::setLevel(0);
    EXPECT_LT(c.effectiveFarClip(), 1000);
    // The projection must use the capped distance too: a point that far away lands on the far
    // plane, which it would not do with farClip still at 1000.
    Vec4 farPt = c.projectionMatrix() * Vec4(0, 0, -c.effectiveFarClip(), 1);
    EXPECT_NEAR(farPt.z / farPt.w, 1, 1e-3f);
}

TEST_F(Cameras, RenderWithoutAGpuCountsAndDrawsNothing) {
    // The counts below are meant for the case without a renderer, so stop at once if one is
    // running.
    ASSERT_FALSE(Graphics::hasRenderer());
    Camera& c = make("reflection");
    c.setEnabled(false); // draws only when told to
    c.targetTexture = std::make_shared<RenderTarget>(640, 360, 24, "reflection");
    c.render();
    c.render();
    // A disabled camera still renders when asked, and each call counts once on the camera and once
    // on its target.
    EXPECT_EQ(c.renderCount(), 2u);
    EXPECT_EQ(c.targetTexture->renderCount(), 2u);
    EXPECT_TRUE(c.hasOperation("render"));
}

} // namespace
