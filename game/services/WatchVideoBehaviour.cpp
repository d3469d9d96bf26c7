#include "game/services/WatchVideoBehaviour.h"

#include "game/shared/EventReport.h"
#include "game/shared/Keys.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"

namespace game {

using dw::setShown;

void WatchVideoBehaviour::update() {
    if (novideo != 1) return;
    setShown(novideoob, true);
    setShown(notifypanel, true);
    // Once: a call a frame would pile up while the clock stands still.
    if (!isInvoking("off")) invoke("off", kNoticeSeconds);
}

void WatchVideoBehaviour::WatchVideo(const std::string& video) {
    videoName = video;
    if (!dw::Device::networkReachable()) {
        setShown(internetnot, true);
        setShown(notifypanel, true);
        invoke("off", kNoticeSeconds);
        return;
    }
    // No video loaded yet (a load failed, or the last one was just watched):
    // say so rather than leave the button dead.
    if (!ads::rewardedVideoReady()) {
        novideo = 1;
        return;
    }
    ads::ShowAd(2);
}

void WatchVideoBehaviour::giveReward() {
    // The receiver that counts is the active one; the menu's is hidden, so the menu pays shells.
    auto* active = dw::Objects::findComponent<WatchVideoBehaviour>();
    if (!active) {
        keys::Shells.add(kShellsWithoutReceiver);
        return;
    }
    for (const auto& r : kVideoRewards) {
        if (active->videoName != r.name) continue;
        r.counter.add(1);
        if (!r.event.empty()) analytics::send(r.event);
        return;
    }
}

void WatchVideoBehaviour::off() {
    setShown(novideoob, false);
    setShown(internetnot, false);
    setShown(notifypanel, false);
    novideo = 0;
}

} // namespace game
