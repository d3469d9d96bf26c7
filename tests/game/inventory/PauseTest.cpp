// Pause, resume, back to the menu, restart and next, through the screens'
// own buttons in the real scene.
#include "platform/core/Time.h"
#include "tests/game/inventory/InventorySceneFixture.h"

namespace inventorytest {
namespace {

// Online, the pause has two stages: the notice replaces the HUD while the clock still runs, and
// about a second later the panel opens and the clock stops.
TEST_F(InventoryScene, PausingOnlineShowsTheAdNoticeForASecondFirst) {
    dw::Device::setTestNetwork(true);
    load(2);
    ASSERT_TRUE(click("PauseButton"));
    EXPECT_FALSE(shown("Canvas"));
    EXPECT_TRUE(shown("AdmightAppear"));
    // Asks for the panel's own flag, so a hidden parent can't make this check pass.
    EXPECT_FALSE(obj("pausePanel").activeSelf());
    EXPECT_EQ(dw::Time::timeScale(), 1.0f);
    seconds(1.05);
    EXPECT_TRUE(shown("Canvas"));
    EXPECT_FALSE(shown("AdmightAppear"));
    EXPECT_TRUE(shown("pausePanel"));
    EXPECT_EQ(dw::Time::timeScale(), 0.0f);
}

TEST_F(InventoryScene, ThePauseButtonWaitsForTheClockToRun) {
    dw::Device::setTestNetwork(true);
    load(2, {{"bottle", 1}});
    vitals().ThirstObject->fillAmount = 0.15f; // the first-refill help stops the clock
    frame();
    ASSERT_EQ(dw::Time::timeScale(), 0.0f);
    // The first frame opened the help and stopped the clock; this one runs with the clock already
    // stopped, before the button is tried.
    frame();
    EXPECT_FALSE(click("PauseButton"));
    EXPECT_TRUE(shown("Canvas"));
    ASSERT_TRUE(click("UseAbblePanel/useWater"));
    // Using the water started the clock again, and after one more frame the pause button takes a
    // press.
    frame();
    EXPECT_TRUE(click("PauseButton"));
}

TEST_F(InventoryScene, PausingOfflineStopsAtOnceAndResumeGoesOn) {
    // HealthLevel 1 is what a first use of water or food leaves behind. The network is not
    // switched on here, so no notice comes first.
    load(2, {{"HealthLevel", 1}});
    ASSERT_TRUE(click("PauseButton"));
    EXPECT_TRUE(shown("pausePanel"));
    EXPECT_FALSE(shown("AdmightAppear"));
    EXPECT_EQ(dw::Time::timeScale(), 0.0f);
    const float hunger = vitals().HungerObject->fillAmount;
    // That is 300 frames with the clock stopped. Hunger must not move at all, hence the exact
    // comparison below.
    seconds(5);
    EXPECT_EQ(dw::Time::timeScale(), 0.0f);
    EXPECT_EQ(vitals().HungerObject->fillAmount, hunger);

    ASSERT_TRUE(click("pauseMenu/resumebtn"));
    EXPECT_FALSE(shown("pausePanel"));
    EXPECT_EQ(dw::Time::timeScale(), 1.0f);
}

TEST_F(InventoryScene, TheMenuButtonLoadsTheMenuThreeSecondsLaterWithTheClockRunning) {
    load(2);
    ASSERT_TRUE(click("PauseButton"));
    ASSERT_TRUE(click("pauseMenu/menubtn"));
    EXPECT_TRUE(shown("LoadingMenu"));
    EXPECT_EQ(dw::Time::timeScale(), 1.0f);
    EXPECT_EQ(logged("ooooo"), 1);
    // The scene is still the game's at 2.9 s and the menu's at 3.1 s. Those three seconds can pass
    // only because the button set the clock running.
    seconds(2.9);
    EXPECT_EQ(world.activeSceneIndex(), 1);
    seconds(0.2);
    EXPECT_EQ(world.activeSceneIndex(), 0);
    // Leaving by the pause menu keeps this flag at 0; leaving a wasted run, in the next test, sets
    // it to 1.
    EXPECT_EQ(game::InternetConnection::loadnotagain, 0);
}

TEST_F(InventoryScene, LeavingAWastedRunTakesTheMenusQuickWay) {
    load(3, {{"build", 2}, {"Value", 3}});
    vitals().failedwasted();
    seconds(1.5);
    ASSERT_EQ(dw::Time::timeScale(), 0.0f);
    ASSERT_TRUE(click("FailedPanel/menubtn"));
    // One frame is enough here, against the three seconds from the pause menu, and it works
    // although the clock was stopped at the press.
    frame();
    EXPECT_EQ(world.activeSceneIndex(), 0);
    EXPECT_EQ(game::InternetConnection::loadnotagain, 1);
    EXPECT_EQ(dw::Time::timeScale(), 1.0f);
}

TEST_F(InventoryScene, RestartBeginsTheNextRunWithFullBars) {
    load(2, {{"HealthLevel", 1}});
    vitals().healthSlider->fillAmount = 0.3f;
    vitals().HungerObject->fillAmount = 0.4f;
    frame();
    ASSERT_TRUE(click("PauseButton"));
    ASSERT_TRUE(click("pauseMenu/restartbtn"));
    frame();
    // After one frame the saved values are full; the bars themselves are read a frame later, from
    // the new scene.
    for (const char* k : {"health", "hunger", "thirst"}) EXPECT_EQ(dw::Prefs::getFloat(k), 1.0f) << k;
    frame();
    ASSERT_NE(game::PlayerHealth::Instance(), nullptr);
    EXPECT_TRUE(obj("Player").getComponent<game::PlayerHealth>() != nullptr); // the new scene keeps its player
    // Just under 1 is accepted, since a bar may already have begun to fall in the frames since the
    // restart.
    EXPECT_GT(vitals().healthSlider->fillAmount, 0.999f);
    EXPECT_GT(vitals().HungerObject->fillAmount, 0.999f);
    EXPECT_FALSE(shown("pausePanel"));
    EXPECT_EQ(dw::Time::timeScale(), 1.0f);
}

TEST_F(InventoryScene, NextFillsTheBarsOfTheRunInProgress) {
    load(2);
    vitals().ThirstObject->fillAmount = 0.25f;
    dw::Time::setTimeScale(0);
    inv().Nextbutton();
    // Nextbutton is called with the clock stopped by hand, so this also shows that it starts the
    // clock. Both the saved thirst and the bar on screen must be full.
    frame();
    EXPECT_EQ(dw::Time::timeScale(), 1.0f);
    EXPECT_GT(dw::Prefs::getFloat("thirst"), 0.999f);
    EXPECT_GT(vitals().ThirstObject->fillAmount, 0.999f);
}

TEST_F(InventoryScene, AFailedRunRestartsFullFromItsScreen) {
    load(2, {{"HealthLevel", 1}});
    // A bar need not reach 0 for the run to fail: at 0.005 the next frame already shows the failed
    // screen.
    vitals().HungerObject->fillAmount = 0.005f;
    frame();
    ASSERT_TRUE(shown("failedob"));
    EXPECT_FALSE(shown("Canvas"));
    // The screen comes up at once, but the clock is checked only after this wait, by which time it
    // has stopped. The restart button must still take a press then.
    seconds(1.2);
    EXPECT_EQ(dw::Time::timeScale(), 0.0f);
    ASSERT_TRUE(click("failedob/restartbtn"));
    frame();
    frame();
    EXPECT_FALSE(shown("failedob"));
    EXPECT_TRUE(shown("Canvas"));
    EXPECT_GT(vitals().HungerObject->fillAmount, 0.999f);
}

} // namespace
} // namespace inventorytest
