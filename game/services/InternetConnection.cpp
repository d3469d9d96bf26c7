/*
 * Steps the menu through its start-up screens with queued calls, while flags that outlive the
 * component record how far the run has come. On a full start, start sets check and queues
 * checkagain, which leads through menuative to Loadresourceoff, where showstory becomes 1. No step
 * here tests the network: checkagain queues reached unconditionally.
 */
#include "game/services/InternetConnection.h"

#include "platform/core/Log.h"

namespace game {

// The loading screen over the menu stays this long once the menu shows.
constexpr float kLoadingScreenSeconds = 4;

namespace {
using dw::setShown;
void switchOn(const dw::Ref<dw::Component>& c, bool on) {
    if (auto* comp = c.get()) comp->setEnabled(on);
}
} // namespace

void InternetConnection::start() {
    setShown(optimization, false);
    if (loadnotagain == 1) {
        setShown(optimization, true);
        setShown(MenuPanel, false);
        setShown(MainConnectingPanel, false);
        switchOn(companysplesh, false);
        setShown(soundbg, true);
        for (auto& o : activewhenspleshoff) setShown(o, true);
        switchOn(waterscripton, true);
        for (auto& p : IAPPanlePack) setShown(p, false);
        // This branch leaves check alone, so once reached has cleared it, checkagain returns at
        // once and no loading cycle starts.
        invoke("checkagain", 0);
    } else {
        switchOn(companysplesh, false);
        invoke("checkagain", 0);
        invoke("companyoff", 0);
        // checkagain tests this flag, so it must be 1 by the time the queued call runs.
        check = 1;
        flagiap = 0;
        // With three panels this hides 1 and 2 and leaves panel 0 as it was.
        for (size_t i = 0; i < IAPPanlePack.size(); ++i)
            if (int(i) != flagiap) setShown(IAPPanlePack[i], false);
    }
    showstory = 0;
}

void InternetConnection::checkagain() {
    if (check != 1) return;
    invoke("menuative", 0);
    connectingagain();
    invoke("reached", 0);
}

void InternetConnection::connectingagain() {
    showstory = 0;
    setShown(Bars, true);
    setShown(connectingpanel, true);
    setShown(notconnected, false);
    setShown(connectedpanel, false);
}

void InternetConnection::reached() {
    setShown(notconnected, false);
    setShown(connectingpanel, false);
    setShown(connectedpanel, true);
    setShown(Bars, false);
    check = 0;
}

void InternetConnection::notreached() {
    setShown(notconnected, true);
    setShown(connectingpanel, false);
    setShown(connectedpanel, false);
    setShown(Bars, false);
}

void InternetConnection::menuative() {
    // Only the panel is limited to once per run; the wait below is queued on every pass.
    if (load1Time) {
        setShown(MenuPanel, true);
        load1Time = false;
    }
    setShown(MainConnectingPanel, false);
    invoke("Loadresourceoff", kLoadingScreenSeconds);
    cancelInvoke("menuative");
}

void InternetConnection::Loadresourceoff() {
    showstory = 1;
    setShown(MenuPanel, false);
    setShown(soundbg, true);
    setShown(optimization, true);
    cancelInvoke("Loadresourceoff");
}

void InternetConnection::companyoff() {
    switchOn(companysplesh, false);
    // Stays up until menuative hides it.
    setShown(MainConnectingPanel, true);
    dw::log("there");
}

} // namespace game
