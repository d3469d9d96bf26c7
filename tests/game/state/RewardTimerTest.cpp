/*
 * Checks the 3600-second countdown to the next timed reward: how it resumes from the stored time,
 * when it becomes claimable, and what a claim, a reset or a scene change does to it. A test that
 * needs an earlier claim stores its time before it first calls timer, because the countdown takes
 * its starting value from the store when the timer is made. After that, frames and seconds move
 * the wall clock and the world together, so the stored time and the countdown can be compared.
 */
#include "game/state/RewardTimer.h"

#include "platform/core/Time.h"
#include "tests/game/state/MenuTestWorld.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace std::chrono;
using testing::MenuTestWorld;

class RewardTimerTest : public MenuTestWorld {
protected:
    // A stand-alone timer on an object of its own, made the way the reward box makes one.
    RewardTimer& timer() { return RewardTimer::get(); }

    std::string stored() { return dw::Prefs::getString("TimedRewardsTime"); }
    // Seconds between the stored time and now.
    double storedAge() {
        auto m = RoundTripTime::parse(stored());
        EXPECT_TRUE(m.has_value()) << stored();
        // An unreadable time has already failed the expectation above; -1 merely avoids reading an
        // empty optional.
        return m ? RoundTripTime::seconds(clock - *m) : -1;
    }
    // A negative argument gives a time in the future.
    std::string ago(double s) { return RoundTripTime::formatLocal(clock - RoundTripTime::fromSeconds(s)); }
};

TEST_F(RewardTimerTest, AFreshInstallCountsAWholePeriodAndStoresTheImpliedClaim) {
    RewardTimer& t = timer();
    EXPECT_DOUBLE_EQ(t.timer, 3600);
    // Making the timer stores nothing; the key first appears once frames run.
    EXPECT_FALSE(dw::Prefs::hasKey("TimedRewardsTime"));
    seconds(10);
    EXPECT_NEAR(t.timer, 3590, 0.05);
    // The stored time is when the countdown began: now minus what has run.
    EXPECT_NEAR(storedAge(), 10, 0.05);
    EXPECT_FALSE(t.canClaim);
}

TEST_F(RewardTimerTest, TheCountdownGoesOnAcrossRestartsInRealTime) {
    struct Case {
        double claimedAgo; // seconds before this start
        double left;       // what the countdown shows at start
        bool claimable;    // after the first frame
    } cases[] = {
        {0, 3600, false}, {1800, 1800, false}, {3599, 1, false}, {3600, 0, true}, {86400, 0, true},
    };
    for (const auto& c : cases) {
        restart();
        dw::Prefs::setString("TimedRewardsTime", ago(c.claimedAgo));
        RewardTimer& t = timer();
        if (c.left > 0) {
            EXPECT_NEAR(t.timer, c.left, 0.01) << c.claimedAgo;
        }
        frames(1);
        EXPECT_EQ(t.canClaim, c.claimable) << c.claimedAgo;
    }
}

TEST_F(RewardTimerTest, RaisesCanClaimOnceWhenTheCountdownEnds) {
    dw::Prefs::setString("TimedRewardsTime", ago(3599));
    RewardTimer& t = timer();
    int raised = 0;
    t.onCanClaim(t, [&] { ++raised; });
    // One second is left, so 54 frames stay short of the end and the 12 that follow pass it at
    // about 1.1 s.
    seconds(0.9);
    EXPECT_EQ(raised, 0);
    seconds(0.2);
    EXPECT_EQ(raised, 1);
    seconds(5);
    EXPECT_EQ(raised, 1);
    // Waiting to be claimed, the store keeps the last implied claim and stops moving.
    std::string kept = stored();
    seconds(1);
    EXPECT_EQ(stored(), kept);
}

