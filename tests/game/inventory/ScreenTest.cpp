// The inventory screen: the tool buttons' states, the count and requirement
// labels, the tabs and the covers over the chosen item, the texts in the
// player's language, and the inventory button that dies while a hook is out.
#include "game/i18n/LocalizeInventory.h"
#include "game/inventory/InventoryPressed.h"
#include "platform/core/Time.h"
#include "tests/game/inventory/InventorySceneFixture.h"

namespace inventorytest {
namespace {

// Puts the inventory scene into a known state, runs a frame and reads back what the player would
// see: buttons, labels, covers, pages and translated texts. The state comes from saved counts, the
// static InstantiateHook::Fire flag, the chosen item and tab, or real clicks. Most checks need a
// frame between the change and the reading, because the screen catches up with the state there.
// Two tables cover the tool buttons and the item covers, and the other tests walk through the
// screen step by step.
struct ToolCase {
    const char* name;
    // Saved counts rather than flags: hammerOwnedHookOut holds two hammers, and crafting and
    // buying stay shut just as with one.
    int hammer, spear, fishingSpear;
    // Copied to InstantiateHook::Fire. A hook that is out blocks the use buttons of the hammer and
    // the spear, but fishingSpearHookOut still expects the fishing button to work.
    bool hookOut;
    // interactable / takes touches
    bool craftHammer, buyHammer, useHammer;
    // Crafting has two flags because they can differ: with only a fishing spear owned, craftspear
    // stays interactable yet takes no touches. That same row expects SpearWorking to be usable, so
    // either spear will do for it.
    bool craftSpear, craftSpearTouch, buySpear, useSpear;
    bool craftFishing, fishing;
};

TEST_F(InventoryScene, ToolButtonsFollowWhatIsOwned) {
    const ToolCase cases[] = {
        {"nothingOwned", 0, 0, 0, false, true, true, false, true, true, true, false, true, false},
        {"hammerOwned", 1, 0, 0, false, false, false, true, true, true, true, false, true, false},
        {"hammerOwnedHookOut", 2, 0, 0, true, false, false, false, true, true, true, false, true, false},
        {"spearOwned", 0, 1, 0, false, true, true, false, false, false, false, true, true, false},
        {"fishingSpearOnly", 0, 0, 1, false, true, true, false, true, false, true, true, false, true},
        {"fishingSpearHookOut", 0, 0, 1, true, true, true, false, true, false, true, false, false, true},
    };
    load(2);
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        set({{"Hammar", c.hammer}, {"Spear", c.spear}, {"FishingSpear", c.fishingSpear}});
        // The flag is static and outlives the row, so every row writes it, false included.
        game::InstantiateHook::Fire = c.hookOut;
        frame();
        // raycastTarget belongs to the button's graphic and is separate from interactable, so a
        // button can look usable and still let touches pass.
        auto touch = [&](const char* name) { return button(name).graphic()->raycastTarget; };
        EXPECT_EQ(button("crafthammer").interactable, c.craftHammer);
        EXPECT_EQ(touch("crafthammer"), c.craftHammer);
        EXPECT_EQ(button("purchasehammer").interactable, c.buyHammer);
        EXPECT_EQ(button("HammarWorking").interactable, c.useHammer);
        EXPECT_EQ(button("craftspear").interactable, c.craftSpear);
        EXPECT_EQ(touch("craftspear"), c.craftSpearTouch);
        EXPECT_EQ(button("purchasespear").interactable, c.buySpear);
        EXPECT_EQ(button("SpearWorking").interactable, c.useSpear);
        EXPECT_EQ(button("craftFishingSpearbtn").interactable, c.craftFishing);
        EXPECT_EQ(button("fishingbutton").interactable, c.fishing);
    }
}

TEST_F(InventoryScene, LabelsShowWhatIsHeldAgainstWhatIsNeeded) {
    // The held count is shown in full and not cut at the need: 3 wood for the torch reads 3/2, and
    // 6 grass for the hammer reads 6/1.
    load(2, {{"oil", 1}, {"wood", 3}, {"cloth", 7}, {"metal", 4}, {"grass", 6}, {"Shells", 35}, {"nail", 40}});
    EXPECT_EQ(text("oilValueneedintorchCraft"), "1/2");
    EXPECT_EQ(text("WoodValueneedintorchCraft"), "3/2");
    EXPECT_EQ(text("metalValueneedinSpearCraft"), "4/5");
    EXPECT_EQ(text("GrassValueneedinHammarCraft"), "6/1");
    EXPECT_EQ(text("fishingMetalText"), "4");
    EXPECT_EQ(text("Shellsbar"), "35");
    EXPECT_EQ(text("nailValues"), "40");
    // One oil can makes a torch, but its hint asks for two like its label.
    EXPECT_TRUE(obj("oilitem").activeSelf());
    // Three wood cover the two the torch needs, so this hint stays off.
    EXPECT_FALSE(obj("woodplankitemtorch").activeSelf());
    EXPECT_TRUE(obj("metalitemspear").activeSelf());
    // The same 4 metal are enough for the fishing spear, though one short of the spear's five, so
    // each recipe judges its hint by its own need.
    EXPECT_FALSE(obj("Metafishinglitem").activeSelf());
}

// The two flags are the expected active states of the covers, so true means that part of the page
// is hidden.
struct CoverCase {
    int category;
    const char* tab;
    bool detail, required;
};

TEST_F(InventoryScene, TheCoversLiftOnlyForAnItemOfTheOpenTab) {
    // Categories 0 to 3 go with the collect, use, convert and craft tabs. A matching pair lifts
    // the detail cover, but the requirement cover lifts only for convert and craft. A mismatch
    // such as category 3 under pressconvert keeps both, and so does category 7, which matches none
    // of the tabs tried.
    const CoverCase cases[] = {
        {0, "presscollectable", false, true}, {1, "pressuse", false, true},    {2, "pressconvert", false, false},
        {3, "presscraft", false, false},      {3, "pressconvert", true, true}, {0, "presscraft", true, true},
        {7, "presscraft", true, true},
    };
    load(2);
    auto* pressed = world.findComponent<game::InventoryPressed>();
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + " " + c.tab);
        pressed->itemtoselect(c.category);
        // Item and tab are both set before the frame runs, so the covers are judged on the pair
        // and not on a half-changed state.
        obj("MenuInventory").sendOperation(c.tab);
        frame();
        EXPECT_EQ(obj("detailob").activeSelf(), c.detail);
        EXPECT_EQ(obj("requiredob").activeSelf(), c.required);
    }
}

