// The device tuning's tiers and the small visual behaviours, each on a small
// world of its own.
#include "game/presentation/AnimateMouse.h"
#include "game/presentation/CameraLookAT.h"
#include "game/presentation/OptimizeGame.h"
#include "game/presentation/ScaleObj.h"
#include "game/presentation/ScrollUV_Caustics.h"
#include "game/presentation/TouchAndMove.h"
#include "game/presentation/lookingAt.h"
#include "platform/app/AppServices.h"
#include "platform/device/Device.h"
#include "platform/input/FirstPersonController.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Quality.h"
#include "tests/game/FreshWorld.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Quality and the memory size given to Device are static and outlast a world, so both are put back
// after each test; otherwise the last tier case's 16000 MB would stay in force.
class Presentation : public gametest::FreshWorld {
protected:
    void SetUp() override {
        dw::Quality::reset();
        FreshWorld::SetUp();
    }
    void TearDown() override {
        dw::Device::setTestMemoryMB(std::nullopt);
        dw::Quality::reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) W().frame(1.0 / 60);
    }
    bool logged(const std::string& line) {
        for (const auto& l : dw::Log::lines())
            if (l == line) return true;
        return false;
    }
};

// The tiers start at 1000, 2000 and 3000 MB, lower bound included: 999 is still level 1 and 1000
// is level 2. Reflections come on at level 3 and shadows at level 4.
TEST_F(Presentation, TheMemoryPicksTheTier) {
    struct Case {
        int megabytes;
        const char* line;
        int level;
        bool shadows;
        int particles;
        float farClip;
        bool reflections; // the water mirrors the scene, not the sky alone
    } cases[] = {
        {512, "For 1 GB Ram", 1, false, 50, 100, false},  {999, "For 1 GB Ram", 1, false, 50, 100, false},
        {1000, "For 2 GB Ram", 2, false, 50, 200, false}, {1500, "For 2 GB Ram", 2, false, 50, 200, false},
        {2000, "For 3 GB Ram", 3, false, 100, 500, true}, {2999, "For 3 GB Ram", 3, false, 100, 500, true},
        {3000, "For 4 GB Ram", 4, true, 500, 1000, true}, {16000, "For 4 GB Ram", 4, true, 500, 1000, true},
    };
    for (const Case& c : cases) {
        fresh();
        // Neighbouring cases expect the same line, so one left over from the case before would
        // pass for this one's.
        dw::Log::clear();
        dw::Quality::reset();
        dw::Device::setTestMemoryMB(c.megabytes);
        auto& cam = W().createObject("cam").addComponent<dw::Camera>();
        auto& fx = W().createObject("fx").addComponent<dw::ParticleSystem>();
        auto& w64 = W().createObject("Water64bit");
        auto& w32 = W().createObject("Water32bit");
        w64.setActive(false);
        auto& tuning = W().createObject("optimization").addComponent<game::OptimizeGame>();
        tuning.Water64bit = &w64;
        tuning.Water32bit = &w32;
        frames(1);
        EXPECT_TRUE(logged(c.line)) << c.megabytes;
        EXPECT_EQ(dw::Quality::level(), c.level) << c.megabytes;
        EXPECT_EQ(dw::Quality::shadows(), c.shadows) << c.megabytes;
        EXPECT_EQ(fx.maxParticles, c.particles) << c.megabytes;
        EXPECT_EQ(cam.farClip, c.farClip) << c.megabytes;
        EXPECT_EQ(dw::Quality::reflections(), c.reflections) << c.megabytes;
        EXPECT_TRUE(w64.activeSelf());
        EXPECT_FALSE(w32.activeSelf());
        // Shown again every frame; made later, a particle system keeps its own count.
        w32.setActive(true);
        auto& later = W().createObject("later").addComponent<dw::ParticleSystem>();
        later.maxParticles = 321;
        frames(1);
        EXPECT_FALSE(w32.activeSelf());
        EXPECT_EQ(later.maxParticles, 321);
    }
}

