#pragma once
// The real gameplay scene, loaded into a fresh World with the engine's systems,
// for tests that drive it frame by frame.
#include "game/collect/InstantiateHook.h"
#include "game/scenes/Scenes.h"
#include "game/sea/objectspawn.h"
#include "platform/app/AppServices.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"

#include <gtest/gtest.h>
#include <string>

namespace seatest {

class SeaScene : public ::testing::Test {
protected:
    void SetUp() override {
        dw::Log::setEcho(false);
        dw::Log::clear();
        dw::Prefs::deleteAll();
        dw::Audio::clearHistory();
        dw::Random::seed(7);
        game::InstantiateHook::Fire = false;
        game::InstantiateHook::findoff = false;
        // What the menu leaves behind on a first run.
        dw::Prefs::setFloat("health", 1);
        dw::Prefs::setFloat("hunger", 1);
        dw::Prefs::setFloat("thirst", 1);
        dw::installEngineSystems(world);
        game::registerScenes();
    }

    // Builds the scene at that quest index; its start runs on the first frame.
    void build(int quest) {
        dw::Prefs::setInt("Quests", quest);
        world.loadSceneNow(1);
    }
    void load(int quest) {
        build(quest);
        world.frame(1.0 / 60);
    }
    // Switches off a component of another part of the scene, when the scene has
    // it, so a test of ours sees only what it sets up (the vitals, for one,
    // write "hunger" and "thirst" back every frame).
    void quiet(const char* className) {
        for (const auto& o : world.objects())
            if (dw::Component* c = o->getComponentByName(className)) c->setEnabled(false);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
    }
    void seconds(double s) { frames(int(s * 60 + 0.5)); }

    dw::GameObject& obj(const std::string& path) {
        dw::GameObject* o = world.findIncludingInactive(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    int countTag(const char* tag) { return int(world.findAllWithTag(tag).size()); }
    game::objectspawn& spawner() { return *world.findComponent<game::objectspawn>(); }

    dw::World world;
};

} // namespace seatest