TEST_F(InventoryScene, OpeningTheScreenAndChoosingAnItemShowsItsPage) {
    load(2);
    markEvents();
    ASSERT_TRUE(click("InventoryButton"));
    frame();
    EXPECT_TRUE(shown("InventoryPanel"));
    // The two receivers get different spellings: the design name has a space and the event name
    // has none.
    EXPECT_EQ(eventsSinceMark(), (std::vector<std::string>{"design:Open Inventory", "event:OpenInventory"}));
    EXPECT_TRUE(shown("collectPage"));
    EXPECT_FALSE(shown("craftPage"));

    ASSERT_TRUE(click("craftTab"));
    ASSERT_TRUE(click("torchItem"));
    frame();
    EXPECT_TRUE(shown("torchPressed"));
    EXPECT_FALSE(shown("hammerPressed"));
    EXPECT_FALSE(shown("detailob"));
    EXPECT_TRUE(shown("crafttorch"));

    // The use tab runs the clock (the first-refill help may have stopped it).
    dw::Time::setTimeScale(0);
    ASSERT_TRUE(click("useTab"));
    // Read before the next frame, so the click itself must restart the clock.
    EXPECT_EQ(dw::Time::timeScale(), 1.0f);
    frame();
    EXPECT_TRUE(shown("detailob")); // the torch is not a useable item

    ASSERT_TRUE(click("closeInventory"));
    EXPECT_FALSE(shown("InventoryPanel"));

    game::InstantiateHook::Fire = true;
    frame();
    EXPECT_FALSE(button("InventoryButton").isInteractable());
}

TEST_F(InventoryScene, TheScreenSpeaksThePlayersLanguage) {
    load(2, {{"Language", 4}});
    auto* texts = world.findComponent<game::LocalizeInventory>();
    // Stops the test here if the list is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(texts->wood.empty());
    EXPECT_EQ(texts->wood.front()->text, "дерево");
    EXPECT_EQ(text("crafttorch/text"), "Ремесло");
    for (int language = 0; language < 8; ++language) {
        dw::Prefs::setInt("Language", language);
        frame();
        // Labels for the same item in different places must agree in each of the languages 0 to 7.
        EXPECT_EQ(texts->wood.front()->text, texts->woodx.front()->text) << language;
        EXPECT_EQ(texts->Drope->text, texts->Dwoodenplank->text) << language;
        for (const auto* list : {&texts->nails, &texts->raftpiece, &texts->woodenwall, &texts->fishingspear})
            EXPECT_FALSE(list->front()->text.empty()) << language;
    }
    EXPECT_EQ(text("inventoryname"), "Hàng tồn kho");
    // The loop ended on language 7, whose texts are still up. 12 lies outside the range tried
    // above and must leave them as they were.
    dw::Prefs::setInt("Language", 12);
    frame();
    EXPECT_EQ(text("inventoryname"), "Hàng tồn kho");
}

} // namespace
} // namespace inventorytest
