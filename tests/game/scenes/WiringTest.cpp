// Every name a scene wires is answered: each button's targets have a component
// with the operation it sends (taking the argument it passes), and every clip
// event reaches an operation on the object its player sits on. A misspelt name
// would otherwise only log a line when a player presses the button, so this
// builds both scenes at every quest index and fails on the first such name.
#include "game/scenes/Scenes.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/app/AppServices.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "tests/game/EngineReset.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using dw::Operation;

std::string pathOf(const dw::GameObject& o) {
    std::string p = o.name();
    for (const dw::GameObject* up = o.parent(); up; up = up->parent()) p = up->name() + "/" + p;
    return p;
}

Operation::Kind kindOf(const dw::OpArg& a) {
    if (std::holds_alternative<int>(a)) return Operation::Kind::Int;
    if (std::holds_alternative<std::string>(a)) return Operation::Kind::String;
    return Operation::Kind::None;
}

// Why `op` sent with `arg` to `target` would not be answered; empty when it would.
std::string unanswered(const dw::GameObject& target, const std::string& op, const dw::OpArg& arg) {
    if (op == "SetActive") return kindOf(arg) == Operation::Kind::Int ? "" : "SetActive without 0 or 1";
    bool named = false;
    for (const auto& c : target.components()) {
        const Operation* found = c->operationTable().find(op);
        if (!found) continue;
        named = true;
        // An operation with an argument reads 0 or "" from a bare send; one without takes no argument.
        if (found->kind == Operation::Kind::None && kindOf(arg) != Operation::Kind::None)
            return std::string(c->className()) + "." + op + " takes no argument";
        if (found->kind != Operation::Kind::None && kindOf(arg) != Operation::Kind::None && found->kind != kindOf(arg))
            return std::string(c->className()) + "." + op + " takes another kind of argument";
    }
    return named ? "" : "no component of " + pathOf(target) + " has " + op;
}

void checkClips(const std::vector<dw::AnimationClipPtr>& clips, const dw::GameObject& on,
                std::vector<std::string>& faults) {
    for (const auto& clip : clips) {
        if (!clip) continue;
        for (const dw::AnimEvent& e : clip->events()) {
            const std::string why = unanswered(on, e.operation, {});
            if (!why.empty()) faults.push_back(pathOf(on) + " clip " + clip->name + " event: " + why);
        }
    }
}

// The faults, and in `checked` how many wired names were looked at.
std::vector<std::string> wiringFaults(const dw::World& world, int* checked = nullptr) {
    std::vector<std::string> faults;
    int seen = 0;
    for (const auto& o : world.objects()) {
        if (o->isDestroyed()) continue;
        for (const dw::Button* b : o->getComponents<dw::Button>()) {
            for (const auto* list : {&b->onClick, &b->onPointerDown, &b->onPointerUp}) {
                for (const dw::UIAction& a : *list) {
                    ++seen;
                    const dw::GameObject* t = a.target.get();
                    const std::string why = t ? unanswered(*t, a.operation, a.arg) : "its target is gone";
                    if (!why.empty()) faults.push_back("button " + pathOf(*o) + " -> " + a.operation + ": " + why);
                }
            }
        }
        for (const dw::Animation* a : o->getComponents<dw::Animation>()) checkClips(a->clips, *o, faults);
        for (const dw::Animator* a : o->getComponents<dw::Animator>()) checkClips(a->clips, *o, faults);
    }
    if (checked) *checked = seen;
    return faults;
}

struct SceneCase {
    const char* what;
    int scene;
    int quest;
};

class Wiring : public ::testing::TestWithParam<SceneCase> {
protected:
    void SetUp() override {
        gametest::resetEngine();
        dw::installEngineSystems(world);
        game::registerScenes();
    }
    dw::World world;
};

TEST_P(Wiring, EveryWiredNameHasAnOperationBehindIt) {
    const SceneCase& c = GetParam();
    dw::Prefs::setInt("Quests", c.quest);
    world.loadSceneNow(c.scene);
    // Wiring done at start (panels the scripter fills in) counts as well as the builder's.
    for (int i = 0; i < 3; ++i) world.frame(1.0 / 60);
    int checked = 0;
    const std::vector<std::string> faults = wiringFaults(world, &checked);
    EXPECT_GT(checked, 20) << "the scene came up with hardly any buttons";
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " wired names with nothing behind them:" << all;
}

std::vector<SceneCase> cases() {
    std::vector<SceneCase> out{{"menu", 0, 0}};
    static const char* const names[] = {"quest0", "quest1", "quest2", "quest3", "quest4", "quest5",
                                        "quest6", "quest7", "quest8", "quest9", "quest10"};
    for (int q = 0; q <= 10; ++q) out.push_back({names[q], 1, q});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Scenes, Wiring, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.what); });

// The check itself: a button wired to a misspelt operation is caught.
TEST(WiringCheck, FindsAMisspeltOperation) {
    gametest::resetEngine();
    dw::World world;
    dw::installEngineSystems(world);
    dw::GameObject& target = world.createObject("target");
    target.addComponent<dw::Animation>();
    dw::GameObject& press = world.createObject("press");
    press.addComponent<dw::Button>().addClick(target, "PressForceApply").addClick(target, "SetActive", 1);
    const std::vector<std::string> faults = wiringFaults(world);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("PressForceApply"), std::string::npos) << faults[0];
}

} // namespace
