// The recipe rows against what the inventory does with them: every craft and
// conversion takes exactly its row's inputs and gives its row's output, and a
// player one short of any input is refused with nothing spent.
#include "game/shared/Recipes.h"

#include "tests/game/inventory/InventorySceneFixture.h"

#include <gtest/gtest.h>

namespace {

class Recipes : public inventorytest::InventoryScene {
protected:
    void restart() { load(1, {}); }
};

TEST_F(Recipes, EachRowIsWhatItsButtonTakesAndGives) {
    for (const game::Recipe& r : game::recipes) {
        restart();
        for (const auto& in : r.inputs)
            if (!in.counter.empty()) dw::Prefs::setInt(in.counter, in.amount);
        dw::Prefs::setInt(r.output, 0);
        markEvents();
        inv().callOperation(r.operation);
        for (const auto& in : r.inputs)
            if (!in.counter.empty() && in.counter != r.output)
                EXPECT_EQ(dw::Prefs::getInt(in.counter), 0) << r.operation << " " << in.counter;
        EXPECT_EQ(dw::Prefs::getInt(r.output), r.yield) << r.operation;
        int heard = 0;
        for (const auto& e : eventsSinceMark())
            if (e.ends_with(":" + std::string(r.event))) ++heard;
        EXPECT_EQ(heard, 2) << r.operation << ": both services hear it";
    }
}

TEST_F(Recipes, OneShortOfAnyInputSpendsNothing) {
    for (const game::Recipe& r : game::recipes)
        for (const auto& shortOf : r.inputs) {
            if (shortOf.counter.empty()) continue;
            restart();
            for (const auto& in : r.inputs)
                if (!in.counter.empty()) dw::Prefs::setInt(in.counter, in.amount - (&in == &shortOf ? 1 : 0));
            dw::Prefs::setInt(r.output, 0);
            inv().callOperation(r.operation);
            EXPECT_EQ(dw::Prefs::getInt(r.output), 0) << r.operation << " short of " << shortOf.counter;
            EXPECT_EQ(dw::Prefs::getInt(shortOf.counter), shortOf.amount - 1) << r.operation;
        }
}

} // namespace