TEST_F(RewardTimerTest, AListenerGoesWithItsOwner) {
    dw::Prefs::setString("TimedRewardsTime", ago(3599.5));
    RewardTimer& t = timer();
    auto& owner = world->createObject("owner");
    auto& c = owner.addComponent<dw::Image>();
    int raised = 0;
    t.onCanClaim(c, [&] { ++raised; });
    world->destroy(owner);
    seconds(1);
    // Shows that the countdown did end, so the silence below is due to the destroyed owner.
    EXPECT_TRUE(t.canClaim);
    EXPECT_EQ(raised, 0);
}

TEST_F(RewardTimerTest, ClaimStartsAFreshPeriodAndResetForgetsTheClaim) {
    dw::Prefs::setString("TimedRewardsTime", ago(7200));
    RewardTimer& t = timer();
    // Claimability is decided in a frame, not when the timer is made.
    frames(1);
    ASSERT_TRUE(t.canClaim);
    t.Claim();
    EXPECT_FALSE(t.canClaim);
    // The overdue hour is not deducted: after 7200 s the new period is still a full 3600.
    EXPECT_DOUBLE_EQ(t.timer, 3600);
    EXPECT_NEAR(storedAge(), 0, 0.001);
    seconds(2);
    EXPECT_NEAR(t.timer, 3598, 0.05);

    t.Reset();
    // Checked before another frame runs, as a running countdown would store the time again.
    EXPECT_FALSE(dw::Prefs::hasKey("TimedRewardsTime"));
    EXPECT_DOUBLE_EQ(t.timer, 3600);
}

TEST_F(RewardTimerTest, KeepsCountingWhileThePauseHoldsTheGameClock) {
    RewardTimer& t = timer();
    dw::Time::setTimeScale(0);
    seconds(3);
    // The time scale is not among the things a fresh run resets, so it is put back here for the
    // tests that follow.
    dw::Time::setTimeScale(1);
    EXPECT_NEAR(t.timer, 3597, 0.05);
}

TEST_F(RewardTimerTest, UnreadableOrFutureStoredTimesStartAFreshPeriod) {
    struct Case {
        std::string stored;
        bool logged;
    } cases[] = {
        {"not a time", true},
        {"2026-03-01T12:00:00+00:00", true},
        {"", false},
        {"future", false}, // a claim a day ahead: the device clock was set back
    };
    for (auto& c : cases) {
        restart();
        // Worked out after restart, which sets the clock back to its start. Taken at face value, a
        // claim a day ahead would leave 3600 + 86400 = 90000 s to wait.
        std::string value = c.stored == "future" ? ago(-86400) : c.stored;
        dw::Prefs::setString("TimedRewardsTime", value);
        RewardTimer& t = timer();
        EXPECT_DOUBLE_EQ(t.timer, 3600) << c.stored;
        EXPECT_EQ(testing::logCount("the stored timed-reward time \"" + value +
                                    "\" cannot be read; the countdown "
                                    "starts afresh"),
                  c.logged ? 1 : 0)
            << c.stored;
        frames(1);
        EXPECT_NEAR(storedAge(), 1.0 / 60.0, 0.01) << "rewritten as a readable time: " << c.stored;
    }
}

TEST_F(RewardTimerTest, OneTimerLivesThroughEveryVisitOfTheMenu) {
    openMenu();
    RewardTimer* first = RewardTimer::instance.get();
    ASSERT_NE(first, nullptr);
    seconds(5);
    standInForGameplay();
    world->loadSceneNow(1);
    frames(1);
    EXPECT_EQ(RewardTimer::instance.get(), first);
    world->loadSceneNow(0);
    frames(2);
    EXPECT_EQ(RewardTimer::instance.get(), first);
    // The second menu has to take up the existing timer, not add another.
    EXPECT_EQ(world->findComponents<RewardTimer>().size(), 1u);
    // The frames add up to 1 + 300 + 1 + 2 = 304, which is 5 s and 4 frames, counted through both
    // scene changes.
    EXPECT_NEAR(first->timer, 3600 - 5 - 4.0 / 60.0, 0.05);
}

} // namespace
} // namespace game
