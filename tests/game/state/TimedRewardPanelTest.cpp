/*
 * Follows the timed reward box in the menu from the draw of a reward through its claim and the
 * wait to the opened chest. A visit draws one kind and quantity; the claim adds that quantity to
 * the matching counter in the preferences and sends the matching event. The StartReward preference
 * decides whether the box waits: a claim sets it to 2, and from then on the stored
 * TimedRewardsTime and a one-hour countdown say when the button works. Some tests enter that cycle
 * midway by writing these two preferences before the menu opens.
 */
#include "game/state/TimedRewardPanel.h"

#include "platform/core/World.h"
#include "tests/game/state/MenuTestWorld.h"

#include <gtest/gtest.h>
#include <set>

namespace game {
namespace {

using testing::eventCount;
using testing::MenuTestWorld;

// Both tables are indexed by randomReward, so entry i here and entry i of kEvents must stay the
// same kind: 0 is barrels with DailyReward_Barrel, 10 is plank with DailyReward_Plank.
constexpr const char* kCounters[] = {"barrels", "bush", "cloth", "crates", "food", "leaves",
                                     "metal",   "oil",  "medic", "bottle", "plank"};
constexpr const char* kEvents[] = {"DailyReward_Barrel", "DailyReward_Bush", "DailyReward_Cloth",
                                   "DailyReward_Crates", "DailyReward_Food", "DailyReward_Leaves",
                                   "DailyReward_Metal",  "DailyReward_Oil",  "DailyReward_Medic",
                                   "DailyReward_Bottle", "DailyReward_Plank"};

class TimedRewardPanelTest : public MenuTestWorld {
protected:
    TimedRewardPanel& panel() { return *world->findComponent<TimedRewardPanel>(); }
    // Gives a claim time s seconds before the test clock, as the text kept in TimedRewardsTime.
    // ago(3599) leaves 3600 - 3599 = 1 s of the hour.
    std::string ago(double s) { return RoundTripTime::formatLocal(clock - RoundTripTime::fromSeconds(s)); }
    // Past the start-up screens, so nothing covers the box.
    void openMenuPastStartup() {
        dw::Prefs::setInt("StartGame", 1);
        dw::Prefs::setInt("StartGameMain", 1);
        openMenu();
    }
};

TEST(TimedRewardCountdown, ShowsWholeSecondsRoundedUp) {
    struct Case {
        double left;
        const char* text;
    } cases[] = {
        {3600, "01:00:00"}, {3599.99, "01:00:00"}, {3599, "00:59:59"}, {61, "00:01:01"},
        {0.2, "00:00:01"},  {0, "00:00:00"},       {-3, "00:00:00"},   {90000, "25:00:00"},
    };
    // Rounding up keeps 00:00:00 for a wait that is really over: 0.2 s still shows one second.
    // Time below zero is held at zero, and the hours do not wrap at 24, so 90000 s gives 25:00:00.
    for (const auto& c : cases) EXPECT_EQ(TimedRewardPanel::countdownText(c.left), c.text) << c.left;
}

TEST_F(TimedRewardPanelTest, OnAFreshInstallTheFirstRewardIsClaimedAtOnce) {
    openMenuPastStartup();
    TimedRewardPanel& p = panel();
    EXPECT_TRUE(shown("btnClaim"));
    EXPECT_TRUE(button("btnClaim").interactable);
    EXPECT_EQ(text("txtTimer"), "collect!");
    EXPECT_EQ(text("btnClaim"), "Collect");
    // Taken before the click, so the payment is compared with what the box offered, not with
    // anything drawn later.
    const char* counter = kCounters[p.randomReward];
    const char* event = kEvents[p.randomReward];
    int quantity = p.randomQuantity;
    EXPECT_EQ(text("RewardName_Quantity"), "x" + std::to_string(quantity));

    click("btnClaim");
    EXPECT_EQ(dw::Prefs::getInt(counter), quantity);
    EXPECT_EQ(eventCount("design", event), 1);
    EXPECT_EQ(eventCount("event", event), 1);
    EXPECT_EQ(dw::Prefs::getInt("StartReward"), 2);
    EXPECT_TRUE(shown("panelReward"));
    EXPECT_TRUE(shown("tapScreen"));
    // Now the countdown decides: a whole hour to wait.
    EXPECT_FALSE(shown("btnClaim"));
    EXPECT_EQ(text("txtTimer"), "01:00:00");
    seconds(1);
    EXPECT_EQ(text("txtTimer"), "00:59:59");
    EXPECT_FALSE(button("btnClaimbox").interactable);
}

TEST_F(TimedRewardPanelTest, AClaimPaysTheKindAndQuantityTheBoxShows) {
    openMenuPastStartup();
    // Kinds -1 and 11 lie just outside the table of eleven; they must pay nothing and send
    // nothing.
    for (int kind = -1; kind <= 11; ++kind) {
        dw::Prefs::deleteAll();
        dw::Analytics::resetForTests();
        TimedRewardPanel& p = panel();
        p.randomReward = kind;
        p.randomQuantity = 2;
        p.OnClaimClick();
        long paid = 0, events = 0;
        for (int i = 0; i < 11; ++i) {
            paid += dw::Prefs::getInt(kCounters[i]);
            events += eventCount("design", kEvents[i]) + eventCount("event", kEvents[i]);
        }
        if (kind < 0 || kind > 10) {
            EXPECT_EQ(paid, 0) << kind;
            EXPECT_EQ(events, 0) << kind;
            continue;
        }
        EXPECT_EQ(dw::Prefs::getInt(kCounters[kind]), 2) << kind;
        // The sum over all the counters equals this kind's own 2, so no other counter was touched.
        EXPECT_EQ(paid, 2) << kind;
        EXPECT_EQ(eventCount("design", kEvents[kind]), 1) << kind;
        EXPECT_EQ(eventCount("event", kEvents[kind]), 1) << kind;
        EXPECT_EQ(events, 2) << kind;
    }
}

TEST_F(TimedRewardPanelTest, EachVisitShowsTheOneRewardItWillPay) {
    std::set<std::pair<int, int>> seen;
    for (int visit = 0; visit < 40; ++visit) {
        world->loadSceneNow(0);
        frames(1);
        TimedRewardPanel& p = panel();
        ASSERT_GE(p.randomReward, 0);
        ASSERT_LT(p.randomReward, 11);
        ASSERT_TRUE(p.randomQuantity == 1 || p.randomQuantity == 2);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(p.RewardGiven[size_t(i)]->activeSelf(), i == p.randomReward) << "display " << i;
        seen.insert({p.randomReward, p.randomQuantity});
    }
    // Eleven kinds in two quantities make 22 possible pairs; a reward drawn only once would leave
    // a single pair in the set after 40 visits.
    EXPECT_GT(seen.size(), 5u) << "the reward is drawn again on every visit";
}

TEST_F(TimedRewardPanelTest, AfterANewGameTheCountdownDecides) {
    dw::Prefs::setInt("StartReward", 2);
    dw::Prefs::setString("TimedRewardsTime", ago(3599));
    openMenuPastStartup();
    EXPECT_FALSE(shown("btnClaim"));
    EXPECT_FALSE(button("btnClaim").interactable);
    EXPECT_EQ(text("txtTimer"), "00:00:01");
    seconds(1.1);
    EXPECT_TRUE(shown("btnClaim"));
    EXPECT_TRUE(button("btnClaim").interactable);
    EXPECT_TRUE(button("btnClaimbox").interactable);
    EXPECT_EQ(text("txtTimer"), "collect!");
}

TEST_F(TimedRewardPanelTest, ARewardThatFellDueDuringPlayIsClaimableBackInTheMenu) {
    dw::Prefs::setInt("StartReward", 2);
    dw::Prefs::setString("TimedRewardsTime", ago(3599.5));
    openMenuPastStartup();
    standInForGameplay();
    world->loadSceneNow(1);
    seconds(2); // the countdown ends here, with no box to hear it
    world->loadSceneNow(0);
    frames(1);
    EXPECT_TRUE(button("btnClaim").interactable);
    EXPECT_EQ(text("txtTimer"), "collect!");
}

TEST_F(TimedRewardPanelTest, TheChestOpensASecondAfterTheTap) {
    openMenuPastStartup();
    click("btnClaim");
    click("tapbox");
    EXPECT_FALSE(shown("rewardScreen"));
    seconds(0.9);
    EXPECT_FALSE(shown("rewardScreen"));
    // The two waits add up to 1.1 s, so the chest must open between 0.9 and 1.1 s after the tap.
    seconds(0.2);
    EXPECT_TRUE(shown("rewardScreen"));
    EXPECT_EQ(dw::Audio::playedCount("reward"), 2);
    click("rewardScreen/collect");
    EXPECT_FALSE(shown("panelReward"));
    // activeSelf reads the object's own flag, so this holds even if a hidden parent would already
    // keep the screen out of sight.
    EXPECT_FALSE(obj("rewardScreen").activeSelf());
    EXPECT_FALSE(obj("tapScreen").activeSelf());
}

TEST_F(TimedRewardPanelTest, ResetForgetsTheClaimAndLocksTheButton) {
    openMenuPastStartup();
    click("btnClaim");
    panel().OnResetClick();
    EXPECT_FALSE(dw::Prefs::hasKey("TimedRewardsTime"));
    EXPECT_FALSE(button("btnClaim").interactable);
    EXPECT_DOUBLE_EQ(RewardTimer::get().timer, 3600);
}

} // namespace
} // namespace game
