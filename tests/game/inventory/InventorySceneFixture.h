/*
 * Gives the tests a world to load, step and read back. Set-up puts the engine and the shared flags
 * into a known state, then load() stores the quest and counters in dw::Prefs before it builds the
 * scene. From there a test calls an operation on inv() or clicks a button, advances time with
 * frame() or seconds(), and reads labels, stored counters, events and log lines. inv() and
 * vitals() dereference single instances, so they need a scene that has created them.
 */
#pragma once
// The real gameplay scene for the inventory's tests, with the debris spawner
// and the quest ladder switched off so only the inventory changes counters.
#include "game/collect/InstantiateHook.h"
#include "game/inventory/MenuInventory.h"
#include "game/scenes/Scenes.h"
#include "game/services/InternetConnection.h"
#include "game/survival/PlayerHealth.h"
#include "platform/app/AppServices.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/services/Analytics.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/game/EngineReset.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace inventorytest {

class InventoryScene : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetEngine();
        dw::Audio::clearHistory();
        // These are static members that outlive a test, so each test sets them anew.
        game::InstantiateHook::Fire = false;
        game::InstantiateHook::findoff = false;
        game::PlayerHealth::grounded = true;
        game::InternetConnection::loadnotagain = 0;
        for (const char* k : {"health", "hunger", "thirst"}) dw::Prefs::setFloat(k, 1.0f);
        dw::installEngineSystems(world);
        world.setTimeScale(1);
        game::registerScenes();
    }
    void TearDown() override { dw::Device::resetForTests(); }

    // The scene at that quest after its first frame, with only our parts running.
    void load(int quest, const std::map<std::string, int>& keys = {}) {
        // Stored before the scene is built, so parts that read them while starting see the right
        // values.
        dw::Prefs::setInt("Quests", quest);
        set(keys);
        world.loadSceneNow(1);
        // Has to follow the load, since the components must exist to be disabled, and to precede
        // the first frame, so that they do no work in it.
        for (const char* c : {"objectspawn", "QuestManager", "DestroyClones"}) quiet(c);
        frame();
    }
    // Reaches only the objects present at the time of the call.
    void quiet(const char* className) {
        for (const auto& o : world.objects())
            if (dw::Component* c = o->getComponentByName(className)) c->setEnabled(false);
    }
    static void set(const std::map<std::string, int>& keys) {
        for (const auto& [k, v] : keys) dw::Prefs::setInt(k, v);
    }
    void frame() { world.frame(1.0 / 60); }
    void seconds(double s) {
        // Adding a half rounds to the nearest frame: 2.1 seconds come to 126 frames, even if the
        // product falls just under the whole number.
        for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) frame();
    }

    game::MenuInventory& inv() { return *game::MenuInventory::incetance(); }
    game::PlayerHealth& vitals() { return *game::PlayerHealth::Instance(); }
    // Finds inactive objects too, so a test can look at a hidden panel or switch it on.
    dw::GameObject& obj(const std::string& path) {
        dw::GameObject* o = world.findIncludingInactive(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    bool shown(const std::string& path) { return obj(path).activeInHierarchy(); }
    dw::Button& button(const std::string& path) { return *obj(path).getComponent<dw::Button>(); }
    bool click(const std::string& path) { return button(path).click(); }
    std::string text(const std::string& path) { return obj(path).getComponent<dw::Label>()->text; }

    // The events since the mark, as "sdk:name".
    void markEvents() { eventMark = dw::Analytics::recorded().size(); }
    // The recorded list is not cleared between cases, so the mark is what separates one case's
    // events from those before it.
    std::vector<std::string> eventsSinceMark() {
        std::vector<std::string> out;
        auto all = dw::Analytics::recorded();
        for (size_t i = eventMark; i < all.size(); ++i) out.push_back(all[i].sdk + ":" + all[i].name);
        return out;
    }
    // Counts whole-line matches only: "converted" does not count a line that merely starts with
    // it.
    long logged(const std::string& line) {
        long n = 0;
        for (const auto& l : dw::Log::lines())
            if (l == line) ++n;
        return n;
    }

    dw::World world;
    size_t eventMark = 0;
};

// A phone's screen shape, for the tests that lay the scene out at several.
struct Shape {
    const char* what;
    int w, h;
};

} // namespace inventorytest
