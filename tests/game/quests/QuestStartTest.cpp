// The ladder at scene start: its keys, the launch report and the raft shown.
#include "tests/game/quests/LadderFixture.h"

#include <string>
#include <vector>

namespace questtest {

TEST_F(Ladder, TheFirstStartAfterANewGameSetsUpTheBuildKeys) {
    // No Start key is in the store, which is what marks a new game. build becomes -1 because stage
    // 0 is not built yet.
    start(0);
    EXPECT_EQ(dw::Prefs::getInt("build"), -1);
    EXPECT_EQ(dw::Prefs::getInt("Value"), 0);
    EXPECT_EQ(dw::Prefs::getInt("Start"), 1);
    EXPECT_EQ(dw::Prefs::getInt("gameplayed"), 1);
}

TEST_F(Ladder, LaterStartsKeepTheBuildKeys) {
    // With Start at 1 the keys stay as given; a fresh setup would have turned them into -1 and 0.
    start(3, {{"Start", 1}, {"build", 2}, {"Value", 3}});
    EXPECT_EQ(dw::Prefs::getInt("build"), 2);
    EXPECT_EQ(dw::Prefs::getInt("Value"), 3);
    EXPECT_TRUE(dw::Prefs::hasKey("gameplayed"));
}

TEST_F(Ladder, TheLaunchIsReportedToBothSdksUpToTheTenthQuest) {
    // Quest 9 is the last one reported, as QuestLaunched_10; 10 and 12 lie past the end and must
    // send nothing.
    for (int quest : {0, 3, 9, 10, 12}) {
        SCOPED_TRACE(quest);
        clear();
        dw::Log::clear();
        start(quest, {{"Start", 1}});
        const std::string name = "QuestLaunched_" + std::to_string(quest + 1);
        const int want = quest <= 9 ? 1 : 0;
        EXPECT_EQ(events("design", name), want);
        EXPECT_EQ(events("event", name), want);
        // Counting by prefix as well catches a launch reported under another quest's number.
        EXPECT_EQ(eventsStartingWith("QuestLaunched_"), 2 * want);
        EXPECT_EQ(logged(std::to_string(quest + 1)), want);
    }
}

TEST_F(Ladder, TheStartShowsThePlayScreenAndHidesEveryPanelOfTheSequence) {
    start(2, {{"Start", 1}});
    // The fixture creates these objects visible, so a hidden one was hidden by the start.
    // canvasMain below is the reverse: created hidden, it has to be switched on.
    for (auto* o : {&q->ClearedScreen, &q->NotenoughCoins, &q->camorbit, &q->FireWork, &q->hammerFirework, &q->Load,
                    &q->QuestCompleted, &q->HammarT, &q->hammerClearscrean, &q->questOneRewardPanel, &q->canvasNative})
        EXPECT_FALSE(shown(*o)) << (*o)->name();
    for (auto* o : {&q->player, &q->playscreen, &q->canvasMain}) EXPECT_TRUE(shown(*o)) << (*o)->name();
}

TEST_F(Ladder, TheRaftShowsTheStagesOfEveryCompletedQuest) {
    struct Case {
        int quest;
        int shownStages;
    };
    // Quest n has n builds behind it, so it shows n stages. -1 gives none, and 10 is the largest
    // value that shows stages, with all ten up.
    for (Case c : std::vector<Case>{{-1, 0}, {0, 0}, {1, 1}, {4, 4}, {10, 10}}) {
        SCOPED_TRACE(c.quest);
        clear();
        start(c.quest, {{"Start", 1}});
        EXPECT_EQ(stagesShown(), c.shownStages);
        // The count alone would accept any set of stages; this checks that they are the lowest
        // ones, without a gap.
        for (int i = 0; i < c.shownStages; ++i) EXPECT_TRUE(shown(q->Raft[std::size_t(i)])) << i;
    }
}

TEST_F(Ladder, PastTheTenthQuestTheRaftStaysAsTheSceneBuiltIt) {
    // One past the last valid value, the start leaves the stages alone. The fixture built them
    // hidden, hence 0 and not 10.
    start(11, {{"Start", 1}});
    EXPECT_EQ(stagesShown(), 0);
}

TEST_F(Ladder, ResetRaftShowsTheStagesUpToTheShownStageKey) {
    // The two keys differ on purpose. The start goes by Quests and shows stages 0 to 4; ResetRaft
    // goes by build and shows stages 0 to 6, which makes 7.
    start(5, {{"Start", 1}, {"build", 6}});
    EXPECT_EQ(stagesShown(), 5);
    q->ResetRaft();
    EXPECT_EQ(stagesShown(), 7);
    // With -1 ResetRaft must also hide stages that are already visible, not just leave out new
    // ones.
    dw::Prefs::setInt("build", -1);
    q->ResetRaft();
    EXPECT_EQ(stagesShown(), 0);
}

} // namespace questtest
