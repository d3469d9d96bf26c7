#pragma once
// A fresh app run around the real menu scene: an empty store, no events, the
// device offline unless a test says otherwise, and a wall clock the test moves.
#include "game/scenes/Scenes.h"
#include "game/services/InternetConnection.h"
#include "game/services/WebBundleLoader.h"
#include "game/shared/EventReport.h"
#include "game/shared/Flags.h"
#include "game/state/MainMenu.h"
#include "game/state/RewardTimer.h"
#include "game/state/RoundTripTime.h"
#include "platform/app/AppServices.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Analytics.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing {

// 2026-03-01 12:00:00 UTC, a moment far from any daylight-saving change.
inline Moment clockStart() {
    return Moment(std::chrono::sys_days{std::chrono::year{2026} / 3 / 1}) + std::chrono::hours(12);
}

// The app-wide state one run leaves behind, back to what a fresh start has.
inline void freshAppRun(Moment& clock) {
    dw::Log::setEcho(false);
    dw::Log::clear();
    dw::Prefs::deleteAll();
    dw::Analytics::resetForTests();
    dw::AdNetwork::resetForTests();
    dw::Device::resetForTests();
    dw::Device::setUrlLauncher(std::string());
    dw::Device::setTestNetwork(false);
    dw::Audio::setPaused(false);
    dw::Audio::clearHistory();
    InternetConnection::check = 0;
    InternetConnection::loadnotagain = 0;
    InternetConnection::showstory = 0;
    InternetConnection::load1Time = true;
    flags::gameLaunched = flags::gameLaunchedSent = false;
    analytics::resetForNewRun();
    WebBundleLoader::noAddressSaid = false;
    MainMenu::novideo = 0;
    clock = clockStart();
    RoundTripTime::setClockForTests([&clock] { return clock; });
}

inline long eventCount(const std::string& sdk, const std::string& name) {
    long n = 0;
    for (const auto& e : dw::Analytics::recorded())
        if (e.sdk == sdk && e.name == name) ++n;
    return n;
}

inline long logCount(const std::string& line) {
    long n = 0;
    for (const auto& l : dw::Log::lines())
        if (l == line) ++n;
    return n;
}

class MenuTestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        freshAppRun(clock);
        world = std::make_unique<dw::World>();
        dw::installEngineSystems(*world);
        registerScenes();
    }
    void TearDown() override {
        world.reset();
        RoundTripTime::setClockForTests({});
        registerScenes(); // a test may have stood in for the gameplay scene
    }

    // A new app run within one test (a table of cases, one run each).
    void restart() {
        TearDown();
        SetUp();
    }
    // Opens the menu as the app does and runs its first frame.
    void openMenu() {
        world->loadSceneNow(0);
        frames(1);
    }
    // Frames of 1/60 s; the wall clock moves with them.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock += std::chrono::duration_cast<Ticks>(std::chrono::microseconds(16667));
            world->frame(1.0 / 60.0);
        }
    }
    void seconds(double s) { frames(int(s * 60.0 + 0.5)); }

    dw::GameObject& obj(const std::string& path) {
        dw::GameObject* o = world->find(path);
        if (!o) o = world->findIncludingInactive(path);
        EXPECT_NE(o, nullptr) << "no object " << path;
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    bool shown(const std::string& path) { return obj(path).activeInHierarchy(); }
    std::string text(const std::string& path) {
        auto& o = obj(path);
        auto* l = o.getComponent<dw::Label>();
        if (!l) l = o.getComponentInChildren<dw::Label>(true);
        return l ? l->text : "<no label>";
    }
    dw::Button& button(const std::string& path) { return *obj(path).getComponent<dw::Button>(); }
    // Presses as a player would, then lets a frame run.
    void click(const std::string& path) {
        EXPECT_TRUE(button(path).click()) << path << " could not be pressed";
        frames(1);
    }
    // The gameplay scene, replaced by an empty one: these tests are about leaving the menu.
    void standInForGameplay() {
        dw::World::registerScene(1, "Gameplay", [](dw::World& w) { w.createObject("gameplay stand-in"); });
    }

    Moment clock;
    std::unique_ptr<dw::World> world;
};

} // namespace game::testing