// The limit of 50 is exclusive: a piece let go 49 away goes to the slot, one let go at 50 returns
// to where it stood before the drag. Letting go only picks the goal; later frames move the piece
// there.
TEST_F(Presentation, ADroppedElementSnapsIntoItsSlotOnlyWithinFifty) {
    struct Case {
        float dropAt; // distance from the slot when let go
        bool snaps;
    } cases[] = {{49, true}, {50, false}};
    for (const Case& c : cases) {
        fresh();
        auto& slot = W().createObject("slot");
        slot.transform().setPosition(dw::Vec3(600, 300, 0));
        auto& piece = W().createObject("piece");
        piece.transform().setPosition(dw::Vec3(100, 100, 0));
        auto& drag = piece.addComponent<game::TouchAndMove>();
        drag.target = &slot;
        frames(1);
        dw::Input::injectPointerDown({100, 100});
        frames(1);
        drag.OnBeginDrag();
        dw::Input::injectPointerMove({600 - c.dropAt, 300});
        frames(1);
        drag.OnDrag();
        EXPECT_NEAR(drag.position().x, 600 - c.dropAt, 1e-3);
        drag.OnEndDrag();
        dw::Input::injectPointerUp({600 - c.dropAt, 300});
        EXPECT_EQ(drag.fit, c.snaps) << c.dropAt;
        const dw::Vec3 dropped = drag.position();
        const dw::Vec3 goal = c.snaps ? dw::Vec3(600, 300, 0) : dw::Vec3(100, 100, 0);
        frames(1);
        // 0.3 of the remaining way in one frame.
        EXPECT_NEAR(dw::math::distance(drag.position(), goal), 0.7f * dw::math::distance(dropped, goal), 0.01f);
        // With these, 61 frames leave 0.7^61 of the way, far below the tolerance even for the long
        // return.
        frames(60);
        EXPECT_NEAR(dw::math::distance(drag.position(), goal), 0, 0.01f) << c.dropAt;
    }
}

// The play head moves a sixth of a page each frame. Page 0 shows for frames 1 to 5, pages 1 to 3
// for six frames each, the 24th frame is past the last page and shows nothing, and page 0 returns
// in the 25th.
TEST_F(Presentation, TheFlipBookShowsEachFrameForSixFramesAndBlanksOnceBeforeWrapping) {
    auto& book = W().createObject("mouse").addComponent<game::AnimateMouse>();
    std::vector<dw::GameObject*> pages;
    for (int i = 0; i < 4; ++i) {
        pages.push_back(&W().createObject("page" + std::to_string(i)));
        book.mousetransition.push_back(pages.back());
    }
    std::string seen;
    for (int f = 0; f < 26; ++f) {
        frames(1);
        int shown = -1, count = 0;
        for (int i = 0; i < 4; ++i)
            if (pages[i]->activeSelf()) shown = i, ++count;
        ASSERT_LE(count, 1);
        seen += shown < 0 ? '-' : char('0' + shown);
    }
    // The first frame already advanced the play head by a sixth of a page.
    EXPECT_EQ(seen, "00000111111222222333333-00");
}

// 240 frames are 4 seconds, so at speed 1 the z scale goes from 1 to 1 + 4 = 5 and then back to 1.
// The tolerance of 0.1 is worth six frames of growth, room for a switch that falls a frame early
// or late.
TEST_F(Presentation, TheDepthPulseGrowsForFourSecondsThenShrinks) {
    auto& o = W().createObject("pulse");
    o.transform().setPosition(dw::Vec3(0, 0.5f, 0));
    auto& pulse = o.addComponent<game::ScaleObj>();
    pulse.speed = 1;
    pulse.speedposition = 1;
    frames(240);
    EXPECT_NEAR(o.transform().localScale().z, 5.0f, 0.1f);
    frames(240);
    EXPECT_NEAR(o.transform().localScale().z, 1.0f, 0.1f);
    // However long the clock stands still, each switch stays one pending call.
    const std::size_t pending = W().pendingCallCount();
    // With the clock stopped the delayed switch cannot fire, while frames go on. A switch asked
    // for anew in each frame would pile up 600 calls.
    W().setTimeScale(0);
    frames(600);
    EXPECT_LE(W().pendingCallCount(), pending);
}

