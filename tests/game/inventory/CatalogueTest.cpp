// The inventory's catalogue on the screen: every row has its grid button, its
// count, its page with one held/needed line and one hint per input, and its
// texts in the player's language; a row added to a catalogue gets all of that
// without a line anywhere else.
#include "game/i18n/LocalizeInventory.h"
#include "game/inventory/InventoryPressed.h"
#include "game/inventory/InventoryScreen.h"
#include "game/inventory/RequiredItemShown.h"
#include "game/scenes/VitalsSceneBuilders.h"
#include "game/shared/InventoryCatalogue.h"
#include "tests/game/inventory/InventorySceneFixture.h"

#include <array>

namespace inventorytest {
namespace {

using game::InventoryItem;
using game::Requirement;

// What a held/needed line should read: "2/3" with two held of three needed, or just "2" for a
// heldOnly requirement, which drops the needed amount from the text.
std::string expectedLine(const InventoryItem& item, const Requirement& r, int held) {
    return r.heldOnly ? std::to_string(held) : std::to_string(held) + "/" + std::to_string(item.needed(r));
}

// Walks the whole catalogue in one loaded scene, so a new row is covered without a change here.
// The scoped traces name the row and the input label when a check fails.
TEST_F(InventoryScene, EveryCatalogueRowIsOnTheScreenWithItsCountLinesAndHints) {
    load(2);
    // Raised before each use, so the first counted row holds 4, the next 5 and so on. Since no two
    // rows are given the same number, a label wired to another row's counter is likely to show up.
    int n = 3;
    for (const InventoryItem& item : game::catalogue::items) {
        SCOPED_TRACE(std::string(item.id));
        dw::GameObject& slot = obj(std::string(item.id) + "Item");
        EXPECT_EQ(slot.parent()->name(), game::tabRow(item.tab).page);
        EXPECT_NE(world.findIncludingInactive(std::string(item.id) + "Pressed"), nullptr);
        // The counter is a pointer and may be null; such a row has no count to check.
        if (item.counter) {
            item.counter->set(++n);
            frame();
            EXPECT_EQ(text(std::string(item.countLabel)), std::to_string(n));
        }
        for (const Requirement& r : item.requirements) {
            // A requirement without a counter has nothing to set, and going on would dereference
            // null below.
            if (!r.counter) continue;
            SCOPED_TRACE(std::string(r.label));
            const int needed = item.needed(r);
            // Stops here on a zero need, because the loop below would then store a held count of
            // -1.
            ASSERT_GT(needed, 0) << "an input its recipe does not take";
            // Both sides of the threshold: for a need of three, holding 2 must show the hint and
            // holding 3 must hide it.
            for (int held : {needed - 1, needed}) {
                r.counter->set(held);
                frame();
                EXPECT_EQ(text(std::string(r.label)), expectedLine(item, r, held));
                EXPECT_EQ(obj(std::string(r.hint)).activeSelf(), held < needed) << "holding " << held;
            }
        }
    }
}

// Only tells the shown texts apart from the English ones, so a row left untranslated fails, while
// a wrong translation would pass.
TEST_F(InventoryScene, EveryCatalogueRowSpeaksThePlayersLanguage) {
    load(2);
    game::keys::Language.set(4);
    frame();
    for (const InventoryItem& item : game::catalogue::items) {
        SCOPED_TRACE(std::string(item.id));
        dw::GameObject* name = obj(std::string(item.id) + "Item").child("name");
        ASSERT_NE(name, nullptr);
        EXPECT_NE(name->getComponent<dw::Label>()->text, item.english);
        EXPECT_NE(text(std::string(item.description)), item.englishDescription);
    }
}

// A new item in a catalogue of its own: an oar from three planks and a metal.
constexpr game::Key<int> oar{"oar"};
// The amounts live here alone: the requirements below name only counters, labels and hints, so the
// 3 in "2/3" comes from this recipe.
constexpr game::Recipe oarConvert{.operation = "OarConvert",
                                  .craft = false,
                                  .inputs = {{{"plank", 3}, {"metal", 1}}},
                                  .output = "oar",
                                  .yield = 1,
                                  .event = "Convertable_Oar",
                                  .badge = false,
                                  .refusalLog = {}};
constexpr std::array<InventoryItem, 1> oarCatalogue = {{
    {.id = "oar",
     .tab = game::InventoryTab::convert,
     .icon = "wood",
     .english = "oar",
     .description = "Doar",
     .englishDescription = "use for rowing.",
     .counter = &oar,
     .countLabel = "oarValues",
     .recipe = &oarConvert,
     .requirements = {{{&game::keys::plank, "oarPlanks", "oarPlankHint"},
                       {&game::keys::metal, "oarMetal", "oarMetalHint"}}},
     .action = game::ItemAction::convert,
     .actionButton = "convertoar"},
}};

// Builds pages for the extra catalogue into the running scene, handing the builder the components
// already on MenuInventory, and then uses the new row as a player would.
TEST_F(InventoryScene, ANewRowGetsItsButtonPageCountAndHints) {
    load(2);
    dw::GameObject& logic = obj("MenuInventory");
    game::VitalsParts v;
    v.logic = &logic;
    v.inventory = &inv();
    v.pressed = logic.getComponent<game::InventoryPressed>();
    v.screen = logic.getComponent<game::InventoryScreen>();
    v.hints = logic.getComponent<game::RequiredItemShown>();
    v.texts = logic.getComponent<game::LocalizeInventory>();
    dw::GameObject& panel = world.createObject("oarPanel");
    game::buildInventoryPages(v, panel, oarCatalogue);

    // The button lands on the scene's existing convert page, chosen by the row's tab, and not on
    // the panel made above.
    EXPECT_EQ(obj("oarItem").parent()->name(), "convertPage");
    EXPECT_TRUE(obj("oarPressed").child("convertoar"));
    EXPECT_FALSE(obj("oarPressed").activeSelf());
    // No tab is pressed in this test, so the page is opened by hand before the click.
    obj("oarItem").parent()->setActive(true);
    EXPECT_TRUE(click("oarItem"));
    frame();
    EXPECT_TRUE(obj("oarPressed").activeSelf());
    using game::keys::metal, game::keys::plank;
    oar.set(4);
    plank.set(2);
    metal.set(1);
    frame();
    EXPECT_EQ(text("oarValues"), "4");
    EXPECT_EQ(text("oarPlanks"), "2/3");
    EXPECT_EQ(text("oarMetal"), "1/1");
    EXPECT_TRUE(obj("oarPlankHint").activeSelf());
    EXPECT_FALSE(obj("oarMetalHint").activeSelf());
    // The shortage now moves from planks to metal, which shows that each hint follows its own
    // counter.
    plank.set(3);
    metal.set(0);
    frame();
    EXPECT_EQ(text("oarPlanks"), "3/3");
    EXPECT_FALSE(obj("oarPlankHint").activeSelf());
    EXPECT_TRUE(obj("oarMetalHint").activeSelf());
}

} // namespace
} // namespace inventorytest
