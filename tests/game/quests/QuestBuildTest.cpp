// The build button: what each build step tests, consumes and reports.
#include "tests/game/quests/LadderFixture.h"

#include <map>
#include <string>

namespace questtest {

namespace {

// One row drives both parameterized tests: its needs are handed out as stock, then serve as the
// expected price.
struct StepCase {
    int step;
    std::map<std::string, int> needs; // exactly what the step tests and takes
};

// With the scene's values for the targets no quest sets (wood 3, cloth 2,
// metal 1), which build step 7 tests.
const StepCase kSteps[] = {
    {0, {{"raftpiece", 4}}},
    {1, {{"wood", 4}, {"grass", 4}, {"nail", 4}}},
    {2, {{"wood", 2}, {"grass", 2}, {"nail", 2}}},
    {3, {{"woodenwall", 3}}},
    {4, {{"raftpiece", 3}}},
    {5, {{"wood", 4}, {"grass", 4}, {"nail", 4}}},
    {6, {{"wood", 3}, {"grass", 4}, {"metal", 3}}},
    {7, {{"woodenwall", 4}, {"wood", 3}, {"cloth", 2}, {"metal", 1}}},
    {8, {{"wood", 5}, {"cloth", 5}, {"grass", 5}}},
    {9, {{"wood", 10}, {"metal", 15}}},
};

class BuildStep : public Ladder, public ::testing::WithParamInterface<StepCase> {
protected:
    // A scene started at the step's quest, with the ladder in step with it.
    void startAt(const StepCase& c) {
        // Value equals the quest's index and build trails it by one, so step 0 starts with build
        // at -1. Bottle and food start at 7 and 3 so that a reward of 1 can be told from an
        // increment, which would give 8 and 4.
        start(c.step, {{"Start", 1}, {"Value", c.step}, {"build", c.step - 1}, {"bottle", 7}, {"food", 3}});
    }
    // Called after startAt, so the scene starts before the materials arrive, and a count set here
    // replaces the one before it.
    void give(const std::map<std::string, int>& counts) {
        for (auto& [k, v] : counts) dw::Prefs::setInt(k, v);
    }
};

} // namespace

TEST_P(BuildStep, WithExactlyTheNeedsBuildsAndLeavesThoseCountersEmpty) {
    const StepCase& c = GetParam();
    startAt(c);
    give(c.needs);
    dw::Prefs::setInt("Shells", 9); // untouched by any build
    q->QuestBuild();

    for (auto& [k, v] : c.needs) EXPECT_EQ(dw::Prefs::getInt(k), 0) << k;
    EXPECT_EQ(dw::Prefs::getInt("Shells"), 9);
    // All three counters move up by one together: from step 3, Quests and Value go from 3 to 4 and
    // build from 2 to 3.
    EXPECT_EQ(dw::Prefs::getInt("Quests"), c.step + 1);
    EXPECT_EQ(dw::Prefs::getInt("Value"), c.step + 1);
    EXPECT_EQ(dw::Prefs::getInt("build"), c.step);
    // The event carries the number of the quest now reached, so building step 0 reports
    // QuestCompleted_1.
    const std::string done = "QuestCompleted_" + std::to_string(c.step + 1);
    EXPECT_EQ(events("design", done), 1);
    EXPECT_EQ(events("event", done), 1);
    EXPECT_EQ(eventsStartingWith("QuestCompleted_"), 2) << "one name, to both SDKs";
    // The reward is a set, not an increment.
    EXPECT_EQ(dw::Prefs::getInt("bottle"), 1);
    EXPECT_EQ(dw::Prefs::getInt("food"), 1);
    EXPECT_TRUE(shown(q->Load));
    EXPECT_FALSE(shown(q->Hammarbtn));
    EXPECT_FALSE(shown(q->NotenoughCoins));
    EXPECT_EQ(dw::Audio::playedCount("click"), 1);
}

TEST_P(BuildStep, OneShortOfAnyNeedChangesNothingAndShowsTheNoticeForTwoSeconds) {
    const StepCase& c = GetParam();
    // Each need takes its turn as the missing one. Step 1 gives three rounds, with wood, then
    // grass, then nail at 3 while the other two stay at 4.
    for (auto& [shortKey, shortBy] : c.needs) {
        SCOPED_TRACE(shortKey);
        // The rounds share one test body, so the state must be cleared and the scene started again
        // before each.
        clear();
        startAt(c);
        give(c.needs);
        dw::Prefs::setInt(shortKey, shortBy - 1);
        // Hidden by hand first, so that the notice seen below can only come from this press.
        q->NotenoughCoins->setActive(false);
        q->QuestBuild();

        EXPECT_TRUE(shown(q->NotenoughCoins));
        // The short counter must still hold one less than the need and the others their full
        // amount, which rules out a build that takes some materials before finding another
        // missing.
        for (auto& [k, v] : c.needs) EXPECT_EQ(dw::Prefs::getInt(k), k == shortKey ? v - 1 : v) << k;
        EXPECT_EQ(dw::Prefs::getInt("Quests"), c.step);
        EXPECT_EQ(dw::Prefs::getInt("Value"), c.step);
        EXPECT_EQ(dw::Prefs::getInt("build"), c.step - 1);
        EXPECT_EQ(dw::Prefs::getInt("bottle"), 7);
        EXPECT_EQ(eventsStartingWith("QuestCompleted_"), 0);
        EXPECT_TRUE(shown(q->Hammarbtn));
        // The two waits bracket the two seconds: still up at 1.9, gone by 2.1.
        seconds(1.9);
        EXPECT_TRUE(shown(q->NotenoughCoins));
        seconds(0.2);
        EXPECT_FALSE(shown(q->NotenoughCoins));
        EXPECT_FALSE(shown(q->Load)) << "no completion sequence";
    }
}

// The step number becomes the test's suffix, so two rows in the table must not share a step.
INSTANTIATE_TEST_SUITE_P(EveryStep, BuildStep, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return "step" + std::to_string(info.param.step); });

