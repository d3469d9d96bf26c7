// A bar that runs out ends the run: the failure screen, one "QuestFailed_"
// event per scene, the vitals refilled in the store for the next run, the ad
// notice when online, and the clock stopped a second later for good. The
// wasted failure steps the quest ladder back instead of reporting.
#include "platform/core/Time.h"
#include "tests/game/survival/VitalsFixture.h"

namespace vitalstest {
namespace {

TEST_F(Vitals, AFailureReportsOncePerSceneWithTheQuestNumber) {
    start({{"hunger", 0.005f}}, {{"Quests", 2}});
    play(5, 1.0 / 60);
    EXPECT_EQ(events("QuestFailed_3", "design"), 1);
    EXPECT_EQ(events("QuestFailed_3", "event"), 1);
    EXPECT_EQ(dw::Analytics::recorded().size(), 2u);

    // The quest read when the scene started counts, not a later one.
    dw::Prefs::setInt("Quests", 5);
    vitals->failedwasted();
    play(2, 1.0 / 60);
    EXPECT_EQ(dw::Analytics::recorded().size(), 2u);
}

TEST_F(Vitals, AFailureShowsItsScreenAndKeepsTheRefilledVitals) {
    start({{"health", 0.5f}, {"thirst", 0.005f}}, {{"Quests", 1}});
    EXPECT_TRUE(shown("failedob"));
    EXPECT_TRUE(shown("canvasNative"));
    EXPECT_FALSE(shown("canvasMain"));
    EXPECT_FALSE(shown("hud"));
    EXPECT_FALSE(controller->enabled());
    // The bars still show the run's end, but the next run starts full.
    play(3, 1.0 / 60);
    EXPECT_LT(fill(vitals->ThirstObject), 0.01f);
    for (const char* k : {"health", "hunger", "thirst"}) EXPECT_EQ(dw::Prefs::getFloat(k), 1.0f) << k;
}

struct ClockCase {
    const char* name;
    bool online;
};

class FailureClock : public Vitals, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(FailureClock, StopsOneSecondLaterAndStaysStopped) {
    dw::Device::setTestNetwork(GetParam().online);
    // The first-refill help has been seen and thirst is fine: the frame step's
    // "help closed, clock running" branch runs every frame.
    start({{"hunger", 0.005f}, {"thirst", 0.9f}}, {{"Quests", 1}, {"HealthLevel", 1}});
    EXPECT_EQ(vitals->isInvoking("Delay"), GetParam().online);
    frame();
    EXPECT_EQ(shown("admightAppear"), GetParam().online);
    play(0.8, 1.0 / 60);
    EXPECT_EQ(dw::Time::timeScale(), 1.0f);
    play(0.4, 1.0 / 60);
    EXPECT_EQ(dw::Time::timeScale(), 0.0f);
    EXPECT_FALSE(shown("admightAppear"));
    play(5, 1.0 / 60);
    EXPECT_EQ(dw::Time::timeScale(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Vitals, FailureClock,
                         ::testing::Values(ClockCase{"online", true}, ClockCase{"offline", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WastedCase {
    const char* name;
    int quest, build, value;
    int questAfter, buildAfter, valueAfter;
};

class Wasted : public Vitals, public ::testing::WithParamInterface<WastedCase> {};

TEST_P(Wasted, StepsTheLadderBackOneQuestOnce) {
    const WastedCase& c = GetParam();
    start({{"hunger", 0.4f}}, {{"Quests", c.quest}, {"build", c.build}, {"Value", c.value}, {"HealthLevel", 1}});
    vitals->failedwasted();
    vitals->failedwasted(); // a second press takes nothing more
    play(2, 1.0 / 60);
    EXPECT_EQ(dw::Prefs::getInt("Quests"), c.questAfter);
    EXPECT_EQ(dw::Prefs::getInt("build"), c.buildAfter);
    EXPECT_EQ(dw::Prefs::getInt("Value"), c.valueAfter);
    EXPECT_TRUE(shown("FailedPanel"));
    EXPECT_FALSE(shown("failedob"));
    EXPECT_TRUE(dw::Analytics::recorded().empty());
    EXPECT_EQ(dw::Prefs::getFloat("hunger"), 1.0f);
    EXPECT_EQ(dw::Time::timeScale(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Vitals, Wasted,
                         ::testing::Values(WastedCase{"fromQuest4", 4, 3, 4, 3, 2, 3},
                                           WastedCase{"fromQuest1", 1, 0, 1, 0, -1, 0},
                                           WastedCase{"atTheFirstQuest", 0, -1, 0, 0, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vitals, TheWastedNoticeGoesWhenTheAdIsAskedFor) {
    dw::Device::setTestNetwork(true);
    start({}, {{"Quests", 2}, {"build", 1}, {"Value", 2}});
    vitals->failedwasted();
    EXPECT_TRUE(shown("admightAppear"));
    play(1.1, 1.0 / 60);
    EXPECT_FALSE(shown("admightAppear"));
}

} // namespace
} // namespace vitalstest
