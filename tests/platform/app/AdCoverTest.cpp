// A full-screen ad over the app, as the app's wiring makes it: the game's clock
// and sound stop under it and its touches and keys never reach the game; all of
// it lifts when the ad closes, leaving the game's own time scale and sound switch alone.
// The ad layer the app hands the renderer paints what the network shows.
#include "platform/app/AdLayer.h"
#include "platform/app/AppServices.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace dw;
using AdNetwork::Format;

const std::string kUnit = "00112233445566ff";

// Each test starts with one interstitial already loaded for kUnit but not shown. SetUp gets there
// in order: reset the ad network, switch the test network on, wire the engine systems to this
// world, set the key, initialize, then load. It steps the world after the last two, so their work
// can finish in simulated time.
struct AdCoverTest : ::testing::Test {
    void SetUp() override {
        Log::setEcho(false);
        AdNetwork::resetForTests();
        Device::setTestNetwork(true);
        installEngineSystems(world);
        AdNetwork::setSdkKey(std::string(86, 'a'));
        AdNetwork::initialize();
        run(0.5);
        AdNetwork::loadAd(Format::Interstitial, kUnit);
        run(1);
    }
    void TearDown() override {
        AdNetwork::resetForTests();
        Device::resetForTests();
        // The sound switch outlives the fixture's world, and the last pass of the clock test
        // leaves it paused, so it is put back for whatever runs next.
        Audio::setPaused(false);
        Log::setEcho(true);
    }
    void run(double s) {
        // Adding 0.5 rounds to the nearest whole frame instead of cutting off: run(0.5) steps 30
        // frames and run(0.1) steps 6.
        for (long i = 0, n = long(s * 60 + 0.5); i < n; ++i) world.frame(1.0 / 60.0);
    }
    World world;
};

TEST_F(AdCoverTest, TheClockSoundAndTouchesStopUnderAFullScreenAdAndComeBackAfterIt) {
    // The second pass starts with the game itself paused. It would fail if closing the ad simply
    // set the time scale to 1 and turned the sound on.
    for (bool gamePaused : {false, true}) {
        Audio::setPaused(gamePaused);
        world.setTimeScale(gamePaused ? 0.f : 1.f);
        ASSERT_TRUE(AdNetwork::isReady(Format::Interstitial, kUnit));
        AdNetwork::showAd(Format::Interstitial, kUnit);
        double before = world.time();
        run(2);
        EXPECT_EQ(world.time(), before) << "game time stands under the ad";
        EXPECT_TRUE(Audio::silent());
        Input::injectPointerDown({100, 600});
        Input::injectKey("space", true);
        run(0.1);
        EXPECT_FALSE(Input::pointerHeld()) << "the touch is the ad's";
        EXPECT_FALSE(Input::key("space"));
        // Released while the ad is still up, so the tap on the close button later starts as a new
        // press.
        Input::injectPointerUp({100, 600});
        Input::injectKey("space", false);
        run(4);
        AdNetwork::Box close = AdNetwork::closeButtonBox(UISystem::of(world).canvasSize());
        Input::injectPointerDown({close.x + 4, close.y + 4});
        Input::injectPointerUp({close.x + 4, close.y + 4});
        run(0.1);
        EXPECT_FALSE(AdNetwork::covering()) << "a tap on the close button closes it";
        EXPECT_EQ(Audio::silent(), gamePaused) << "the game's own switch is as it was";
        EXPECT_EQ(world.timeScale(), gamePaused ? 0.f : 1.f);
        before = world.time();
        run(1);
        EXPECT_EQ(world.time() > before, !gamePaused);
        Input::injectPointerDown({100, 600});
        run(0.1);
        EXPECT_TRUE(Input::pointerHeld()) << "touches reach the game again";
        Input::injectPointerUp({100, 600});
        // The next pass begins by asserting that an ad is ready, so one is loaded here after the
        // first has been shown.
        AdNetwork::loadAd(Format::Interstitial, kUnit);
        run(1);
    }
}

TEST_F(AdCoverTest, TheAdLayerPaintsTheShownAdOverTheWholeCanvasAndNothingWithoutOne) {
    const Vec2 canvas{1280, 720};
    AdLayer layer;
    EXPECT_TRUE(layer.draw(canvas, 0.5f).commands.empty()) << "nothing shown, nothing drawn";

    AdNetwork::showAd(Format::Interstitial, kUnit);
    run(0.5);
    const UIDrawList& shown = layer.draw(canvas, 0.5f);
    ASSERT_FALSE(shown.commands.empty());
    EXPECT_EQ(shown.canvasSize, canvas);
    // The bounds start inside out, so the first vertex replaces both corners and the loop ends
    // with the box around all vertices.
    Vec2 lo(1e9f), hi(-1e9f);
    for (const auto& v : shown.vertices) {
        lo = glm::min(lo, v.pos);
        hi = glm::max(hi, v.pos);
    }
    EXPECT_LE(lo.x, 0.f);
    EXPECT_LE(lo.y, 0.f);
    EXPECT_GE(hi.x, canvas.x);
    EXPECT_GE(hi.y, canvas.y) << "a full-screen ad covers the canvas";

    run(5);
    ASSERT_TRUE(AdNetwork::pressClose());
    run(0.1);
    EXPECT_TRUE(layer.draw(canvas, 0.5f).commands.empty()) << "the closed ad leaves nothing behind";
}

} // namespace
