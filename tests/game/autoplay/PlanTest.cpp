// What the bot makes from what it holds: the tutorial's steps one at a time,
// the metal a build takes kept back from nails and walls, a spear bought once
// the shells allow and taken up in every new scene, and nothing made that the
// quest does not need.
#include "game/autoplay/Plan.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using game::autoplay::Counts;
using game::autoplay::Memory;
using game::autoplay::Vitals;

struct Case {
    const char* name;
    int quest;
    Counts have;
    std::vector<const char*> asked; // what the tutorial's steps have asked for
    bool hammerMade;
    Vitals vitals;
    std::vector<std::string_view> makes; // in this order, and nothing else
    bool spearOwned = false, spearInHand = false;
};

TEST(AutoplayPlan, MakesWhatTheQuestOrTheTutorialAsksForAndNoMore) {
    const Case cases[] = {
        {"TutorialRopeWaitsForItsStep", 0, {{"bush", 1}, {"leaves", 1}}, {}, false, {}, {}},
        {"TutorialRopeOnceAsked", 0, {{"bush", 1}, {"leaves", 1}}, {"GrassConvert"}, false, {}, {"GrassConvert"}},
        {"TutorialHammerOnceAsked",
         0,
         {{"metal", 1}, {"wood", 1}, {"grass", 1}},
         {"GrassConvert", "WoodConvert", "Hammarcraft"},
         false,
         {},
         {"Hammarcraft"}},
        {"TutorialPieceOnlyWhenAsked", 0, {{"crates", 1}, {"plank", 1}, {"barrels", 1}}, {}, true, {}, {}},
        {"FenceNailsFromMetal", 1, {{"metal", 1}}, {}, true, {}, {"NailsConvert"}},
        {"MastKeepsItsMetal",
         6,
         {{"metal", 3}, {"crates", 1}, {"plank", 1}, {"barrels", 1}},
         {},
         true,
         {},
         {"WoodConvert"}},
        {"WallsTakeMetal",
         3,
         {{"metal", 1}, {"crates", 1}, {"plank", 1}, {"barrels", 1}},
         {},
         true,
         {},
         {"WoodenWallConvert"}},
        {"NothingPastTheLadder", 10, {{"metal", 9}, {"crates", 3}, {"plank", 3}, {"barrels", 3}}, {}, true, {}, {}},
        {"SpearBoughtOnceTheShellsAllow", 2, {{"Shells", 50}}, {}, true, {}, {"Purchasespear"}},
        {"SpearNotForFortyFiveShells", 2, {{"Shells", 45}}, {}, true, {}, {}},
        // The first raft's hammer step clears every tool: nothing bought before it.
        {"NoSpearOnTheFirstRaft", 0, {{"Shells", 50}}, {}, true, {}, {}},
        {"SpearTakenUpInANewScene", 4, {{"Shells", 50}}, {}, true, {}, {"equipSpear"}, true, false},
        {"SpearAlreadyInHand", 4, {{"Shells", 50}}, {}, true, {}, {}, true, true},
        {"ThirstFirst",
         2,
         {{"bottle", 1}, {"food", 1}},
         {},
         true,
         {.health = 1, .hunger = 0.4f, .thirst = 0.3f},
         {"UseofWaterbottle", "Useoffoodpack"}},
    };
    for (const Case& c : cases) {
        Memory m;
        m.hammerMade = c.hammerMade;
        m.spearOwned = c.spearOwned;
        m.spearInHand = c.spearInHand;
        for (const char* op : c.asked) m.asked[op] = 1;
        auto makes = game::autoplay::makesNow(c.quest, c.have, c.vitals, m);
        EXPECT_EQ(makes, c.makes) << c.name;
    }
}

TEST(AutoplayPlan, ThrowsAtWhatTheBuildStillLacks) {
    // Quest index 9: ten wooden planks and fifteen metal; with the metal in hand, the plank's three parts.
    auto wanted = game::autoplay::wantedTags(9, {{"metal", 15}}, {}, {});
    for (const char* tag : {"crates", "plank", "barrel"})
        EXPECT_NE(std::find(wanted.begin(), wanted.end(), tag), wanted.end()) << tag;
    EXPECT_EQ(std::find(wanted.begin(), wanted.end(), "metal"), wanted.end());
    // Low on water with none in hand: bottles first.
    auto thirsty = game::autoplay::wantedTags(9, {}, {.health = 1, .hunger = 1, .thirst = 0.3f}, {});
    ASSERT_FALSE(thirsty.empty());
    EXPECT_EQ(thirsty.front(), "bottle");
}

} // namespace
