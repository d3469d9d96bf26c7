/*
 * Runs the menu's buttons and readouts over values kept in the preference store. awake fills the
 * store on a first run and decides whether continue is offered, start resets what an earlier scene
 * may have left, and update refreshes the labels and reacts to novideo. Starting and continuing a
 * game both end in loadscenecon, called three seconds later so that the ad step can run meanwhile.
 * The timed steps are routines, and off() closes the notices that refuse() and update() open.
 */
#include "game/state/MainMenu.h"

#include "game/shared/EventReport.h"
#include "game/shared/Keys.h"
#include "game/shared/Links.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/services/Analytics.h"
#include "platform/store/Prefs.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

namespace {
using dw::setShown;
void setLabel(const dw::Ref<dw::Label>& l, std::string text) {
    if (auto* label = l.get()) label->text = std::move(text);
}

// What one watched video pays, by the reward name of the watch-video button.
struct VideoReward {
    std::string_view name;
    Key<int> counter;
};
// The names are matched as text against rewardName(), and some differ from the counter they pay:
// "firstaid" raises medic and "water" raises bottle.
constexpr VideoReward kVideoRewards[] = {
    {"wood", keys::wood},    {"grass", keys::grass},  {"metal", keys::metal},  {"firstaid", keys::medic},
    {"water", keys::bottle}, {"food", keys::food},    {"crate", keys::crates}, {"barrel", keys::barrels},
    {"plank", keys::plank},  {"leave", keys::leaves}, {"bush", keys::bush},    {"oil", keys::oil},
    {"cloth", keys::cloth},
};
} // namespace

void MainMenu::awake() {
    // The first run of the app (and the first after a new game).
    if (keys::init.get() == 0) {
        keys::init.set(1);
        keys::sound.set(1);
    }
    if (auto* b = continuebtn.get()) b->gameObject().setActive(keys::gameplayed.has());
    // Later visits stop here, so the saved health, hunger and thirst are not refilled each time
    // the menu opens.
    if (keys::StartGameMain.get() == 1) return;
    setShown(languagescreen, true);
    keys::health.set(1.0f);
    keys::hunger.set(1.0f);
    keys::thirst.set(1.0f);
    keys::StartGameMain.set(1);
}

void MainMenu::start() {
    // The switch and the pause agree whenever the menu opens: a new game wipes
    // "sound" back to on while the pause set before it would still hold.
    dw::Audio::setPaused(keys::sound.get() == 0);
    dw::Time::setTimeScale(1);
    // The desktop window is landscape already; phones lock to landscape-left.
    setShown(earsegamedata, false);
    setShown(loadingscreen, false);
    setShown(quitPanel, false);
    dw::DesignAnalytics::initialize();
}

void MainMenu::update() {
    if (novideo == 1) {
        setShown(novideoob, true);
        // novideo stays 1 over many frames until off() clears it; the flag lets only the first of
        // them start the routine.
        if (!closingNoVideo_) {
            closingNoVideo_ = true;
            startRoutine(off());
        }
    }
    setLabel(Shellsbar, std::to_string(keys::Shells.get()));
    setLabel(Shellsbar2, std::to_string(keys::Shells.get()));
    // The label counts from 1, so 0 in Quests shows as 1; the saturating add keeps the largest int
    // from overflowing.
    setLabel(raftlevel, std::to_string(dw::saturatingAdd(keys::Quests.get(), 1)));
    if (dw::Input::keyDown("j")) {
        dw::log("adsssssssssss");
        ShowAd(ad);
    }
}

dw::Routine MainMenu::off() {
    co_await dw::waitSeconds(2);
    setShown(notenoughobjects, false);
    setShown(novideoob, false);
    novideo = 0;
    closingNoVideo_ = false;
}

void MainMenu::startgame() {
    if (keys::gameplayed.has()) {
        // A game exists: erasing it is the player's call (earsegamedata's confirm is newgame).
        setShown(earsegamedata, true);
        return;
    }
    setShown(loadingscreen, true);
    // The routine waits one second before it asks for the ad, so the load at three seconds comes
    // about two seconds after that.
    startRoutine(interstitial());
    invoke("loadscenecon", 3);
}

