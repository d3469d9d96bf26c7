// What the ad component does on each of the SDK's events, format by format,
// with its log line. A line ending in ": " is followed by the error code's name.
#include "game/services/AdsSettings.h"
#include "game/services/HomeScreen.h"
#include "game/services/WatchVideoBehaviour.h"
#include "platform/core/Log.h"
#include "platform/services/AdNetwork.h"

namespace game {

namespace {

using namespace dw::AdNetwork;

// A handler that reaches the ad component only while it lives.
template <class F> auto on(HomeScreen* h, F f) {
    // The Ref and a copy of f live inside the returned handler. Once the component is gone the
    // event is dropped without a log line. The open argument list lets one wrapper serve events
    // that carry different numbers of arguments.
    dw::Ref<HomeScreen> self(h);
    return [self, f](const auto&... args) {
        if (HomeScreen* s = self.get()) f(*s, args...);
    };
}
// A handler that only writes its line.
auto say(HomeScreen* h, const char* line) {
    return on(h, [line](HomeScreen&, const auto&...) { dw::log(line); });
}
// The line of a failure, with the error code's name.
std::string withCode(const char* line, const ErrorInfo& e) { return line + std::string(errorName(e.code)); }

} // namespace

// Sets up a loop that keeps one interstitial in stock: a failed load retries after a growing
// delay, while a dismissed ad or a failed display loads the next at once. The handlers are
// registered before the first load so that its result is not missed.
void HomeScreen::InitializeInterstitialAds() {
    Handlers h;
    h.loaded = on(this, [](HomeScreen& s, auto&, auto&) {
        dw::log("Interstitial loaded");
        // Ends the run of failures; without this the next failed load would continue with the old,
        // longer delay.
        s.interstitialRetryAttempt = 0;
    });
    h.loadFailed = on(this, [](HomeScreen& s, auto&, const ErrorInfo& e) {
        s.retryLater(s.interstitialRetryAttempt, "Interstitial failed to load with error code: ", int(e.code),
                     "LoadInterstitial");
    });
    h.displayFailed = on(this, [](HomeScreen& s, auto&, const ErrorInfo& e, auto&) {
        dw::log(withCode("Interstitial failed to display with error code: ", e));
        // A failed display must reload too, because no later event of this attempt can be counted
        // on to do it.
        s.LoadInterstitial();
    });
    h.hidden = on(this, [](HomeScreen& s, auto&, auto&) {
        dw::log("Interstitial dismissed");
        s.LoadInterstitial();
    });
    h.revenuePaid = say(this, "Interstitial revenue paid");
    addHandlers(Format::Interstitial, h);
    LoadInterstitial();
}

void HomeScreen::InitializeRewardedAds() {
    Handlers h;
    h.loaded = on(this, [](HomeScreen& s, auto&, auto&) {
        dw::log("Rewarded ad loaded");
        s.rewardedRetryAttempt = 0;
    });
    h.loadFailed = on(this, [](HomeScreen& s, auto&, const ErrorInfo& e) {
        // Uses its own counter, so failing interstitials do not lengthen the wait for rewarded
        // videos.
        s.retryLater(s.rewardedRetryAttempt, "Rewarded ad failed to load with error code: ", int(e.code),
                     "LoadRewardedAd");
    });
    h.displayFailed = on(this, [](HomeScreen& s, auto&, const ErrorInfo& e, auto&) {
        dw::log(withCode("Rewarded ad failed to display with error code: ", e));
        s.LoadRewardedAd();
    });
    h.displayed = say(this, "Rewarded ad displayed");
    h.clicked = say(this, "Rewarded ad clicked");
    h.hidden = on(this, [](HomeScreen& s, auto&, auto&) {
        dw::log("Rewarded ad dismissed");
        // Closing the video only loads the next one. The reward hangs on rewardReceived alone, so
        // a video closed without that event gives nothing.
        s.LoadRewardedAd();
    });
    h.rewardReceived = on(this, [](HomeScreen&, auto&, auto&, auto&) {
        // The SDK's reward label and amount mean nothing here: the receiver knows what was asked for.
        dw::log("Rewarded ad received reward");
        // With no receiver alive the reward is dropped, not kept for later.
        if (auto* receiver = WatchVideoBehaviour::inctance()) receiver->giveReward();
    });
    h.revenuePaid = say(this, "Rewarded ad revenue paid");
    addHandlers(Format::Rewarded, h);
    LoadRewardedAd();
}

// Not started: no rewarded interstitial unit is configured.
void HomeScreen::InitializeRewardedInterstitialAds() {
    Handlers h;
    h.loaded = on(this, [](HomeScreen& s, auto&, auto&) {
        dw::log("Rewarded interstitial ad loaded");
        s.rewardedInterstitialRetryAttempt = 0;
    });
    h.loadFailed = on(this, [](HomeScreen& s, auto&, const ErrorInfo& e) {
        s.retryLater(s.rewardedInterstitialRetryAttempt,
                     "Rewarded interstitial ad failed to load with error code: ", int(e.code),
                     "LoadRewardedInterstitialAd");
    });
    h.displayFailed = on(this, [](HomeScreen& s, auto&, const ErrorInfo& e, auto&) {
        dw::log(withCode("Rewarded interstitial ad failed to display with error code: ", e));
        s.LoadRewardedInterstitialAd();
    });
    h.displayed = say(this, "Rewarded interstitial ad displayed");
    h.clicked = say(this, "Rewarded interstitial ad clicked");
    h.hidden = on(this, [](HomeScreen& s, auto&, auto&) {
        dw::log("Rewarded interstitial ad dismissed");
        s.LoadRewardedInterstitialAd();
    });
    // Unlike the rewarded video, this format only logs the reward and never calls the receiver, so
    // starting it as it stands would grant nothing.
    h.rewardReceived = say(this, "Rewarded interstitial ad received reward");
    h.revenuePaid = say(this, "Rewarded interstitial ad revenue paid");
    addHandlers(Format::RewardedInterstitial, h);
    LoadRewardedInterstitialAd();
}

void HomeScreen::InitializeBannerAds() {
    Handlers h;
    h.loaded = on(this, [](HomeScreen&, auto&, auto&) {
        dw::log("Banner ad loaded");
        // Runs on each successful load, not just the first, so a banner loaded later is shown as
        // well.
        showView(Format::Banner, adsSettings().BannerAdUnitId);
    });
    // Only logged: banners have no retry counter and do not go through retryLater().
    h.loadFailed = on(this, [](HomeScreen&, auto&, const ErrorInfo& e) {
        dw::log(withCode("Banner ad failed to load with error code: ", e));
    });
    h.clicked = say(this, "Banner ad clicked");
    h.revenuePaid = say(this, "Banner ad revenue paid");
    addHandlers(Format::Banner, h);
    // Comes after addHandlers(), so the handlers are in place before the view exists.
    createView(Format::Banner, adsSettings().BannerAdUnitId, bannerPosition);
}

void HomeScreen::InitializeMRecAds() {
    Handlers h;
    h.loaded = say(this, "MRec ad loaded"); // stays hidden until asked for
    h.loadFailed = on(this, [](HomeScreen&, auto&, const ErrorInfo& e) {
        dw::log(withCode("MRec ad failed to load with error code: ", e));
    });
    h.clicked = say(this, "MRec ad clicked");
    h.revenuePaid = say(this, "MRec ad revenue paid");
    addHandlers(Format::MRec, h);
    // Uses the same recBannerPosition that showBg() passes to viewBox(). Changing the position in
    // one place only would part the card from the ad.
    createView(Format::MRec, adsSettings().MRecAdUnitId, recBannerPosition);
}

void HomeScreen::InitializeAppOpenAds() {
    Handlers h;
    h.loaded = say(this, "App Open ad loaded");
    // No timed retry here. The next attempt comes when the app regains focus and
    // ShowAppOpenAdIfReady() finds nothing ready.
    h.loadFailed = on(this, [](HomeScreen&, auto&, const ErrorInfo& e) {
        dw::log(withCode("App Open ad failed to load with error code: ", e));
    });
    h.clicked = say(this, "App Open ad clicked");
    // Loads a replacement straight away, so that the next return to the foreground can find one
    // ready.
    h.hidden = on(this, [](HomeScreen& s, auto&, auto&) { s.LoadAppOpenAd(); });
    addHandlers(Format::AppOpen, h);
    // With no ad ready yet, this call turns into the first load request.
    ShowAppOpenAdIfReady();
}

} // namespace game
