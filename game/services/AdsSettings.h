#pragma once
// The ads SDK key and the ad unit ids: build settings (CMake cache variables
// DW_ADS_SDK_KEY, DW_ADS_INTERSTITIAL_UNIT, ...), the same for every run of a
// build. The key is secret: nothing writes it to the log, the store or a dump.
#include <string>

namespace game {

struct AdsSettings {
    std::string AdsSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string RewardedInterstitialAdUnitId;
    std::string BannerAdUnitId;
    std::string MRecAdUnitId;
    std::string AppOpenId;
};

const AdsSettings& adsSettings();

} // namespace game
