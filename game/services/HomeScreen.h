#pragma once
// The ad component: the one door to the ads SDK. It lives in the menu scene,
// persists across scene loads and exists once per app run (a second one, made
// when the menu loads again, removes itself at once). It starts the SDK, keeps
// an interstitial and a rewarded video loaded (reloading after every use, and
// after a failed load waiting 2, 4, 8 ... 64 s), shows the banner whenever one
// loads, shows and hides the medium rectangle on request over its background
// image, and shows an app-open ad when the app comes back to the foreground.
// Every caller reaches it through `instance` and skips the ad while there is none:
//
//     game::ads::ShowAd(0);
#include "game/shared/Instances.h"
#include "game/shared/Links.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

class HomeScreen : public dw::Component, public AdsLink {
    DW_OPERATIONS(HomeScreen, DW_OP(ShowAd), DW_OP(ShowInterstitial), DW_OP(ShowRewardedAd),
                  DW_OP(ShowRewardedInterstitialAd), DW_OP(ShowRecBanner), DW_OP(HideRecBanner),
                  DW_OP(ToggleMRecVisibility), DW_OP(LoadInterstitial), DW_OP(LoadRewardedAd),
                  DW_OP(LoadRewardedInterstitialAd), DW_OP(ShowAppOpenAdIfReady))
public:
    static HomeScreen* instance() { return instances::as<HomeScreen>(instances::HomeScreen); }

    // The failure n in a row waits 2^min(n, 6) s before the next load.
    static constexpr int kMaxRetryExponent = 6;
    // The background card's rim around the MRec, in device points.
    static constexpr float kMRecMargin = 10;

    int bannerPosition = 0;                  // the SDK's screen-position code
    int recBannerPosition = 0;               // the same, for the medium rectangle
    dw::Ref<dw::GameObject> recBannerCanvas; // template: a canvas with the MRec's background image
    dw::Ref<dw::Image> recBannerBg;          // that image, in the copy made at creation
    bool isMRecShowing = false;              // what the toggle last did, nothing else
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;

    void awake() override;
    void start() override;
    void onFocus(bool focused) override;

    // 0 interstitial, 2 rewarded video, 3 toggles the medium rectangle; any
    // other value does nothing.
    void ShowAd(int adType) override;
    void ShowInterstitial();
    void ShowRewardedAd();
    void ShowRewardedInterstitialAd();
    void ShowRecBanner() override;
    void HideRecBanner() override;
    bool rewardedVideoReady() const override;
    void ToggleMRecVisibility();
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadRewardedInterstitialAd();
    void ShowAppOpenAdIfReady();

private:
    void onSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeRewardedInterstitialAds();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void InitializeAppOpenAds();
    void LoadAppOpenAd();
    void showBg(bool on);
    // One more failed load of a retried format: its counter, the delay, the line, the timed call.
    void retryLater(int& attempt, const char* line, int errorCode, const char* loadOperation);

    bool duplicate_ = false;
};

} // namespace game
