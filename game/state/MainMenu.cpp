#include "game/state/MainMenu.h"

#include "game/shared/EventReport.h"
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

#include <string_view>

namespace game {

namespace {
using dw::setShown;
void setLabel(const dw::Ref<dw::Label>& l, std::string text) {
    if (auto* label = l.get()) label->text = std::move(text);
}
void addTo(std::string_view key, int amount) { dw::Prefs::addInt(key, amount); }

// What one watched video pays, by the reward name of the watch-video button.
struct VideoReward {
    std::string_view name;
    std::string_view counter;
};
constexpr VideoReward kVideoRewards[] = {
    {"wood", "wood"}, {"grass", "grass"},  {"metal", "metal"},    {"firstaid", "medic"}, {"water", "bottle"},
    {"food", "food"}, {"crate", "crates"}, {"barrel", "barrels"}, {"plank", "plank"},    {"leave", "leaves"},
    {"bush", "bush"}, {"oil", "oil"},      {"cloth", "cloth"},
};
} // namespace

void MainMenu::awake() {
    // The first run of the app (and the first after a new game).
    if (dw::Prefs::getInt("init") == 0) {
        dw::Prefs::setInt("init", 1);
        dw::Prefs::setInt("sound", 1);
    }
    if (auto* b = continuebtn.get()) b->gameObject().setActive(dw::Prefs::hasKey("gameplayed"));
    if (dw::Prefs::getInt("StartGameMain") == 1) return;
    setShown(languagescreen, true);
    dw::Prefs::setFloat("health", 1.0f);
    dw::Prefs::setFloat("hunger", 1.0f);
    dw::Prefs::setFloat("thirst", 1.0f);
    dw::Prefs::setInt("StartGameMain", 1);
}

void MainMenu::start() {
    // The switch and the pause agree whenever the menu opens: a new game wipes
    // "sound" back to on while the pause set before it would still hold.
    dw::Audio::setPaused(dw::Prefs::getInt("sound", 1) == 0);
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
        if (!closingNoVideo_) {
            closingNoVideo_ = true;
            startRoutine(off());
        }
    }
    setLabel(Shellsbar, std::to_string(dw::Prefs::getInt("Shells")));
    setLabel(Shellsbar2, std::to_string(dw::Prefs::getInt("Shells")));
    setLabel(raftlevel, std::to_string(dw::saturatingAdd(dw::Prefs::getInt("Quests"), 1)));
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
    if (dw::Prefs::hasKey("gameplayed")) {
        // A game exists: erasing it is the player's call (earsegamedata's confirm is newgame).
        setShown(earsegamedata, true);
        return;
    }
    setShown(loadingscreen, true);
    startRoutine(interstitial());
    invoke("loadscenecon", 3);
}

void MainMenu::newgame() {
    int language = dw::Prefs::getInt("Language");
    int shells = dw::Prefs::getInt("Shells");
    dw::Prefs::deleteAll();
    if (auto* b = continuebtn.get()) b->gameObject().setActive(false);
    setShown(earsegamedata, false);
    dw::Prefs::setInt("StartGame", 1);
    dw::Prefs::setInt("StartReward", 2);
    dw::Prefs::setInt("Language", language);
    dw::Prefs::setFloat("health", 1.0f);
    dw::Prefs::setFloat("hunger", 1.0f);
    dw::Prefs::setFloat("thirst", 1.0f);
    dw::Prefs::setInt("Shells", shells);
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
    int shells = dw::Prefs::getInt("Shells");
    if (shells <= 50) return refuse();
    dw::Prefs::setInt("Shells", shells - 50);
    addTo("medic", 2);
    addTo("food", 2);
    addTo("bottle", 2);
    btnsoundeffect();
}

void MainMenu::Purchasebasic() {
    int shells = dw::Prefs::getInt("Shells");
    if (shells <= 100) return refuse();
    dw::Prefs::setInt("Shells", shells - 100);
    addTo("leaves", 10);
    addTo("bush", 10);
    addTo("wood", 5);
    addTo("grass", 5);
    addTo("metal", 2);
    addTo("crates", 5);
    addTo("cloth", 2);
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
    if (!receiver) {
        addTo("Shells", 5);
        return;
    }
    for (const auto& r : kVideoRewards)
        if (receiver->rewardName() == r.name) {
            addTo(r.counter, 1);
            return;
        }
}

void MainMenu::ShowAd(int type) { ads::ShowAd(type); }

void MainMenu::btnsoundeffect() {
    if (!btnsound) return;
    auto* source = gameObject().getComponent<dw::AudioSource>();
    if (!source) source = &gameObject().addComponent<dw::AudioSource>();
    source->playOneShot(btnsound);
}

} // namespace game
