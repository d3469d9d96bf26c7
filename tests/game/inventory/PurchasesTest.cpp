// Buying with shells: the price is the minimum, a shortfall is refused with
// its log line, and a tool already owned is bought again all the same.
#include "platform/device/Device.h"
#include "tests/game/inventory/InventorySceneFixture.h"

namespace inventorytest {
namespace {

struct Purchase {
    const char* name;
    void (game::MenuInventory::*operation)();
    int shells;
    const char* output;
    int shellsAfter, outputAfter;
    const char* refusalLog; // empty when bought
};

TEST_F(InventoryScene, PurchasesNeedTheirPriceInShells) {
    using M = game::MenuInventory;
    const Purchase cases[] = {
        {"plankAt9", &M::PurchaseWoodplanl, 9, "wood", 9, 0, "Not Enough Resources"},
        {"plankAt10", &M::PurchaseWoodplanl, 10, "wood", 0, 1, ""},
        {"ropeAt10", &M::Purchaserope, 12, "grass", 2, 1, ""},
        {"hammerAt49", &M::PurchaseHammar, 49, "Hammar", 49, 0, "not enough resources"},
        {"hammerAt50", &M::PurchaseHammar, 50, "Hammar", 0, 1, ""},
        {"spearAt49", &M::Purchasespear, 49, "Spear", 49, 0, "Not Enough Resources"},
        {"spearAt50", &M::Purchasespear, 50, "Spear", 0, 1, ""},
        {"torchAt50", &M::PurchaseTorch, 70, "Torch", 20, 1, ""},
    };
    load(2);
    for (const Purchase& c : cases) {
        SCOPED_TRACE(c.name);
        dw::Prefs::setInt("Shells", c.shells);
        dw::Prefs::setInt(c.output, 0);
        inv().off();
        dw::Log::clear();
        const int buzzes = dw::Device::vibrationCount();
        markEvents();
        (inv().*c.operation)();
        EXPECT_EQ(dw::Prefs::getInt("Shells"), c.shellsAfter);
        EXPECT_EQ(dw::Prefs::getInt(c.output), c.outputAfter);
        const bool refused = *c.refusalLog != 0;
        EXPECT_EQ(shown("notenoughobjects"), refused);
        EXPECT_EQ(dw::Device::vibrationCount(), buzzes + (refused ? 1 : 0));
        if (refused) {
            EXPECT_EQ(logged(c.refusalLog), 1);
        }
        EXPECT_TRUE(eventsSinceMark().empty());
    }
}

TEST_F(InventoryScene, AHammerBoughtTwiceCountsTwoAndStaysOwned) {
    load(2, {{"Shells", 100}});
    inv().PurchaseHammar();
    frame();
    EXPECT_FALSE(button("purchasehammer").interactable); // owned: the screen offers no second one
    inv().PurchaseHammar();                              // but the purchase itself does not check
    frame();
    EXPECT_EQ(dw::Prefs::getInt("Hammar"), 2);
    EXPECT_EQ(dw::Prefs::getInt("Shells"), 0);
    EXPECT_FALSE(button("crafthammer").interactable);
    EXPECT_TRUE(button("HammarWorking").interactable);
}

} // namespace
} // namespace inventorytest
