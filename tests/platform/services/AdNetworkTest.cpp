// The ad network stand-in as an app sees it: events on later frames only,
// loads that follow the network and the test settings, full-screen ads that
// cover the app until closed, views that refresh, and touches.
#include "platform/services/AdNetwork.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace dw;
using AdNetwork::ErrorCode;
using AdNetwork::Format;

// An accepted key has 86 characters. The start test turns down 85 characters and also 86 with an
// exclamation mark, and accepts letters, digits, dashes and underscores.
const std::string kKey(86, 'k');
const std::string kUnit = "0123456789abcdef";
// Touches and boxes are measured on this canvas, so its centre is 640, 360 and its bottom edge is
// at 720.
const Vec2 kCanvas{1280, 720};

// Ties the network to a World of its own, so time and events move on only as a test runs frames.
// Tests act through AdNetwork calls, step the world with run(), then compare what the handlers
// gathered: heard holds events in order, covers the calls that cover or uncover the app. Calling
// start() comes first in tests that load ads, and listen() has to precede the events a test wants
// to see.
class AdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clear();
        AdNetwork::resetForTests();
        AdNetwork::setCoverHandler([this](bool c) { covers.push_back(c); });
        Device::resetForTests();
        Device::setTestNetwork(true);
        AdNetwork::install(world);
    }
    void TearDown() override {
        // The handler set in SetUp captures this fixture, so it is replaced before the fixture is
        // destroyed.
        AdNetwork::setCoverHandler({});
        AdNetwork::resetForTests();
        Device::resetForTests();
    }
    void run(double seconds) {
        // Time is rounded to whole frames of a sixtieth: 0.4 gives 24 frames and 0.1 gives 6. At
        // least one frame runs, so waiting events get a chance to arrive even for a tiny time.
        for (long i = 0, n = std::max(1L, long(seconds * 60 + 0.5)); i < n; ++i) world.frame(1.0 / 60.0);
    }
    // Every event of a format, as "event" or "event:code".
    void listen(Format f) {
        AdNetwork::Handlers h;
        // Each handler keeps its own copy of this lambda, so the handlers outlive listen(). The
        // format is not recorded: a test listening to two formats gets both in one list.
        auto add = [this](std::string s) { heard.push_back(std::move(s)); };
        h.loaded = [add](auto&, auto&) { add("loaded"); };
        h.loadFailed = [add](auto&, const AdNetwork::ErrorInfo& e) {
            add("loadFailed:" + std::string(AdNetwork::errorName(e.code)));
        };
        h.displayed = [add](auto&, auto&) { add("displayed"); };
        h.displayFailed = [add](auto&, const AdNetwork::ErrorInfo& e, auto&) {
            add("displayFailed:" + std::string(AdNetwork::errorName(e.code)));
        };
        h.clicked = [add](auto&, auto&) { add("clicked"); };
        h.hidden = [add](auto&, auto&) { add("hidden"); };
        h.rewardReceived = [add](auto&, auto&, auto&) { add("reward"); };
        h.revenuePaid = [add](auto&, auto&) { add("revenue"); };
        AdNetwork::addHandlers(f, h);
    }
    // A failed ASSERT in a helper leaves only the helper, and the test itself goes on.
    void start() {
        AdNetwork::setSdkKey(kKey);
        AdNetwork::initialize();
        run(0.5);
        ASSERT_TRUE(AdNetwork::isInitialized());
    }
    // One second covers the default half-second load but not a longer latency set by a test. With
    // listen() on, this also leaves "loaded" in heard.
    void loadOne(Format f) {
        AdNetwork::loadAd(f, kUnit);
        run(1);
        ASSERT_TRUE(AdNetwork::isReady(f, kUnit));
    }

    World world;
    std::vector<std::string> heard;
    std::vector<bool> covers;
};

TEST_F(AdNetworkTest, StartsOnlyWithAKeyOfItsFormAndNeverWritesTheKey) {
    struct Case {
        std::string key;
        bool starts;
    } cases[] = {{"", false},
                 {std::string(85, 'k'), false},
                 {std::string(85, 'k') + "!", false},
                 {kKey, true},
                 {std::string(40, 'A') + std::string(40, '_') + "-----9", true}};
    for (const auto& c : cases) {
        AdNetwork::resetForTests();
        Log::clear();
        int told = 0;
        // The handler refers to this turn's counter, so it is added after the reset and counts
        // this case alone.
        AdNetwork::addInitializedHandler([&] { ++told; });
        AdNetwork::setSdkKey(c.key);
        AdNetwork::initialize();
        EXPECT_EQ(told, 0) << "never from inside the call";
        run(1);
        EXPECT_EQ(AdNetwork::isInitialized(), c.starts) << c.key;
        EXPECT_EQ(told, c.starts ? 1 : 0) << c.key;
        // An empty key is skipped because a search for an empty string succeeds in any line and
        // would fail the check.
        for (const auto& line : Log::lines())
            if (!c.key.empty()) {
                EXPECT_EQ(line.find(c.key), std::string::npos) << line;
            }
    }
}

