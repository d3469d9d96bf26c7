/*
 * Builds a scene by hand around one QuestManager and gives tests the means to run it and look at
 * the result. start() writes the store keys, creates the objects, wires them to the manager and
 * runs one frame; the test then presses buttons, advances the world with frames() or seconds(),
 * and reads panels, recorded events and log lines through the counting helpers. The helpers share
 * world, root and q, so start() has to come before anything that uses q, and clear() before a
 * second start() in the same test.
 */
#pragma once
// A quest ladder on its own: one QuestManager with just the panels, labels,
// fills and stages it drives, in a fresh World, for tests of its logic.
#include "tests/game/EngineReset.h"
#include "game/quests/QuestManager.h"
#include "game/survival/PlayerHealth.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/app/AppServices.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/input/FirstPersonController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Analytics.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>

namespace questtest {

// GoogleTest makes a new fixture object for every test, so the world starts empty each time.
// Static state outlives it, which is why SetUp and TearDown reset some by hand.
class Ladder : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetEngine();
        dw::Audio::clearHistory();
        // These flags are static members and would otherwise carry a hint left open by one test
        // into the next, where it changes whether the hammer hint shows.
        game::QuestManager::Checkhammar = false;
        game::PlayerHealth::checkThunger = game::PlayerHealth::checkTthirst = game::PlayerHealth::checkTjump = false;
        dw::installEngineSystems(world);
        world.setTimeScale(1);
    }
    // A test may force the network state, which is held by Device and not by the world, so it has
    // to be dropped for the tests that follow.
    void TearDown() override { dw::Device::resetForTests(); }

    // Without a parent the object goes under root, so that destroying root in clear() takes it
    // along. Objects are active unless asked otherwise, which lets a test see the ladder hide
    // them.
    dw::GameObject& make(const std::string& name, dw::GameObject* parent = nullptr, bool active = true) {
        dw::GameObject& o = world.createObject(name, parent ? parent : root);
        o.setActive(active);
        return o;
    }
    dw::Label& label(const std::string& name) { return make(name).addComponent<dw::Label>(); }

    // Builds the ladder for a scene started at `quest` and runs its first frame.
    game::QuestManager& start(int quest, const std::map<std::string, int>& keys = {}) {
        // The keys must be in the store before the manager's first frame, because the ladder takes
        // its quest from there at scene start. The map is written second, so a "Quests" entry in
        // it would override the argument.
        dw::Prefs::setInt("Quests", quest);
        for (const auto& [k, v] : keys) dw::Prefs::setInt(k, v);
        root = &world.createObject("scene");
        dw::GameObject& ladderObject = make("questManager");
        ladderObject.addComponent<dw::AudioSource>();
        q = &ladderObject.addComponent<game::QuestManager>();
        q->btnsound = dw::Audio::clip("click");
        // The values the scene gives the targets no quest sets.
        q->Nplanks = q->NBushes = q->Nmetal = 1;
        q->NWoods = 3;
        q->Ncloth = 2;
        // Ten stages for quests 0 to 9, hidden so that a visible one must have been switched on by
        // the ladder. The panels below number eleven, because the ladder stands at 10 once the
        // last build is done.
        for (int i = 0; i < 10; ++i) q->Raft.push_back(&make("stage" + std::to_string(i), nullptr, false));
        for (int i = 0; i <= 10; ++i) q->Quests.push_back(&make("quest" + std::to_string(i)));
        // This panel and most of those below begin visible, so that the start test can tell that
        // the ladder hid them.
        q->NotenoughCoins = &make("NotenoughCoins");
        q->Load = &make("Load");
        q->QuestCompleted = &make("QuestCompleted");
        q->ClearedScreen = &make("ClearedScreen");
        q->hammerClearscrean = &make("hammerClearscrean");
        dw::GameObject& hammer = make("Hammar", nullptr, false);
        auto clip = std::make_shared<dw::AnimationClip>("HammarAnim", true);
        clip->rotation({{0, dw::Vec3(0)}, {0.5f, dw::Vec3(60, 0, 0)}});
        hammer.addComponent<dw::Animation>().addClip(clip);
        q->Hammar = &hammer;
        q->Hammarbtn = &make("Hammarbtn");
        q->playscreen = &make("playscreen");
        q->craftparticle = &make("craftparticle").addComponent<dw::ParticleSystem>();
        // Off, so that particles found playing at the 4 s step were started by the sequence.
        q->craftparticle->playOnAwake = false;
        dw::GameObject& playerObject = make("player");
        q->fps = &playerObject.addComponent<dw::FirstPersonController>();
        q->player = &playerObject;
        q->camorbit = &make("camorbit");
        // Built hidden, unlike camorbit, which the start is expected to hide.
        q->camorbit2 = &make("camorbit2", nullptr, false);
        q->FireWork = &make("FireWork");
        q->hammerFirework = &make("hammerFirework");
        q->HammarT = &make("HammarT");
        dw::GameObject& torchObject = make("torch");
        // The display tests read the button's graphic() and its raycastTarget, so the button gets
        // an image on its own object.
        torchObject.addComponent<dw::Image>();
        q->torch = &torchObject.addComponent<dw::Button>();
        q->unlocktorch = &make("unlocktorch");
        // The empty middle entry checks that the ladder skips a missing label and still writes the
        // one after it.
        q->RaftLevel = {&label("RaftLevelA"), nullptr, &label("RaftLevelB")};
        for (int i = 0; i < 10; ++i) {
            q->RaftLevelimagep.push_back(&make("p" + std::to_string(i)));
            q->RaftLevelimagec.push_back(&make("c" + std::to_string(i)));
        }
        // The two canvases begin the wrong way round, so the start has to switch both to reach
        // main shown and native hidden.
        q->canvasMain = &make("canvasMain", nullptr, false);
        q->canvasNative = &make("canvasNative");
        q->questOneRewardPanel = &make("questOneRewardPanel");
        dw::GameObject& spawn = make("spawnpos");
        // Away from the origin, so that a player moved here differs from one left where it was
        // created.
        spawn.transform().setPosition(dw::Vec3(0, 1.2f, 0.5f));
        q->spawnpos = &spawn;
        q->questonepices = &make("questonepices");
        q->AdMightAppear = &make("AdMightAppear", nullptr, false);
        // Lists the ten numbered fields in order so the loop can fill them: quest 0 has
        // fillerimages1 and quest 9 has fillerimages10.
        dw::Ref<dw::Image>* fills[] = {&q->fillerimages1, &q->fillerimages2, &q->fillerimages3, &q->fillerimages4,
                                       &q->fillerimages5, &q->fillerimages6, &q->fillerimages7, &q->fillerimages8,
                                       &q->fillerimages9, &q->fillerimages10};
        for (int i = 0; i < 10; ++i) {
            dw::Image& img = make("fill" + std::to_string(i + 1)).addComponent<dw::Image>();
            img.fillMethod = dw::Image::FillMethod::Horizontal;
            img.fillAmount = 0.1f; // a value no quest writes, to see which frames leave it alone
            *fills[i] = &img;
        }
        q->Questtwo = &make("Questtwo", nullptr, false);
        // After this frame the start and one display pass have run, so tests can check panels and
        // fills as soon as start() returns.
        world.frame(1.0 / 60);
        return *q;
    }

    // Takes the ladder and its objects away, with the store and the event
    // record, so a test can start another scene in the same world.
    void clear() {
        // Does nothing on the first round of a loop, when root is still null. The objects go at
        // once and not at a later frame, so the old ladder cannot act on the emptied store. Log
        // lines are kept; a test that counts them per round clears them itself.
        if (root) world.destroyImmediate(*root);
        root = nullptr;
        q = nullptr;
        dw::Prefs::deleteAll();
        dw::Analytics::resetForTests();
        world.setTimeScale(1);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
    }
    // Rounds to the nearest frame: 0.95 s gives 57 frames and 0.1 s gives 6. This is frame time,
    // so at a time scale of 0 the frames run but game time stands still.
    void seconds(double s) { frames(int(s * 60 + 0.5)); }

    // An object under a hidden parent counts as not shown, and so does an empty reference; a false
    // result therefore doesn't prove that the object exists.
    static bool shown(const dw::Ref<dw::GameObject>& o) { return o && o->activeInHierarchy(); }
    int stagesShown() const {
        int n = 0;
        for (auto& s : q->Raft) n += shown(s);
        return n;
    }
    // Takes the name as a whole, so QuestCompleted_1 does not match QuestCompleted_10.
    static int events(const std::string& sdk, const std::string& name) {
        int n = 0;
        for (auto& e : dw::Analytics::recorded()) n += e.sdk == sdk && e.name == name;
        return n;
    }
    static int eventsStartingWith(const std::string& prefix) {
        int n = 0;
        // rfind from position 0 can match only at the start, which makes it a prefix test. Both
        // SDKs are counted, so one completed quest adds 2.
        for (auto& e : dw::Analytics::recorded()) n += e.name.rfind(prefix, 0) == 0;
        return n;
    }
    static int logged(const std::string& line) {
        int n = 0;
        // Compares whole lines, so the line "1" is not found inside "10".
        for (auto& l : dw::Log::lines()) n += l == line;
        return n;
    }

    dw::World world;
    // Parent of the scene's objects; null before start() and after clear().
    dw::GameObject* root = nullptr;
    // Borrowed from the world, which owns the component. It dangles once root is destroyed, so
    // clear() sets it to null.
    game::QuestManager* q = nullptr;
};

} // namespace questtest