TEST_F(Ladder, ABuildTakesOnlyTheTargetAndLeavesTheSurplus) {
    start(0, {{"Start", 1}, {"raftpiece", 5}});
    EXPECT_FLOAT_EQ(q->fillerimages1->fillAmount, 0.1f) << "five pieces is no exact count: the fill stays";
    // Step 0 costs four pieces, so five leave one behind; having more than the target does not
    // block the build.
    q->QuestBuild();
    EXPECT_EQ(dw::Prefs::getInt("raftpiece"), 1);
    EXPECT_EQ(dw::Prefs::getInt("Quests"), 1);
}

TEST_F(Ladder, StepSevenWantsTheFourWallsItShowsBesidesWoodClothAndMetal) {
    // Three walls: one short of what the quest shows, nothing is built or taken.
    start(7, {{"Start", 1}, {"Value", 7}, {"woodenwall", 3}, {"wood", 3}, {"cloth", 2}, {"metal", 1}});
    EXPECT_EQ(q->Nwoodenwall, 4);
    q->QuestBuild();
    EXPECT_EQ(dw::Prefs::getInt("Quests"), 7);
    EXPECT_TRUE(shown(q->NotenoughCoins));
    // Three walls and three wood are both still there, so the refused press took nothing.
    EXPECT_EQ(dw::Prefs::getInt("woodenwall") + dw::Prefs::getInt("wood"), 6);
    // The fourth wall: the build goes through and takes the walls with the rest.
    dw::Prefs::setInt("woodenwall", 4);
    // The same scene is pressed again with only the wall count changed, so wood, cloth and metal
    // are those the refused press left in place.
    q->QuestBuild();
    EXPECT_EQ(dw::Prefs::getInt("Quests"), 8);
    EXPECT_EQ(dw::Prefs::getInt("woodenwall") + dw::Prefs::getInt("wood") + dw::Prefs::getInt("cloth") +
                  dw::Prefs::getInt("metal"),
              0);
}

TEST_F(Ladder, PastTheLastQuestOrBeforeTheFirstTheButtonDoesNothing) {
    for (int step : {10, 11, -1}) {
        SCOPED_TRACE(step);
        clear();
        // The quest stays at 10 while Value is 10, 11 or -1, all outside steps 0 to 9. The stock
        // is plentiful, so a shortage cannot be why nothing is built.
        start(10, {{"Start", 1}, {"Value", step}, {"build", 9}, {"wood", 50}, {"metal", 50}, {"raftpiece", 9}});
        q->NotenoughCoins->setActive(false);
        q->QuestBuild();
        EXPECT_EQ(dw::Prefs::getInt("Quests"), 10);
        EXPECT_EQ(dw::Prefs::getInt("Value"), step);
        EXPECT_EQ(dw::Prefs::getInt("wood"), 50);
        // An out-of-range step is not treated as a shortage: neither the notice nor the completion
        // sequence starts.
        EXPECT_FALSE(shown(q->NotenoughCoins));
        EXPECT_FALSE(shown(q->Load));
        EXPECT_EQ(eventsStartingWith("QuestCompleted_"), 0);
    }
}

TEST_F(Ladder, OnlineTheAdNoticeShowsForASecondBeforeTheInterstitial) {
    dw::Device::setTestNetwork(true);
    // These are exactly step 1's needs, so the press completes a build, which is what brings up
    // the ad notice.
    start(1, {{"Start", 1}, {"Value", 1}, {"wood", 4}, {"grass", 4}, {"nail", 4}});
    q->QuestBuild();
    EXPECT_TRUE(shown(q->AdMightAppear));
    seconds(0.95);
    EXPECT_TRUE(shown(q->AdMightAppear));
    // The total is now 1.05 seconds, just past the notice's one second.
    seconds(0.1);
    EXPECT_FALSE(shown(q->AdMightAppear));
}

TEST_F(Ladder, OfflineNoAdNoticeShows) {
    start(1, {{"Start", 1}, {"Value", 1}, {"wood", 4}, {"grass", 4}, {"nail", 4}});
    q->QuestBuild();
    // Half a second falls inside the time the online notice would be up, so its absence here is
    // not just a matter of it having ended.
    seconds(0.5);
    EXPECT_FALSE(shown(q->AdMightAppear));
}

} // namespace questtest
