// Every craft and conversion: what it needs, what it takes, what it makes and
// what it reports, and that a shortfall changes nothing and reports nothing.
#include "game/inventory/RequiredItemShown.h"
#include "platform/anim/Animation.h"
#include "platform/device/Device.h"
#include "tests/game/inventory/InventorySceneFixture.h"

namespace inventorytest {
namespace {

using Keys = std::map<std::string, int>;

// One call and its outcome. Keys missing from before start at zero, and an empty events list marks
// the case as a refusal.
struct Recipe {
    const char* name;
    void (game::MenuInventory::*operation)();
    int quest;
    Keys before, after;
    std::vector<std::string> events; // each to the design SDK, then the event SDK
};

const std::vector<Recipe>& recipes() {
    using M = game::MenuInventory;
    // Surplus and earlier stock are included on purpose: three cloths leave one after a torch, and
    // five nails become 25 because a metal yields twenty. The hammer appears at quests 0 and 1
    // because only the first quest adds its own event ahead of the craft's.
    static const std::vector<Recipe> all = {
        {"spearShort",
         &M::Spearcraft,
         2,
         {{"metal", 4}, {"wood", 9}, {"grass", 9}},
         {{"metal", 4}, {"wood", 9}, {"grass", 9}, {"Spear", 0}},
         {}},
        {"spearJust",
         &M::Spearcraft,
         2,
         {{"metal", 5}, {"wood", 5}, {"grass", 5}},
         {{"metal", 0}, {"wood", 0}, {"grass", 0}, {"Spear", 1}},
         {"Craftable_Spear"}},
        {"torchOneOilCan",
         &M::torchcraft,
         2,
         {{"oil", 1}, {"wood", 2}, {"cloth", 3}},
         {{"oil", 0}, {"wood", 0}, {"cloth", 1}, {"Torch", 1}},
         {"Craftable_Tourch"}},
        {"torchShortOfWood",
         &M::torchcraft,
         2,
         {{"oil", 5}, {"wood", 1}, {"cloth", 2}},
         {{"oil", 5}, {"wood", 1}, {"cloth", 2}, {"Torch", 0}},
         {}},
        {"hammerFirstQuest",
         &M::Hammarcraft,
         0,
         {{"metal", 1}, {"wood", 1}, {"grass", 2}},
         {{"metal", 0}, {"wood", 0}, {"grass", 1}, {"Hammar", 1}},
         {"Quest1_Step9_Cleared", "Craftable_Hammer"}},
        {"hammerLater",
         &M::Hammarcraft,
         1,
         {{"metal", 1}, {"wood", 1}, {"grass", 1}},
         {{"metal", 0}, {"wood", 0}, {"grass", 0}, {"Hammar", 1}},
         {"Craftable_Hammer"}},
        {"hammerNoRope",
         &M::Hammarcraft,
         0,
         {{"metal", 3}, {"wood", 3}},
         {{"metal", 3}, {"wood", 3}, {"Hammar", 0}},
         {}},
        {"fishingSpear",
         &M::FishingSpearcraft,
         2,
         {{"metal", 2}, {"grass", 1}},
         {{"metal", 0}, {"grass", 0}, {"FishingSpear", 1}},
         {"Craftable_FishingSpear"}},
        {"fishingSpearOneMetal",
         &M::FishingSpearcraft,
         2,
         {{"metal", 1}, {"grass", 4}},
         {{"metal", 1}, {"grass", 4}, {"FishingSpear", 0}},
         {}},
        {"woodenPlank",
         &M::WoodConvert,
         2,
         {{"crates", 1}, {"plank", 2}, {"barrels", 1}},
         {{"crates", 0}, {"plank", 1}, {"barrels", 0}, {"wood", 1}},
         {"Convertable_Woodenplank"}},
        {"raftPiece",
         &M::RaftPieceConvert,
         2,
         {{"crates", 1}, {"plank", 1}, {"barrels", 1}},
         {{"crates", 0}, {"plank", 0}, {"barrels", 0}, {"raftpiece", 1}},
         {"Convertable_RaftPiece"}},
        {"raftPieceNoBarrel",
         &M::RaftPieceConvert,
         2,
         {{"crates", 1}, {"plank", 1}},
         {{"crates", 1}, {"plank", 1}, {"raftpiece", 0}},
         {}},
        {"woodenWall",
         &M::WoodenWallConvert,
         2,
         {{"crates", 1}, {"plank", 1}, {"barrels", 1}, {"metal", 1}},
         {{"crates", 0}, {"plank", 0}, {"barrels", 0}, {"metal", 0}, {"woodenwall", 1}},
         {"Convertable_WoodenWall"}},
        {"woodenWallNoMetal",
         &M::WoodenWallConvert,
         2,
         {{"crates", 1}, {"plank", 1}, {"barrels", 1}},
         {{"crates", 1}, {"plank", 1}, {"barrels", 1}, {"woodenwall", 0}},
         {}},
        {"rope",
         &M::GrassConvert,
         2,
         {{"bush", 1}, {"leaves", 1}},
         {{"bush", 0}, {"leaves", 0}, {"grass", 1}},
         {"Convertable_Rope"}},
        {"nailsFromOneMetal",
         &M::NailsConvert,
         2,
         {{"metal", 1}, {"nail", 5}},
         {{"metal", 0}, {"nail", 25}},
         {"Convertable_Nails"}},
        {"nailsNoMetal", &M::NailsConvert, 2, {}, {{"metal", 0}, {"nail", 0}}, {}},
    };
    return all;
}

// All rows share one loaded scene, so each must put back the stored values, the panels and the
// marks before its operation runs.
TEST_F(InventoryScene, EveryRecipeTakesExactlyItsInputsAndReportsAfterStoring) {
    load(2);
    for (const Recipe& r : recipes()) {
        SCOPED_TRACE(r.name);
        // Wiping everything brings unlisted counters to zero, but it removes the quest as well, so
        // the quest and the held items have to be written afterwards.
        dw::Prefs::deleteAll();
        dw::Prefs::setInt("Quests", r.quest);
        set(r.before);
        // Clears the panels between rows; a notice left from a refused row could otherwise be
        // taken for this row's result.
        inv().off();
        // The vibration count keeps running across rows, so the check below compares against this
        // starting value.
        const int buzzes = dw::Device::vibrationCount();
        markEvents();
        (inv().*r.operation)();
        // Only the keys listed in after are compared, so an input that must stay untouched has to
        // be listed there too.
        for (const auto& [key, value] : r.after) EXPECT_EQ(dw::Prefs::getInt(key), value) << key;
        // Each name becomes two entries, design first. The first quest's hammer therefore expects
        // four: both copies of its quest event, then both of its craft event. Comparing whole
        // lists also catches a wrong order or an extra event.
        std::vector<std::string> expected;
        for (const auto& e : r.events) {
            expected.push_back("design:" + e);
            expected.push_back("event:" + e);
        }
        EXPECT_EQ(eventsSinceMark(), expected);
        // A refusal must buzz once and show the notice; a success must do neither.
        const bool refused = r.events.empty();
        EXPECT_EQ(dw::Device::vibrationCount(), buzzes + (refused ? 1 : 0));
        EXPECT_EQ(shown("notenoughobjects"), refused);
    }
}

// Each recipe at exactly what it needs: one short of any one input, it is refused
// and nothing is spent, whichever input is the short one.
struct JustEnough {
    const char* name;
    void (game::MenuInventory::*operation)();
    Keys needs;
    const char* output;
};

// Runs every recipe once per input, each time with that input one short and the others exactly
// met. The spear gives three runs, the first with 4 metal, 5 wood and 5 grass. A recipe that
// skipped one of its checks, or spent anything before finishing them, would fail.
TEST_F(InventoryScene, OneShortOfAnyInputSpendsNothing) {
    using M = game::MenuInventory;
    // The needs must be the exact amounts: with a higher figure here, one less would still be
    // enough and the craft would go through.
    const JustEnough rows[] = {
        {"hammer", &M::Hammarcraft, {{"metal", 1}, {"wood", 1}, {"grass", 1}}, "Hammar"},
        {"torch", &M::torchcraft, {{"oil", 1}, {"wood", 2}, {"cloth", 2}}, "Torch"},
        {"spear", &M::Spearcraft, {{"metal", 5}, {"wood", 5}, {"grass", 5}}, "Spear"},
        {"fishingSpear", &M::FishingSpearcraft, {{"metal", 2}, {"grass", 1}}, "FishingSpear"},
        {"woodenPlank", &M::WoodConvert, {{"crates", 1}, {"plank", 1}, {"barrels", 1}}, "wood"},
        {"raftPiece", &M::RaftPieceConvert, {{"crates", 1}, {"plank", 1}, {"barrels", 1}}, "raftpiece"},
        {"woodenWall", &M::WoodenWallConvert, {{"crates", 1}, {"plank", 1}, {"barrels", 1}, {"metal", 1}},
         "woodenwall"},
        {"rope", &M::GrassConvert, {{"bush", 1}, {"leaves", 1}}, "grass"},
        {"nails", &M::NailsConvert, {{"metal", 1}}, "nail"},
    };
    load(2);
    for (const JustEnough& r : rows)
        for (const auto& [shortOf, amount] : r.needs) {
            SCOPED_TRACE(std::string(r.name) + " one short of " + shortOf);
            dw::Prefs::deleteAll();
            dw::Prefs::setInt("Quests", 2);
            // A fresh copy for each run, so only one input is ever short.
            Keys held = r.needs;
            // For a need of one this stores zero, the same as not holding the item.
            held[shortOf] = amount - 1;
            set(held);
            inv().off();
            markEvents();
            (inv().*r.operation)();
            for (const auto& [key, value] : held) EXPECT_EQ(dw::Prefs::getInt(key), value) << key;
            // An output that is also an input would hold its own starting amount, which the loop
            // above has already compared, so zero is expected only for the rest.
            if (!held.contains(r.output)) {
                EXPECT_EQ(dw::Prefs::getInt(r.output), 0);
            }
            EXPECT_TRUE(eventsSinceMark().empty());
        }
}

// Metal and grass meet the spear's need of five and wood does not, so wood is the input whose hint
// should pulse.
TEST_F(InventoryScene, ARefusalPulsesTheMissingItemHintsForTwoSeconds) {
    load(2, {{"metal", 5}, {"wood", 2}, {"grass", 5}});
    auto& woodHint = obj("woodplankitemspear");
    EXPECT_TRUE(woodHint.activeSelf()); // fewer than 5 planks for the spear
    EXPECT_FALSE(obj("metalitemspear").activeSelf());
    inv().Spearcraft();
    EXPECT_TRUE(woodHint.getComponent<dw::Animation>()->isPlaying());
    EXPECT_TRUE(shown("notificationpanel"));
    // Just past the two seconds, so the panel has had time to close without the test resting on
    // the exact frame.
    seconds(2.1);
    EXPECT_FALSE(shown("notificationpanel"));
    EXPECT_FALSE(shown("notenoughobjects"));
}

// Two metals pay for two conversions of twenty nails each. The first starts with no nails and
// opens the step; the second starts with twenty and must not open it again.
TEST_F(InventoryScene, TheNailsOfTheFirstQuestLeadOnToTheHammer) {
    load(0, {{"metal", 2}});
    inv().NailsConvert();
    EXPECT_TRUE(obj("Step9").activeSelf());
    EXPECT_EQ(dw::Prefs::getInt("nail"), 20);
    // Closes the step by hand, so that the check after the second conversion can tell whether it
    // was reopened.
    inv().Nine();
    inv().NailsConvert(); // nails held now: the step stays closed
    EXPECT_FALSE(obj("Step9").activeSelf());
    EXPECT_EQ(dw::Prefs::getInt("nail"), 40);
}

TEST_F(InventoryScene, TheRaftPieceLogsItsCheck) {
    load(2, {{"crates", 1}, {"plank", 1}, {"barrels", 1}});
    inv().RaftPieceConvert();
    inv().RaftPieceConvert();
    // The first call uses up the only set of inputs and the second is refused. This line is logged
    // by both calls, the longer one only by the success and the last only by the refusal.
    EXPECT_EQ(logged("converted"), 2);
    EXPECT_EQ(logged("converteddddddddd"), 1);
    EXPECT_EQ(logged("Not Enough Resources"), 1);
}

} // namespace
} // namespace inventorytest