TEST_F(AdNetworkTest, AnInterstitialLoadsShowsCoversTheAppAndClosesOnlyOnceItsButtonIsUp) {
    start();
    listen(Format::Interstitial);
    AdNetwork::loadAd(Format::Interstitial, kUnit);
    EXPECT_FALSE(AdNetwork::isReady(Format::Interstitial, kUnit));
    run(0.4);
    EXPECT_TRUE(heard.empty()) << "a load takes half a second";
    // Together 24 and 12 frames make 0.6 seconds, just past the load time.
    run(0.2);
    ASSERT_EQ(heard, std::vector<std::string>{"loaded"});

    AdNetwork::showAd(Format::Interstitial, kUnit);
    // The cover handler is called inside showAd, while the displayed and revenue events wait for a
    // frame. Closing works the same way: covers changes at once and hidden follows.
    EXPECT_EQ(covers, std::vector<bool>{true});
    EXPECT_TRUE(AdNetwork::covering());
    EXPECT_FALSE(AdNetwork::isReady(Format::Interstitial, kUnit)) << "an ad shows once";
    run(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "displayed", "revenue"}));
    EXPECT_FALSE(AdNetwork::pressClose()) << "the close button comes after five seconds";
    run(5);
    ASSERT_TRUE(AdNetwork::screen().fullScreen->closeButton);
    EXPECT_TRUE(AdNetwork::pressClose());
    EXPECT_EQ(covers, (std::vector<bool>{true, false}));
    run(0.1);
    EXPECT_EQ(heard.back(), "hidden");
    EXPECT_FALSE(AdNetwork::screen().fullScreen);
}

TEST_F(AdNetworkTest, LoadsFailByNetworkFillAndForcedFailures) {
    start();
    listen(Format::Rewarded);
    AdNetwork::loadAd(Format::Rewarded, "ENTER_YOUR_AD_UNIT_ID_HERE");
    run(1);
    EXPECT_EQ(heard, std::vector<std::string>{"loadFailed:InvalidAdUnitId"});
    struct Case {
        const char* what;
        std::function<void()> setup;
        std::string event;
    } cases[] = {
        {"no network", [] { Device::setTestNetwork(false); }, "loadFailed:NoNetwork"},
        {"no fill", [] { AdNetwork::testSettings().fillRate = 0; }, "loadFailed:NoFill"},
        {"forced", [] { AdNetwork::forceLoadFailures(1, ErrorCode::NetworkTimeout); }, "loadFailed:NetworkTimeout"},
        {"forced for another format", [] { AdNetwork::forceLoadFailures(1, ErrorCode::NoFill, Format::Banner); },
         "loaded"},
        {"all well", [] {}, "loaded"},
    };
    // All three settings go back to normal before each setup. This also drops the failure forced
    // for banners, which a rewarded load leaves unused.
    for (const auto& c : cases) {
        AdNetwork::testSettings().fillRate = 1;
        AdNetwork::forceLoadFailures(0);
        Device::setTestNetwork(true);
        c.setup();
        heard.clear();
        AdNetwork::loadAd(Format::Rewarded, kUnit);
        run(1);
        EXPECT_EQ(heard, std::vector<std::string>{c.event}) << c.what;
        // Showing uses up the loaded ad, so the next case loads a new one. The commas keep all
        // three calls under the if, and the events they cause are cleared on the next turn.
        if (c.event == "loaded") AdNetwork::showAd(Format::Rewarded, kUnit), AdNetwork::pressClose(), run(0.1);
    }
}

TEST_F(AdNetworkTest, AFillRateOfAHalfFillsEveryOtherLoadAndLatencyIsATestSetting) {
    start();
    listen(Format::Interstitial);
    AdNetwork::testSettings().fillRate = 0.5;
    AdNetwork::testSettings().latency = 2;
    for (int i = 0; i < 4; ++i) {
        AdNetwork::loadAd(Format::Interstitial, kUnit);
        run(1.9);
        // Each earlier load has left exactly one entry, since the events of showing are erased
        // below. At the third load, i is 2 and heard still holds two results.
        EXPECT_EQ(heard.size(), size_t(i)) << "not before two seconds";
        run(0.2);
        if (AdNetwork::isReady(Format::Interstitial, kUnit)) {
            AdNetwork::showAd(Format::Interstitial, kUnit);
            AdNetwork::watchToEnd();
            run(5.1);
            AdNetwork::pressClose();
            run(0.1);
        }
        heard.erase(std::remove_if(heard.begin(), heard.end(),
                                   [](auto& s) { return s == "displayed" || s == "revenue" || s == "hidden"; }),
                    heard.end());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"loadFailed:NoFill", "loaded", "loadFailed:NoFill", "loaded"}));
}

