// The first-refill help: once per game a low bar stops the clock and offers
// the use buttons; hunger opens it only for a player with nothing to eat or
// drink (and gives one of each), thirst whatever the player holds. Once it
// has closed, the clock the pause menu stopped stays stopped.
#include "game/inventory/MenuInventory.h"
#include "platform/core/Time.h"
#include "tests/game/survival/VitalsFixture.h"

namespace vitalstest {
namespace {

struct HelpCase {
    const char* name;
    float hunger, thirst;
    int food, bottle;
    bool opens;
    int foodAfter, bottleAfter;
};

class RefillHelp : public Vitals, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(RefillHelp, OpensOnceAndStopsTheClock) {
    const HelpCase& c = GetParam();
    start({{"hunger", c.hunger}, {"thirst", c.thirst}}, {{"Quests", 1}, {"food", c.food}, {"bottle", c.bottle}});
    game::PlayerHealth::grounded = true;
    frame();
    EXPECT_EQ(shown("UseAbblePanel"), c.opens);
    EXPECT_EQ(dw::Time::timeScale(), c.opens ? 0.0f : 1.0f);
    EXPECT_EQ(dw::Prefs::getInt("HealthLevel"), c.opens ? 1 : 0);
    EXPECT_EQ(dw::Prefs::getInt("food"), c.foodAfter);
    EXPECT_EQ(dw::Prefs::getInt("bottle"), c.bottleAfter);
    if (!c.opens) return;

    // The bars wait while the help is up; a drink (the bar back above the
    // warning) closes it and starts the clock again.
    const float thirst = fill(vitals->ThirstObject);
    play(3, 1.0 / 60);
    EXPECT_EQ(fill(vitals->ThirstObject), thirst);
    vitals->ThirstObject->fillAmount = 1.0f;
    vitals->HungerObject->fillAmount = 1.0f;
    frame();
    EXPECT_FALSE(shown("UseAbblePanel"));
    EXPECT_EQ(dw::Time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Vitals, RefillHelp,
                         ::testing::Values(HelpCase{"hungryWithNothing", 0.19f, 0.19f, 0, 0, true, 1, 1},
                                           HelpCase{"hungryWithFood", 0.19f, 0.6f, 2, 0, false, 2, 0},
                                           HelpCase{"hungryWithWater", 0.19f, 0.6f, 0, 1, false, 0, 1},
                                           HelpCase{"thirstyWithPlenty", 0.8f, 0.19f, 3, 2, true, 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vitals, TheHelpOpensOnlyOnce) {
    start({{"thirst", 0.19f}}, {{"Quests", 1}, {"HealthLevel", 1}});
    EXPECT_FALSE(shown("UseAbblePanel"));
    EXPECT_EQ(dw::Time::timeScale(), 1.0f);
}

TEST_F(Vitals, ThePauseMenuKeepsTheClockStoppedAfterTheHelp) {
    dw::GameObject& host = world.createObject("MenuInventory");
    auto& inventory = host.addComponent<game::MenuInventory>();
    dw::GameObject& pause = world.createObject("pausePanel");
    inventory.pausePanel = &pause;
    pause.setActive(false);

    start({{"thirst", 0.5f}}, {{"Quests", 1}, {"HealthLevel", 1}});
    pause.setActive(true);
    inventory.nativecall();
    play(3, 1.0 / 60);
    EXPECT_EQ(dw::Time::timeScale(), 0.0f);
    EXPECT_NEAR(fill(vitals->ThirstObject), 0.5f, 1e-3);
}

} // namespace
} // namespace vitalstest
