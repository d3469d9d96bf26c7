// Pause, resume, back to the menu, next and restart. Online, the pause menu
// comes after a second of the ad notice, with an interstitial and the medium
// rectangle; offline it comes at once. The clock stops through `nativecall`.
#include "game/inventory/MenuInventory.h"
#include "game/shared/Flags.h"
#include "game/shared/Keys.h"
#include "game/shared/Links.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"

namespace game {

namespace {

void hideRecBanner() { ads::HideRecBanner(); }

} // namespace

// A new run starts full. The bars are filled too: the vitals copy their bars
// into the store every frame and would write the old values back before the
// scene reloads.
void MenuInventory::refillVitals() {
    keys::health.set(1.0f);
    keys::hunger.set(1.0f);
    keys::thirst.set(1.0f);
    if (VitalsLink* v = vitalsLink())
        for (auto bar : {VitalsLink::Bar::Health, VitalsLink::Bar::Hunger, VitalsLink::Bar::Thirst})
            v->setBar(bar, 1.0f);
}

void MenuInventory::Pausebutton() { startRoutine(pauseRoutine(true)); }

dw::Routine MenuInventory::pauseRoutine(bool recBanner) {
    if (dw::Device::networkReachable()) {
        dw::setShown(mainCanvas, false);
        dw::setShown(AdmightAppear, true);
        co_await dw::waitSeconds(1);
        dw::setShown(mainCanvas, true);
        dw::setShown(AdmightAppear, false);
        dw::setShown(pausePanel, true);
        {
            ads::ShowAd(0);
            if (recBanner) ads::ShowRecBanner();
        }
    } else {
        dw::setShown(pausePanel, true);
    }
}

void MenuInventory::nativecall() { dw::Time::setTimeScale(0); }

void MenuInventory::resumebutton() {
    dw::Time::setTimeScale(1);
    play(btnsound);
    hideRecBanner();
}

void MenuInventory::Menubutton() {
    no = 1;
    dw::Time::setTimeScale(1);
    dw::setShown(LoadingMenu, true);
    // Three seconds of real time: the way out must not hang on the clock, which
    // a failure's pending stop (or an ad) may halt again meanwhile.
    stopRoutine(menuWait_);
    menuWait_ = startRoutine(menuAfter(3));
    hideRecBanner();
    dw::log("ooooo");
}

dw::Routine MenuInventory::menuAfter(double realSeconds) {
    co_await dw::waitRealSeconds(realSeconds);
    menu();
}

void MenuInventory::menu() { dw::Scenes::load(0); }

void MenuInventory::menuwasted() {
    dw::Time::setTimeScale(1);
    // The menu opens the quick way from now on: no splash, no connection check.
    flags::loadnotagain = 1;
    dw::Scenes::load(0);
}

void MenuInventory::Nextbutton() {
    dw::Time::setTimeScale(1);
    play(btnsound);
    refillVitals();
}

void MenuInventory::Restart() {
    refillVitals();
    hideRecBanner();
    dw::Scenes::reloadActive();
    play(btnsound);
}

} // namespace game
