/*
 * Builds a small scene around one PlayerHealth and gives tests the means to run it and read the
 * results. SetUp clears the state that outlives a World, then start() writes the saved values,
 * creates and wires the objects and runs one frame. Tests then advance time with frame or play and
 * look at bars, visibility and recorded events. Call start() before using root, vitals or
 * controller, which are null until then.
 */
#pragma once
// The vitals on their own: one PlayerHealth on a player, with the bars,
// warnings, hints, help and failure screens it drives, in a fresh World.
#include "game/collect/InstantiateHook.h"
#include "game/shared/Flags.h"
#include "game/shared/Instances.h"
#include "game/survival/PlayerHealth.h"
#include "platform/app/AppServices.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/input/FirstPersonController.h"
#include "platform/physics/Physics.h"
#include "platform/services/Analytics.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/game/EngineReset.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace vitalstest {

// The flags and instances live outside the World, so a new World for each test does not clear
// them.
inline void resetVitalsStatics() {
    game::flags::resetForNewRun();
    game::instances::resetForNewRun();
}

class Vitals : public ::testing::Test {
protected:
    // The engine is reset before the systems are installed into the new world, and the clock is
    // set running in case an earlier test stopped it.
    void SetUp() override {
        gametest::resetEngine();
        resetVitalsStatics();
        dw::installEngineSystems(world);
        world.setTimeScale(1);
    }
    // Undoes device settings made by a test, such as the processor name set in the water tests, so
    // they do not reach the next one.
    void TearDown() override { dw::Device::resetForTests(); }

    // Without a parent the object goes under root. Before start() root is still null, so an object
    // made that early does not belong to the scene object.
    dw::GameObject& make(const std::string& name, dw::GameObject* parent = nullptr) {
        return world.createObject(name, parent ? parent : root);
    }
    dw::Image& bar(const std::string& name) { return make(name).addComponent<dw::Image>(); }
    dw::Label& label(const std::string& name) { return make(name).addComponent<dw::Label>(); }

    // The vitals of a scene started with these keys (the three vitals full
    // unless given), after their first frame.
    game::PlayerHealth& start(const std::map<std::string, float>& floats = {},
                              const std::map<std::string, int>& ints = {}) {
        // The full values go in first so that the given ones win: start({{"thirst", 0.19f}})
        // leaves health and hunger at 1.
        for (const char* k : {"health", "hunger", "thirst"}) dw::Prefs::setFloat(k, 1.0f);
        for (const auto& [k, v] : floats) dw::Prefs::setFloat(k, v);
        for (const auto& [k, v] : ints) dw::Prefs::setInt(k, v);
        root = &world.createObject("scene");
        playerObject = &make("Player");
        playerObject->setTag("Player");
        vitals = &playerObject->addComponent<game::PlayerHealth>();
        vitals->healthSlider = &bar("healthSlider");
        vitals->HungerObject = &bar("HungerObject");
        vitals->ThirstObject = &bar("ThirstObject");
        controller = &make("controller").addComponent<dw::FirstPersonController>();
        vitals->fps = controller;
        vitals->Refillmsghealth = &label("Refillmsghealth");
        vitals->refillmsghunger = &label("refillmsghunger");
        vitals->refillmsgthirst = &label("refillmsgthirst");
        // Pairs each member pointer with an object of the same name, which is what lets shown()
        // find a panel by its field name. The first entry spells out std::pair because the list's
        // type is deduced from it; the others convert.
        for (auto [field, name] : {std::pair{&game::PlayerHealth::hungermsg, "hungermsg"},
                                   {&game::PlayerHealth::thirstmsg, "thirstmsg"},
                                   {&game::PlayerHealth::UseAbblePanel, "UseAbblePanel"},
                                   {&game::PlayerHealth::failedob, "failedob"},
                                   {&game::PlayerHealth::FailedPanel, "FailedPanel"},
                                   {&game::PlayerHealth::raftHealthPanel, "raftHealthPanel"},
                                   {&game::PlayerHealth::HungerT, "HungerT"},
                                   {&game::PlayerHealth::ThirstT, "ThirstT"},
                                   {&game::PlayerHealth::JumpT, "JumpT"},
                                   {&game::PlayerHealth::FireOff, "FireOff"},
                                   {&game::PlayerHealth::canvasMain, "canvasMain"},
                                   {&game::PlayerHealth::canvasNative, "canvasNative"},
                                   {&game::PlayerHealth::arrow, "arrow"},
                                   {&game::PlayerHealth::arrowtwo, "arrowtwo"},
                                   {&game::PlayerHealth::HealthstopButtonspenal, "HealthstopButtonspenal"},
                                   {&game::PlayerHealth::admightAppear, "admightAppear"}})
            vitals->*field = &make(name);
        vitals->canvasNative->setActive(false);
        vitals->admightAppear->setActive(false);
        vitals->whenFailed.push_back(&make("hud"));
        // All fields are wired before this frame, the first one run with the component in place.
        frame();
        return *vitals;
    }

    void frame(double seconds = 1.0 / 60) { world.frame(seconds); }
    // Runs `seconds` of play in frames of `step`.
    void play(double seconds, double step = 0.1) {
        // Rounds to whole frames: play(1.9) runs 19 steps of 0.1 s, and play(3, 1.0 / 60) runs
        // 180.
        for (int i = 0, n = int(seconds / step + 0.5); i < n; ++i) world.frame(step);
    }

    bool shown(const char* name) {
        // The search includes inactive objects, so a hidden panel gives false while a misspelt
        // name fails the test.
        dw::GameObject* o = world.findIncludingInactive(name);
        EXPECT_NE(o, nullptr) << name;
        // Counts the parents too: a panel that is on under a hidden parent is not shown. The null
        // check is needed because EXPECT_NE does not stop the function.
        return o && o->activeInHierarchy();
    }
    float fill(const dw::Ref<dw::Image>& bar) const { return bar->fillAmount; }
    long events(const std::string& name, const char* sdk = "design") {
        long n = 0;
        // Both the sdk and the name must match, so the same event sent through another sdk is not
        // counted.
        for (const auto& e : dw::Analytics::recorded())
            if (e.sdk == sdk && e.name == name) ++n;
        return n;
    }

    dw::World world;
    dw::GameObject* root = nullptr;
    dw::GameObject* playerObject = nullptr;
    game::PlayerHealth* vitals = nullptr;
    dw::FirstPersonController* controller = nullptr;
};

} // namespace vitalstest
