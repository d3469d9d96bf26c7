// The ad component: start-up, the show and load operations and the medium
// rectangle. The SDK's events and their log lines: HomeScreenHandlers.cpp.
#include "game/services/HomeScreen.h"

#include "game/services/AdsSettings.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIRect.h"

#include <algorithm>
#include <cmath>

namespace game {

using dw::AdNetwork::Format;

// Runs the ads SDK from a single component that outlives scene changes. awake() decides which copy
// stays, start() registers the ready handler and then initializes the SDK, and that handler sets
// up the ad formats. Show requests for full-screen ads check readiness first, and only the
// app-open one asks for a load when nothing is ready. The medium rectangle is switched together
// with its background card. A copy marked duplicate_ must stay idle, so start() and onFocus() test
// that flag before anything else.
void HomeScreen::awake() {
    if (instances::HomeScreen && instances::HomeScreen.get() != this) {
        // The menu loaded again: the first one lives on.
        duplicate_ = true;
        dw::World::current().destroy(*this);
        return;
    }
    instances::HomeScreen = this;
    gameObject().dontDestroyOnLoad();
    // Without a template recBannerBg stays empty, and showBg() then does nothing.
    if (auto* tmpl = recBannerCanvas.get()) {
        dw::GameObject& copy = dw::Objects::instantiate(*tmpl);
        copy.setActive(true);
        // The canvas copy is an object of its own, so it has to be kept across scene loads
        // separately.
        copy.dontDestroyOnLoad();
        recBannerBg = copy.getComponentInChildren<dw::Image>(true);
    }
    showBg(false);
}

void HomeScreen::start() {
    if (duplicate_) return;
    dw::Ref<HomeScreen> self(this);
    // Registered before initialize() so the event can't be missed. The handler goes through a Ref
    // because the component may be gone when it fires.
    dw::AdNetwork::addInitializedHandler([self] {
        if (auto* h = self.get()) h->onSdkInitialized();
    });
    dw::AdNetwork::setSdkKey(adsSettings().AdsSdkKey);
    dw::AdNetwork::initialize();
}

void HomeScreen::onSdkInitialized() {
    dw::log("Ads SDK initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeMRecAds();
    InitializeAppOpenAds();
}

// Acts only on regaining focus, and only once the SDK is up; an earlier return to the app shows
// nothing.
void HomeScreen::onFocus(bool focused) {
    if (duplicate_ || !focused || !dw::AdNetwork::isInitialized()) return;
    ShowAppOpenAdIfReady();
}

void HomeScreen::ShowAd(int adType) {
    switch (adType) {
    case 0:
        ShowInterstitial();
        break;
    case 2:
        ShowRewardedAd();
        break;
    case 3:
        ToggleMRecVisibility();
        break;
    default:
        break;
    }
}

namespace {
// An ad that isn't ready is skipped silently, and no load is requested here.
void showIfReady(Format f, const std::string& unit) {
    if (dw::AdNetwork::isReady(f, unit)) dw::AdNetwork::showAd(f, unit);
}
} // namespace

void HomeScreen::ShowInterstitial() { showIfReady(Format::Interstitial, adsSettings().InterstitialAdUnitId); }
void HomeScreen::ShowRewardedAd() { showIfReady(Format::Rewarded, adsSettings().RewardedAdUnitId); }
bool HomeScreen::rewardedVideoReady() const {
    return dw::AdNetwork::isReady(Format::Rewarded, adsSettings().RewardedAdUnitId);
}
void HomeScreen::ShowRewardedInterstitialAd() {
    showIfReady(Format::RewardedInterstitial, adsSettings().RewardedInterstitialAdUnitId);
}

void HomeScreen::showBg(bool on) {
    auto* bg = recBannerBg.get();
    if (!bg) return;
    // The card frames the MRec wherever the SDK puts it, on any screen shape.
    if (auto* r = bg->gameObject().getComponent<dw::UIRect>(); r && on) {
        const dw::Vec2 canvas = dw::UI::system().canvasSize();
        const auto box = dw::AdNetwork::viewBox(Format::MRec, recBannerPosition, canvas);
        const float margin = kMRecMargin * dw::AdNetwork::devicePoint(canvas);
        // The margin is added on both sides. If a device point is 2 canvas units, it is 10 * 2 =
        // 20, so a 600 by 500 box gets a 640 by 540 card whose corner lies 20 less in x and y.
        r->anchored(dw::Anchor::TopLeft, {box.x - margin, box.y - margin}, {box.w + 2 * margin, box.h + 2 * margin});
    }
    bg->gameObject().setActive(on);
}

void HomeScreen::ShowRecBanner() {
    showBg(true);
    dw::AdNetwork::showView(Format::MRec, adsSettings().MRecAdUnitId);
}

void HomeScreen::HideRecBanner() {
    showBg(false);
    dw::AdNetwork::hideView(Format::MRec, adsSettings().MRecAdUnitId);
}

// Goes by isMRecShowing alone, which ShowRecBanner() and HideRecBanner() leave unchanged.
void HomeScreen::ToggleMRecVisibility() {
    if (isMRecShowing) {
        showBg(false);
        dw::AdNetwork::hideView(Format::MRec, adsSettings().MRecAdUnitId);
    } else {
        showBg(true);
        dw::AdNetwork::showView(Format::MRec, adsSettings().MRecAdUnitId);
    }
    isMRecShowing = !isMRecShowing;
}

void HomeScreen::LoadInterstitial() { dw::AdNetwork::loadAd(Format::Interstitial, adsSettings().InterstitialAdUnitId); }
void HomeScreen::LoadRewardedAd() { dw::AdNetwork::loadAd(Format::Rewarded, adsSettings().RewardedAdUnitId); }
void HomeScreen::LoadRewardedInterstitialAd() {
    dw::AdNetwork::loadAd(Format::RewardedInterstitial, adsSettings().RewardedInterstitialAdUnitId);
}
void HomeScreen::LoadAppOpenAd() { dw::AdNetwork::loadAd(Format::AppOpen, adsSettings().AppOpenId); }

// When no ad is ready this asks for one instead, so that a later return to the app can show it.
void HomeScreen::ShowAppOpenAdIfReady() {
    const std::string& unit = adsSettings().AppOpenId;
    if (dw::AdNetwork::isReady(Format::AppOpen, unit))
        dw::AdNetwork::showAd(Format::AppOpen, unit);
    else
        LoadAppOpenAd();
}

// Counts the failure before working out the delay: the first gives 2^1 = 2 s, the sixth 2^6 = 64
// s, and later ones stay at 64 because min() caps the exponent while the counter goes on.
void HomeScreen::retryLater(int& attempt, const char* line, int errorCode, const char* loadOperation) {
    ++attempt;
    const double retryDelay = std::pow(2.0, std::min(kMaxRetryExponent, attempt));
    dw::log(std::string(line) + std::string(dw::AdNetwork::errorName(dw::AdNetwork::ErrorCode(errorCode))));
    // The load is called by name, so loadOperation must match an operation listed in
    // DW_OPERATIONS.
    invoke(loadOperation, float(retryDelay));
}

} // namespace game
