// What the ladder shows every frame: the quest panel, fills, labels, ticks,
// the torch lock, the hammer hint and the raft level.
#include "tests/game/quests/LadderFixture.h"

#include <map>
#include <string>
#include <vector>

namespace questtest {

namespace {

// One row gives the quest the scene starts at, the counters in the store and the fill expected for
// that quest's bar after the first frame.
struct FillCase {
    int quest;
    std::map<std::string, int> counts;
    float fill; // 0.1 is the fixture's starting fill: "left as it was"
};

// The bars go by equality, not by "at least". Quest 2 wants 2 of each material, so 4 of each could
// pay for the build, yet no counter equals its target and the bar stays at 0.1. With several
// counters, one match gives 0.5 whichever counter it is. Quest 7 follows wood alone, although its
// build takes cloth and metal too.
const FillCase kFills[] = {
    // one counter, by its exact count
    {0, {{"raftpiece", 0}}, 0},
    {0, {{"raftpiece", 1}}, 0.25f},
    {0, {{"raftpiece", 3}}, 0.75f},
    {0, {{"raftpiece", 4}}, 1},
    {0, {{"raftpiece", 5}}, 0.1f},
    {0, {{"raftpiece", -1}}, 0.1f},
    {3, {{"woodenwall", 1}}, 0.325f},
    {3, {{"woodenwall", 2}}, 0.65f},
    {3, {{"woodenwall", 3}}, 1},
    {3, {{"woodenwall", 4}}, 0.1f},
    {4, {{"raftpiece", 1}}, 0.335f},
    {4, {{"raftpiece", 2}}, 0.65f},
    {4, {{"raftpiece", 3}}, 1},
    {4, {{"raftpiece", 4}}, 0.1f},
    {7, {{"wood", 1}}, 0.325f},
    {7, {{"wood", 3}}, 1},
    {7, {{"wood", 4}}, 0.1f},
    // several counters: all equal their targets, one does, none does
    {1, {{"grass", 4}, {"nail", 4}, {"wood", 4}}, 1},
    {1, {{"grass", 5}, {"nail", 4}, {"wood", 4}}, 0.5f},
    {1, {{"grass", 5}, {"nail", 5}, {"wood", 3}}, 0.1f},
    {2, {{"grass", 2}, {"nail", 2}, {"wood", 2}}, 1},
    {2, {{"grass", 4}, {"nail", 4}, {"wood", 4}}, 0.1f},
    {5, {{"grass", 4}, {"nail", 0}, {"wood", 0}}, 0.5f},
    {6, {{"metal", 3}, {"grass", 4}, {"wood", 3}}, 1},
    {6, {{"metal", 4}, {"grass", 4}, {"wood", 4}}, 0.5f},
    {8, {{"cloth", 5}, {"grass", 5}, {"wood", 5}}, 1},
    {8, {{"cloth", 5}, {"grass", 6}, {"wood", 6}}, 0.5f},
    {9, {{"metal", 15}, {"wood", 10}}, 1},
    {9, {{"metal", 14}, {"wood", 10}}, 0.5f},
    {9, {{"metal", 16}, {"wood", 11}}, 0.1f},
};

// Runs its test once for every row of kFills.
class QuestFill : public Ladder, public ::testing::WithParamInterface<FillCase> {};

} // namespace

TEST_P(QuestFill, FollowsTheCountsOfItsOwnQuestOnly) {
    const FillCase& c = GetParam();
    // The fills are written in the frame that start() runs, so they can be checked at once.
    start(c.quest, c.counts);
    for (int i = 0; i < 10; ++i) {
        // The other nine bars must still have the fixture's 0.1, which shows that a frame writes
        // to no bar but the current quest's.
        const float want = i == c.quest ? c.fill : 0.1f;
        EXPECT_FLOAT_EQ(q->fillOf(i)->fillAmount, want) << "fill of quest " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, QuestFill, ::testing::ValuesIn(kFills), [](const auto& info) {
    // Several rows share a quest, so the row index is added to keep the test names unique.
    return "quest" + std::to_string(info.param.quest) + "_case" + std::to_string(info.index);
});

TEST_F(Ladder, AFillKeepsItsLastExactValueWhenTheCountMovesPastIt) {
    start(0, {{"raftpiece", 3}});
    EXPECT_FLOAT_EQ(q->fillerimages1->fillAmount, 0.75f);
    // 6 matches none of the counts 0 to 4, so the bar stays at 0.75. The later count of 1 matches
    // again and takes it down to 0.25: a bar can fall as well as rise.
    dw::Prefs::setInt("raftpiece", 6);
    frames(1);
    EXPECT_FLOAT_EQ(q->fillerimages1->fillAmount, 0.75f);
    dw::Prefs::setInt("raftpiece", 1);
    frames(1);
    EXPECT_FLOAT_EQ(q->fillerimages1->fillAmount, 0.25f);
}

TEST_F(Ladder, OnlyTheCurrentQuestsPanelShows) {
    for (int quest : {0, 4, 10}) {
        SCOPED_TRACE(quest);
        clear();
        start(quest);
        // With eleven panels, index 10 is the one for a finished ladder.
        for (int i = 0; i < int(q->Quests.size()); ++i) EXPECT_EQ(shown(q->Quests[std::size_t(i)]), i == quest) << i;
    }
}

TEST_F(Ladder, LabelsShowTheCountOverTheTargetAndSkipEmptyEntries) {
    // The labels are attached after the first frame, so they stay empty until the next one. The
    // counts include some above their target, such as wood at 12 of 4, to show that the text is
    // not capped.
    start(1, {{"grass", 3}, {"wood", 12}, {"nail", 20}, {"metal", 2}, {"IceBox", 0}, {"raftpiece", 1}});
    auto& grassA = label("grassA");
    q->Grasses = {nullptr, &grassA};
    q->Woods = {&label("woods")};
    q->nails = {&label("nails")};
    q->nails1 = {&label("nails1")};
    q->metal = {&label("metal")};
    q->icebox = {&label("icebox")};
    q->raftpiece = {&label("raftpiece")};
    q->woodenwall = {&label("woodenwall")};
    q->woodenwall2 = {&label("woodenwall2")};
    frames(1);
    EXPECT_EQ(grassA.text, "3/4");
    EXPECT_EQ(q->Woods[0]->text, "12/4");
    // Both nail lists show the same count, but over the fixed totals 80 and 40 and not over this
    // quest's target of 4.
    EXPECT_EQ(q->nails[0]->text, "20/80");
    EXPECT_EQ(q->nails1[0]->text, "20/40");
    EXPECT_EQ(q->metal[0]->text, "2/1") << "quest 1 leaves metal at the scene's value";
    EXPECT_EQ(q->icebox[0]->text, "0/0");
    EXPECT_EQ(q->raftpiece[0]->text, "1/0");
    EXPECT_EQ(q->woodenwall[0]->text, "0/0");
    EXPECT_EQ(q->woodenwall2[0]->text, "0/0");
    dw::Prefs::setInt("grass", 4);
    frames(1);
    EXPECT_EQ(grassA.text, "4/4");
}

TEST_F(Ladder, TargetsAreSetForTheQuestAndTheRestKeepTheirSceneValues) {
    // Quest 6 raises metal from the scene's 1 to 3 and sets grass to 4. Its wood target equals the
    // scene's 3, so that check can't tell which of the two it came from.
    start(6);
    EXPECT_EQ(q->Nmetal, 3);
    EXPECT_EQ(q->NGrasses, 4);
    EXPECT_EQ(q->NWoods, 3);
    EXPECT_EQ(q->Ncloth, 2);
    EXPECT_EQ(q->Nraftpiece, 0);
    // A value changed by hand survives the next frame, so the ladder does not write back targets
    // that the current quest leaves alone.
    q->Ncloth = 9;
    frames(1);
    EXPECT_EQ(q->Ncloth, 9);
    EXPECT_EQ(q->Nmetal, 3);
}

TEST_F(Ladder, TicksFollowTheirCounters) {
    start(1);
    // The pairs are what the code follows, not what the names suggest: tickwood goes by "plank",
    // tickplank by "wood" and tickrope by "grass".
    const std::vector<std::pair<game::QuestManager::Objects*, const char*>> ticks{
        {&q->tickleave, "leaves"},   {&q->tickcrate, "crates"}, {&q->tickwood, "plank"},
        {&q->tickclot, "cloth"},     {&q->tickmetal, "metal"},  {&q->tickbush, "bush"},
        {&q->tickbarrel, "barrels"}, {&q->tickplank, "wood"},   {&q->tickrope, "grass"}};
    // The ticks begin visible, so the first frame has to hide them while the counters are 0. The
    // empty second entry must be skipped.
    for (auto& [list, key] : ticks) *list = {&make(std::string("tick_") + key, nullptr, true), nullptr};
    frames(1);
    for (auto& [list, key] : ticks) EXPECT_FALSE(shown((*list)[0])) << key;
    // Changes one counter at a time, up to 1 and back to 0, to show that a tick goes away again
    // when its material is used up.
    for (auto& [list, key] : ticks) {
        dw::Prefs::setInt(key, 1);
        frames(1);
        EXPECT_TRUE(shown((*list)[0])) << key;
        dw::Prefs::setInt(key, 0);
        frames(1);
        EXPECT_FALSE(shown((*list)[0])) << key;
    }
}

TEST_F(Ladder, TheTorchUnlocksFromTheThirdQuest) {
    // Quests count from 0, so the third quest is 2 and the cases 1 and 2 are the two sides of the
    // limit.
    for (auto [quest, unlocked] : std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, true}, {9, true}}) {
        SCOPED_TRACE(quest);
        clear();
        start(quest);
        EXPECT_EQ(q->torch->interactable, unlocked);
        // The image stops taking touches along with the button, and the lock object shows exactly
        // while the torch is locked.
        EXPECT_EQ(q->torch->graphic()->raycastTarget, unlocked);
        EXPECT_EQ(shown(q->unlocktorch), !unlocked);
    }
}