TEST_F(AdNetworkTest, ARewardedVideoPaysAtItsEndAndClosingEarlyPaysNothing) {
    start();
    listen(Format::Rewarded);
    for (bool toTheEnd : {false, true}) {
        heard.clear();
        loadOne(Format::Rewarded);
        AdNetwork::showAd(Format::Rewarded, kUnit);
        run(5);
        // The video lasts 15 seconds: 5 have run and 10 are left. The further 10.1 below pass its
        // end.
        EXPECT_NEAR(AdNetwork::screen().fullScreen->secondsLeft, 10, 0.1);
        EXPECT_TRUE(AdNetwork::screen().fullScreen->closeButton) << "a video can be left early";
        if (toTheEnd) run(10.1);
        AdNetwork::pressClose();
        run(0.1);
        std::vector<std::string> want{"loaded", "displayed", "revenue"};
        if (toTheEnd) want.push_back("reward");
        want.push_back("hidden");
        EXPECT_EQ(heard, want) << (toTheEnd ? "watched" : "closed early");
    }
}

TEST_F(AdNetworkTest, ShowsThatCannotDisplayFailOnALaterFrame) {
    start();
    listen(Format::Interstitial);
    AdNetwork::showAd(Format::Interstitial, kUnit);
    EXPECT_TRUE(heard.empty());
    run(0.1);
    EXPECT_EQ(heard, std::vector<std::string>{"displayFailed:FullscreenAdNotReady"});
    loadOne(Format::Interstitial);
    AdNetwork::forceDisplayFailures(1);
    // Drops the "loaded" that loadOne added, so only the failed show is compared.
    heard.clear();
    AdNetwork::showAd(Format::Interstitial, kUnit);
    run(0.1);
    EXPECT_EQ(heard, std::vector<std::string>{"displayFailed:AdDisplayFailed"});
    EXPECT_FALSE(AdNetwork::covering());
    EXPECT_FALSE(AdNetwork::isReady(Format::Interstitial, kUnit)) << "the ad is spent";
    EXPECT_TRUE(covers.empty());
}

TEST_F(AdNetworkTest, ABannerLoadsAgainEveryRefreshAndShowsOnlyWhenAskedAndLoaded) {
    start();
    listen(Format::Banner);
    AdNetwork::createView(Format::Banner, kUnit, AdNetwork::BottomCenter);
    // The request is remembered: once the load started by createView arrives, the banner appears
    // without a second call.
    AdNetwork::showView(Format::Banner, kUnit);
    EXPECT_FALSE(AdNetwork::screen().banner->shown) << "nothing loaded yet";
    run(1);
    EXPECT_TRUE(AdNetwork::screen().banner->shown);
    run(62);
    // The first load and two refreshes fall within these 63 seconds.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "loaded"), 3);
    AdNetwork::hideView(Format::Banner, kUnit);
    EXPECT_FALSE(AdNetwork::screen().banner->shown);
    AdNetwork::Box b = AdNetwork::viewBox(Format::Banner, AdNetwork::BottomCenter, kCanvas);
    // The canvas height over 432 gives the scale, 720 / 432 = 1.667, so a width of 320 becomes
    // about 533.
    EXPECT_NEAR(b.w, 320 * 720 / 432.0, 0.5);
    EXPECT_NEAR(b.x + b.w / 2, 640, 0.5);
    EXPECT_NEAR(b.y + b.h, 720, 0.5);
}

TEST_F(AdNetworkTest, TouchesGoToTheAdsAboveTheApp) {
    start();
    listen(Format::Interstitial);
    listen(Format::MRec);
    AdNetwork::createView(Format::MRec, kUnit, AdNetwork::Centered);
    AdNetwork::showView(Format::MRec, kUnit);
    run(1);
    using P = AdNetwork::TouchPhase;
    EXPECT_FALSE(AdNetwork::touch(P::Down, 1, {20, 20}, kCanvas)) << "beside the MRec: the app's";
    EXPECT_FALSE(AdNetwork::touch(P::Up, 1, {20, 20}, kCanvas));
    EXPECT_TRUE(AdNetwork::touch(P::Down, 1, {640, 360}, kCanvas));
    EXPECT_TRUE(AdNetwork::touch(P::Up, 1, {640, 360}, kCanvas));
    run(0.1);
    // A press and its release on the ad make one click.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "clicked"), 1);

    loadOne(Format::Interstitial);
    AdNetwork::showAd(Format::Interstitial, kUnit);
    run(5.1);
    heard.clear();
    AdNetwork::Box close = AdNetwork::closeButtonBox(kCanvas);
    Vec2 onClose{close.x + close.w / 2, close.y + close.h / 2};
    EXPECT_TRUE(AdNetwork::touch(P::Down, 2, {20, 20}, kCanvas)) << "a full-screen ad takes every touch";
    EXPECT_TRUE(AdNetwork::touch(P::Up, 2, {20, 20}, kCanvas));
    EXPECT_TRUE(AdNetwork::covering());
    EXPECT_TRUE(AdNetwork::touch(P::Down, 2, onClose, kCanvas));
    EXPECT_TRUE(AdNetwork::touch(P::Up, 2, onClose, kCanvas));
    EXPECT_FALSE(AdNetwork::covering());
    run(0.1);
    // The tap at 20, 20 counted as a click on the ad, while the tap on the close button closed it
    // without adding another.
    EXPECT_EQ(heard, (std::vector<std::string>{"clicked", "hidden"}));
}

} // namespace
