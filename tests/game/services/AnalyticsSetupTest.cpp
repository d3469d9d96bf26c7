/*
 * Opens the menu with a scripted dependency check, which answers with a chosen status after a
 * chosen number of frames, and counts what reaches the "design" and "event" SDKs. A status of 0
 * lets GameLaunched out, to "event" alone, while collection is switched on whatever the status.
 * The static gameLaunched flag outlives the menu scene, so a later visit does not send the event
 * again, but one after a failed check still can.
 */
#include "game/services/AnalyticsSetup.h"

#include "game/shared/EventReport.h"
#include "tests/game/state/MenuTestWorld.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::eventCount;
using testing::logCount;
using testing::MenuTestWorld;

class AnalyticsSetupTest : public MenuTestWorld {
protected:
    // Dereferences the search result unchecked, so call it only while the menu scene is loaded.
    AnalyticsSetup& setup() { return *world->findComponent<AnalyticsSetup>(); }
    void leaveAndComeBack() {
        standInForGameplay();
        world->loadSceneNow(1);
        frames(2);
        openMenu();
    }
};

TEST_F(AnalyticsSetupTest, TheCheckDecidesGameLaunchedButCollectionIsOnEitherWay) {
    struct Case {
        int status;
        int delayFrames;
    } cases[] = {{0, 1}, {0, 30}, {2, 1}, {-1, 12}};
    // Both short and long delays are tried for a pass, and both a positive and a negative status
    // for a failure, since anything but 0 must count as one.
    for (const auto& c : cases) {
        restart();
        dw::EventAnalytics::setTestDependencyCheck(c.status, c.delayFrames);
        openMenu();
        // Stops one frame short of the answer: a delay of 30 runs 29 frames, a delay of 1 runs
        // none. The two frames after these checks then carry the case past its answer.
        frames(c.delayFrames - 1); // the check has not answered yet
        EXPECT_FALSE(dw::EventAnalytics::collectionEnabled()) << c.status;
        EXPECT_EQ(eventCount("event", "GameLaunched"), 0) << c.status;

        frames(2);
        const std::string errorLine = "Could not resolve all event analytics dependencies: " + std::to_string(c.status);
        EXPECT_TRUE(dw::EventAnalytics::collectionEnabled()) << c.status;
        EXPECT_EQ(AnalyticsSetup::gameLaunched, c.status == 0) << c.status;
        EXPECT_EQ(setup().app != nullptr, c.status == 0) << c.status;
        EXPECT_EQ(logCount(errorLine), c.status == 0 ? 0 : 1) << c.status;
        EXPECT_EQ(eventCount("event", "GameLaunched"), c.status == 0 ? 1 : 0) << c.status;
        EXPECT_EQ(eventCount("design", "GameLaunched"), 0) << c.status;

        // Whatever the check said, the other events still reach both SDKs.
        analytics::send("Lang_Eng");
        EXPECT_EQ(eventCount("design", "Lang_Eng"), 1) << c.status;
        EXPECT_EQ(eventCount("event", "Lang_Eng"), 1) << c.status;
        // Two more seconds of frames would expose a late or repeated send.
        frames(120);
        EXPECT_EQ(eventCount("event", "GameLaunched"), c.status == 0 ? 1 : 0) << c.status;
    }
}

TEST_F(AnalyticsSetupTest, GameLaunchedGoesOutOncePerAppRunAcrossMenuVisits) {
    openMenu();
    frames(2);
    ASSERT_EQ(eventCount("event", "GameLaunched"), 1);
    leaveAndComeBack();
    frames(60);
    EXPECT_EQ(eventCount("event", "GameLaunched"), 1);
}

TEST_F(AnalyticsSetupTest, AFailedFirstCheckLetsALaterMenuVisitSendIt) {
    dw::EventAnalytics::setTestDependencyCheck(3);
    openMenu();
    frames(5);
    EXPECT_EQ(eventCount("event", "GameLaunched"), 0);
    // Clears the scripted status 3, so the second menu visit makes its check without it.
    dw::EventAnalytics::setTestDependencyCheck(std::nullopt);
    leaveAndComeBack();
    frames(5);
    EXPECT_EQ(eventCount("event", "GameLaunched"), 1);
}

TEST_F(AnalyticsSetupTest, ACheckThatAnswersAfterTheMenuIsGoneIsDropped) {
    // No frame runs between opening the menu and leaving it, so the answer falls due in scene 1.
    // The 20 frames there go well past the delay of 10.
    dw::EventAnalytics::setTestDependencyCheck(0, 10);
    openMenu();
    standInForGameplay();
    world->loadSceneNow(1);
    frames(20);
    EXPECT_FALSE(AnalyticsSetup::gameLaunched);
    EXPECT_EQ(eventCount("event", "GameLaunched"), 0);
}

TEST_F(AnalyticsSetupTest, TheWaitForGameLaunchedHoldsWithTheClockStopped) {
    openMenu();
    // Frames still run at time scale 0 but scaled time does not advance, so a wait measured in
    // scaled seconds would never end here.
    world->setTimeScale(0);
    frames(3);
    EXPECT_EQ(eventCount("event", "GameLaunched"), 1);
}

} // namespace
} // namespace game
