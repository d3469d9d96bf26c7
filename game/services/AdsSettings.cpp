/*
 * Fills the ad settings once, on first use, from build macros listed in the struct's field order.
 */
#include "game/services/AdsSettings.h"

namespace game {

const AdsSettings& adsSettings() {
    static const AdsSettings s{
        DW_ADS_SDK_KEY,     DW_ADS_INTERSTITIAL_UNIT, DW_ADS_REWARDED_UNIT, DW_ADS_REWARDED_INTERSTITIAL_UNIT,
        DW_ADS_BANNER_UNIT, DW_ADS_MREC_UNIT,         DW_ADS_APP_OPEN_UNIT,
    };
    return s;
}

} // namespace game