TEST_F(Presentation, SinkingStopsAtHeightZero) {
    auto& o = W().createObject("bob");
    // The object starts below zero, so a sinking step that ignored the limit would move it further
    // down at once.
    o.transform().setPosition(dw::Vec3(2, -0.5f, 3));
    auto& bob = o.addComponent<game::ScaleObj>();
    bob.speed = 0;
    bob.up = true; // sinking
    frames(1);
    bob.cancelInvoke();
    bob.up = true;
    const dw::Vec3 before = o.transform().position();
    frames(10);
    bob.up = true;
    EXPECT_EQ(o.transform().position(), before);
}

TEST_F(Presentation, CausticsScrollWithTheClockAndStopWhereTheyAre) {
    auto& bare = W().createObject("bare").addComponent<game::ScrollUV_Caustics>();
    auto& lit = W().createObject("lit");
    auto& renderer = lit.addComponent<dw::MeshRenderer>(dw::Meshes::plane(1, 1));
    auto& caustics = lit.addComponent<game::ScrollUV_Caustics>();
    frames(60);
    EXPECT_FALSE(bare.enabled()) << "no renderer: off";
    const dw::Vec2 moving = renderer.material()->mainTextureOffset;
    // The offset grows by 0.25 per second of world time, so it is about 0.25 after 60 frames. The
    // check that it exceeds 0.2 rules out a clock and an offset that both stayed at 0.
    EXPECT_NEAR(moving.x, float(dw::Time::time()) * 0.25f, 0.02f);
    EXPECT_GT(moving.x, 0.2f);
    caustics.DoActivateTrigger();
    // Frames pass before the first reading, so any last step after the trigger is over and the
    // second reading must equal the first exactly.
    frames(30);
    const dw::Vec2 stopped = renderer.material()->mainTextureOffset;
    frames(30);
    EXPECT_EQ(renderer.material()->mainTextureOffset, stopped);
}

TEST_F(Presentation, TheCameraCirclesItsTargetAndTheButtonTurnsThePlayer) {
    auto& centre = W().createObject("raft");
    auto& cam = W().createObject("cam");
    cam.transform().setPosition(dw::Vec3(10, 2, 0));
    cam.addComponent<game::CameraLookAT>().lookTarget = &centre;
    // 180 frames are 3 seconds, so the camera turns 30 degrees a second. From x = 10, z = 0 a
    // quarter turn leads to x = 0 and z = 10 or -10, and abs() accepts either direction.
    frames(180); // 90 degrees
    EXPECT_NEAR(std::abs(cam.transform().position().z), 10, 0.05f);
    EXPECT_NEAR(cam.transform().position().x, 0, 0.05f);

    auto& player = W().createObject("player");
    auto& fps = player.addComponent<dw::FirstPersonController>();
    auto& cube = W().createObject("cube");
    // This is behind the player, who starts at the origin facing +z, so only a real turn brings
    // forward.z to -1.
    cube.transform().setPosition(dw::Vec3(0, 0, -5));
    auto& look = W().createObject("button").addComponent<game::lookingAt>();
    look.player = &player;
    look.cube = &cube;
    look.personController = &fps;
    look.LookAtCubeOnClick();
    EXPECT_FALSE(fps.enabled());
    EXPECT_NEAR(player.transform().forward().z, -1, 1e-3);
    // The next frame the player may move and look again, still facing the cube.
    frames(1);
    EXPECT_TRUE(fps.enabled());
    // The controller is running again by now; one that still held the old heading would turn the
    // player back to +z.
    EXPECT_NEAR(player.transform().forward().z, -1, 1e-3);
}

} // namespace