void MainMenu::newgame() {
    // deleteAll empties the store, so the values that outlive a new game are copied out first and
    // written back last, over anything set in between.
    std::array<int, keys::keptByNewGame.size()> kept{};
    for (std::size_t i = 0; i < kept.size(); ++i) kept[i] = keys::keptByNewGame[i].get();
    dw::Prefs::deleteAll();
    if (auto* b = continuebtn.get()) b->gameObject().setActive(false);
    setShown(earsegamedata, false);
    // StartGame at 1 makes Story skip its pages, and StartReward at 2 makes the reward panel count
    // down instead of offering its first reward at once.
    keys::StartGame.set(1);
    keys::StartReward.set(2);
    keys::health.set(1.0f);
    keys::hunger.set(1.0f);
    keys::thirst.set(1.0f);
    for (std::size_t i = 0; i < kept.size(); ++i) keys::keptByNewGame[i].set(kept[i]);
}

void MainMenu::continuegame() {
    startRoutine(interstitial());
    invoke("loadscenecon", 3);
}

dw::Routine MainMenu::interstitial() {
    if (!dw::Device::networkReachable()) co_return;
    setShown(AdmightAppear, true);
    co_await dw::waitSeconds(1);
    setShown(AdmightAppear, false);
    ads::ShowAd(0);
}

void MainMenu::loadscenecon() {
    analytics::send("GameplayLaunched");
    dw::Scenes::load(1);
}

void MainMenu::loadscenestart() {
    analytics::send("Gameplay Launched");
    dw::Scenes::load(1);
}

void MainMenu::quitgame() { startRoutine(quit(true)); }

dw::Routine MainMenu::quit(bool withRecBanner) {
    // Offline the quit question opens at once; online it follows the one-second ad notice and is
    // shown before the ad is asked for.
    if (!dw::Device::networkReachable()) {
        setShown(quitPanel, true);
        co_return;
    }
    setShown(AdmightAppear, true);
    co_await dw::waitSeconds(1);
    setShown(AdmightAppear, false);
    setShown(quitPanel, true);
    ads::ShowAd(0);
    if (withRecBanner) ads::ShowRecBanner();
}

void MainMenu::yes() { dw::World::current().requestQuit(); }

void MainMenu::no() {
    setShown(quitPanel, false);
    ads::HideRecBanner();
}

void MainMenu::refuse() {
    setShown(notenoughobjects, true);
    dw::Device::vibrate();
    startRoutine(off());
}

// A pack needs one shell more than its price.
void MainMenu::Purchasesurvival() {
    int shells = keys::Shells.get();
    // With 50 shells the pack is refused; with 51 it is sold and 1 shell is left.
    if (shells <= 50) return refuse();
    keys::Shells.set(shells - 50);
    keys::medic.add(2);
    keys::food.add(2);
    keys::bottle.add(2);
    btnsoundeffect();
}

void MainMenu::Purchasebasic() {
    int shells = keys::Shells.get();
    if (shells <= 100) return refuse();
    keys::Shells.set(shells - 100);
    keys::leaves.add(10);
    keys::bush.add(10);
    keys::wood.add(5);
    keys::grass.add(5);
    keys::metal.add(2);
    keys::crates.add(5);
    keys::cloth.add(2);
    btnsoundeffect();
}

void MainMenu::watchvideo() {
    if (dw::Device::networkReachable()) {
        if (ads::rewardedVideoReady())
            ads::ShowAd(2);
        else
            novideo = 1; // the notice, rather than a button that does nothing
    }
    btnsoundeffect();
}

void MainMenu::giveReward() {
    auto* receiver = dw::Objects::findComponent<RewardVideoLink>();
    // Without a link component there is no reward name to look up, so the video pays 5 shells.
    // With one, a name missing from the table pays nothing.
    if (!receiver) {
        keys::Shells.add(5);
        return;
    }
    for (const auto& r : kVideoRewards)
        if (receiver->rewardName() == r.name) {
            r.counter.add(1);
            return;
        }
}

// The ads:: prefix matters: a bare ShowAd here would find this member and call itself without end.
void MainMenu::ShowAd(int type) { ads::ShowAd(type); }

void MainMenu::btnsoundeffect() {
    if (!btnsound) return;
    auto* source = gameObject().getComponent<dw::AudioSource>();
    if (!source) source = &gameObject().addComponent<dw::AudioSource>();
    source->playOneShot(btnsound);
}

} // namespace game
