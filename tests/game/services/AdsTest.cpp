// The ad component in the real scenes: one for the app run however often the
// menu loads, a reward with no receiver, and a key that never leaves the build.
#include "game/scenes/Scenes.h"
#include "game/services/AdsSettings.h"
#include "game/services/HomeScreen.h"
#include "platform/app/AppServices.h"
#include "platform/app/Scenario.h"
#include "platform/services/AdNetwork.h"
#include "tests/game/EngineReset.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace game {
namespace {

// Each test gets its own world, built on a freshly reset engine with the test network on. The
// scenes are registered before the engine systems are installed, and both are in place before a
// test loads anything.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetEngine();
        dw::Device::setTestNetwork(true);
        registerScenes();
        dw::installEngineSystems(world);
    }
    // The ad network is static, so it outlives the world and would carry loaded or showing ads
    // into the next test. The world member still exists while this runs, since gtest destroys the
    // fixture after TearDown.
    void TearDown() override { dw::AdNetwork::resetForTests(); }
    void run(double seconds) {
        // Adding a half before the cut to long rounds to the nearest frame: 1.5 s gives 90.5 and
        // so 90 frames, 0.1 s gives 6. Without it, a product just under a whole number would lose
        // a frame.
        for (long i = 0, n = long(seconds * 60 + 0.5); i < n; ++i) world.frame(1.0 / 60.0);
    }
    long logCount(const std::string& line) const {
        const auto& lines = dw::Log::lines();
        // Whole lines are compared, so a longer line that merely contains the text is not counted.
        return long(std::count(lines.begin(), lines.end(), line));
    }
    dw::World world;
};

TEST_F(AdsTest, TheMenuLoadedAgainLeavesOneAdComponentAndOneMRecCanvas) {
    // The order covers both ways back to the menu: from scene 1, and from the menu straight onto
    // itself.
    for (int scene : {0, 1, 0, 0}) {
        world.loadSceneNow(scene);
        run(1.5);
    }
    int components = 0, canvases = 0;
    for (const auto& o : world.objects()) {
        // A destroyed object can still be in the list, and counting it would report a duplicate
        // that is already on its way out.
        if (o->isDestroyed()) continue;
        components += int(o->getComponents<HomeScreen>().size());
        canvases += o->name() == "recBannerCanvas(Clone)";
    }
    EXPECT_EQ(components, 1);
    EXPECT_EQ(canvases, 1);
    // The log is not cleared between loads, so this one line is the total for all four.
    EXPECT_EQ(logCount("Ads SDK initialized"), 1);
    ASSERT_NE(HomeScreen::instance(), nullptr);
    EXPECT_TRUE(HomeScreen::instance()->gameObject().persistent());
}

TEST_F(AdsTest, ARewardWithNoReceiverWritesItsLineAndPaysNothing) {
    // The component sits on a bare object and no scene is loaded, so nothing is there to take the
    // reward.
    world.createObject("HomeScreen").addComponent<HomeScreen>();
    run(1.5);
    // Checked first so that a missing reward line below cannot come from an ad that never loaded.
    ASSERT_TRUE(dw::AdNetwork::isReady(dw::AdNetwork::Format::Rewarded, adsSettings().RewardedAdUnitId));
    ads::ShowAd(2);
    ASSERT_TRUE(dw::AdNetwork::watchToEnd());
    run(0.1);
    dw::AdNetwork::pressClose();
    run(0.1);
    EXPECT_EQ(logCount("Rewarded ad received reward"), 1);
    EXPECT_EQ(logCount("Rewarded ad dismissed"), 1);
    // The whole store must be empty, so a payment under any key fails the test, not just one under
    // an expected name.
    EXPECT_TRUE(dw::Prefs::entries().empty()) << "no shells, no item";
}

TEST_F(AdsTest, TheSettingsHaveTheirFormsAndTheKeyIsNeverWrittenDown) {
    const AdsSettings& s = adsSettings();
    EXPECT_TRUE(dw::AdNetwork::keyHasForm(s.AdsSdkKey));
    std::set<std::string> units;
    for (const std::string* u :
         {&s.InterstitialAdUnitId, &s.RewardedAdUnitId, &s.BannerAdUnitId, &s.MRecAdUnitId, &s.AppOpenId}) {
        EXPECT_TRUE(dw::AdNetwork::unitIdHasForm(*u)) << *u;
        units.insert(*u);
    }
    // The set drops duplicates, so two equal ids would leave a size of 4.
    EXPECT_EQ(units.size(), 5u) << "the five unit ids differ";
    // This id is kept out of the loop above and held to its exact text instead.
    EXPECT_EQ(s.RewardedInterstitialAdUnitId, "ENTER_ANDROID_REWARD_INTER_AD_UNIT_ID_HERE");

    // Every path that writes lines, keys or events: start-up, failed loads and
    // displays, the rewards online and offline, the MRec, focus, both scenes.
    dw::ScenarioRunner runner(world);
    // A result of 0 means that every step passed; otherwise failure() says which did not. The
    // three rewards take different paths: "metal" is watched to its end, "nail" is asked for after
    // a display failure is set up, "food" with the network off.
    ASSERT_EQ(runner.runText("network on\n"
                             "ad-fail load 2 NoFill interstitial\n"
                             "load 0\n"
                             "wait 8.5\n"
                             "call HomeScreen.ShowRecBanner\n"
                             "call HomeScreen.ShowAd 0\n"
                             "wait 5.5\n"
                             "ad-close\n"
                             "focus off\n"
                             "focus on\n"
                             "expect ad-showing app-open\n"
                             "ad-close\n"
                             "wait 1\n"
                             "load 1\n"
                             "wait 1\n"
                             "call WatchVideo.WatchVideo \"metal\"\n"
                             "ad-watch\n"
                             "ad-close\n"
                             "ad-fail display 1\n"
                             "wait 1\n"
                             "call WatchVideo.WatchVideo \"nail\"\n"
                             "network off\n"
                             "call WatchVideo.WatchVideo \"food\"\n"
                             "wait 3\n"
                             "dump\n"),
              0)
        << runner.failure();
    const std::string& key = s.AdsSdkKey;
    // These two guards keep the searches below from passing just because the script's failures and
    // rewards left nothing to search.
    ASSERT_GT(logCount("Interstitial failed to load with error code: NoFill"), 0) << "the failures ran";
    ASSERT_EQ(dw::Prefs::getInt("metal"), 1) << "the reward ran";
    for (const auto& line : dw::Log::lines()) EXPECT_EQ(line.find(key), std::string::npos) << line;
    for (const auto& e : dw::Prefs::entries()) {
        EXPECT_EQ(e.key.find(key), std::string::npos);
        EXPECT_EQ(e.valueText().find(key), std::string::npos) << e.key;
    }
    for (const auto& e : dw::Analytics::recorded()) EXPECT_EQ(e.name.find(key), std::string::npos) << e.name;
    // A search in an empty dump would find no key and prove nothing.
    EXPECT_FALSE(runner.output().empty());
    EXPECT_EQ(runner.output().find(key), std::string::npos) << "the dump";
}

} // namespace
} // namespace game
