/*
 * Follows the menu's start-up panels frame by frame. A full start shows the connecting panel, one
 * frame later the loading panel, which is the object named MenuPanel, and hides that after 240
 * frames. The static fields check, load1Time, showstory and loadnotagain carry the state:
 * loadnotagain picks the quick way without panels, and showstory goes from 0 to 1 when the wait is
 * over. Because they outlive the scene, a second visit behaves differently from the first.
 */
#include "game/services/InternetConnection.h"

#include "tests/game/state/MenuTestWorld.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::logCount;
using testing::MenuTestWorld;

class InternetConnectionTest : public MenuTestWorld {
protected:
    // Frames until the object's shown state flips, at most `limit`; -1 if it never does.
    int framesUntilFlip(const std::string& path, int limit) {
        // Compared with the state at the call, so it catches showing and hiding alike. The count
        // includes the frame in which the change appears.
        bool was = shown(path);
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (shown(path) != was) return n;
        }
        return -1;
    }
};

TEST_F(InternetConnectionTest, AFullStartConnectsThenLoadsForFourSeconds) {
    openMenu();
    EXPECT_TRUE(shown("MainConnectingPanel"));
    EXPECT_TRUE(shown("connectingpanel"));
    EXPECT_TRUE(shown("Bars"));
    EXPECT_FALSE(obj("MenuPanel").activeSelf());
    EXPECT_FALSE(obj("optimization").activeSelf());
    EXPECT_EQ(logCount("there"), 1);
    EXPECT_EQ(InternetConnection::check, 1);

    frames(1);
    EXPECT_FALSE(shown("MainConnectingPanel"));
    EXPECT_TRUE(shown("MenuPanel"));
    EXPECT_TRUE(shown("connectedpanel"));
    EXPECT_FALSE(obj("connectingpanel").activeSelf());
    EXPECT_FALSE(obj("Bars").activeSelf());
    EXPECT_EQ(InternetConnection::check, 0);
    EXPECT_FALSE(InternetConnection::load1Time);
    EXPECT_EQ(InternetConnection::showstory, 0);
    EXPECT_FALSE(obj("soundbg").activeSelf());

    // 4 s at 60 frames a second is 240. The limit of 300 leaves room for a late flip to be
    // reported with its real number instead of -1.
    EXPECT_EQ(framesUntilFlip("MenuPanel", 300), 240) << "exactly four seconds of loading";
    EXPECT_TRUE(obj("soundbg").activeSelf());
    EXPECT_TRUE(obj("optimization").activeSelf());
    EXPECT_EQ(InternetConnection::showstory, 1);
}

TEST_F(InternetConnectionTest, AfterBeingWastedTheMenuOpensTheQuickWay) {
    // Must be set before the menu opens, since the choice is already visible right after the load.
    InternetConnection::loadnotagain = 1;
    openMenu();
    EXPECT_FALSE(obj("MenuPanel").activeSelf());
    EXPECT_FALSE(obj("MainConnectingPanel").activeSelf());
    EXPECT_TRUE(obj("soundbg").activeSelf());
    EXPECT_TRUE(obj("optimization").activeSelf());
    EXPECT_FALSE(obj("survivalpack/Limitedoffer").activeSelf());
    EXPECT_FALSE(obj("basicpack/Limitedoffer").activeSelf());
    // 360 frames outlast the 240 of a full start, so a loading panel on the usual timing would be
    // caught.
    EXPECT_EQ(framesUntilFlip("MenuPanel", 360), -1);
    EXPECT_EQ(logCount("there"), 0);
    EXPECT_EQ(InternetConnection::check, 0);
    // And every later visit, however the player comes back.
    world->loadSceneNow(0);
    // loadnotagain is not set again before this second load; the first visit must have left it in
    // force.
    frames(1);
    EXPECT_FALSE(obj("MainConnectingPanel").activeSelf());
}

TEST_F(InternetConnectionTest, ASecondFullVisitSkipsTheLoadingPanelButKeepsTheWait) {
    openMenu();
    // Long enough for the first visit to finish: one frame of connecting and four seconds of
    // loading.
    seconds(5);
    world->loadSceneNow(0);
    frames(1);
    // The reload puts showstory back to 0 and it reaches 1 again within the 360 frames, although
    // the panel never appears.
    EXPECT_EQ(InternetConnection::showstory, 0);
    EXPECT_EQ(framesUntilFlip("MenuPanel", 360), -1) << "shown once per run";
    EXPECT_EQ(InternetConnection::showstory, 1);
}

TEST_F(InternetConnectionTest, AFullStartKeepsOnlyTheFirstOffer) {
    openMenu();
    // Both packs have a child called Limitedoffer, so the parent's name in the path tells them
    // apart.
    EXPECT_TRUE(obj("survivalpack/Limitedoffer").activeSelf());
    EXPECT_FALSE(obj("basicpack/Limitedoffer").activeSelf());
}

TEST_F(InternetConnectionTest, NotReachedShowsTheOfflineState) {
    openMenu();
    // Lets the connection succeed first, so notreached() has a shown connectedpanel to take down.
    frames(1);
    world->findComponent<InternetConnection>()->notreached();
    EXPECT_TRUE(obj("notconnected").activeSelf());
    EXPECT_FALSE(obj("connectedpanel").activeSelf());
    EXPECT_FALSE(obj("connectingpanel").activeSelf());
    EXPECT_FALSE(obj("Bars").activeSelf());
}

} // namespace
} // namespace game