TEST_F(Ladder, TheRaftLevelShowsTheQuestNumberAndItsImages) {
    start(4);
    // The label counts from 1 and the images from 0, so quest 4 reads "5" and shows the images at
    // index 4. Entry 1 of the label list is empty.
    EXPECT_EQ(q->RaftLevel[0]->text, "5");
    EXPECT_EQ(q->RaftLevel[2]->text, "5");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(shown(q->RaftLevelimagep[std::size_t(i)]), i == 4) << i;
        EXPECT_EQ(shown(q->RaftLevelimagec[std::size_t(i)]), i == 4) << i;
    }
    dw::Prefs::setInt("Quests", 5); // a build within the scene: the display keeps the scene's quest
    frames(1);
    EXPECT_EQ(q->RaftLevel[0]->text, "5");
}

TEST_F(Ladder, TheHammerHintShowsOnceTheHammerCanBeMadeUntilAcknowledged) {
    start(0);
    EXPECT_FALSE(shown(q->HammarT));
    // One plank, one bush and one metal are enough for the hint; with metal missing it stays
    // hidden.
    dw::Prefs::setInt("plank", 1);
    dw::Prefs::setInt("bush", 1);
    frames(1);
    EXPECT_FALSE(shown(q->HammarT)) << "no metal yet";
    dw::Prefs::setInt("metal", 1);
    frames(1);
    EXPECT_TRUE(shown(q->HammarT));
    // The static flag goes up and down with the hint, so code outside the ladder can tell whether
    // it is on screen.
    EXPECT_TRUE(game::QuestManager::Checkhammar);

    game::PlayerHealth::checkThunger = true; // the hunger hint takes the screen
    frames(1);
    EXPECT_FALSE(shown(q->HammarT));
    EXPECT_FALSE(game::QuestManager::Checkhammar);
    game::PlayerHealth::checkThunger = false;
    frames(1);
    EXPECT_TRUE(shown(q->HammarT));

    // Acknowledging clears the flag and stores HammarT as 1. The test then hides the hint itself
    // and checks that the next frame leaves it hidden, although the materials are still there.
    q->okhammar();
    EXPECT_FALSE(game::QuestManager::Checkhammar);
    EXPECT_EQ(dw::Prefs::getInt("HammarT"), 1);
    q->HammarT->setActive(false);
    frames(1);
    EXPECT_FALSE(shown(q->HammarT));
    EXPECT_FALSE(game::QuestManager::Checkhammar);
}

TEST_F(Ladder, QuestTwoPanelShowsWhenTheSecondBuildIsAffordable) {
    // One nail short of the 2 that build step 2 needs.
    start(2, {{"Start", 1}, {"Value", 2}, {"wood", 2}, {"grass", 2}, {"nail", 1}});
    EXPECT_FALSE(shown(q->Questtwo));
    // 3 is above the target of 2 and still opens the panel, so this check is "at least", unlike
    // the exact match of the fill bars.
    dw::Prefs::setInt("nail", 3);
    frames(1);
    EXPECT_TRUE(shown(q->Questtwo));
}

} // namespace questtest
