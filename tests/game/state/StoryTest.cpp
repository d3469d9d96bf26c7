/*
 * Plays the story on the start menu frame by frame and measures when each of its six pages comes
 * and goes. Two shared values steer it: InternetConnection::showstory becomes 1 when loading ends
 * and starts the page timing, and the StartGame preference becomes 1 once the last page has gone,
 * which keeps the story from playing again. The fade test sets showstory itself, so it can look at
 * the black overlay around the first page change without waiting for the loading screens.
 */
#include "game/state/Story.h"

#include "game/state/fadescript.h"
#include "platform/ui/UI.h"
#include "tests/game/state/MenuTestWorld.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::MenuTestWorld;

class StoryTest : public MenuTestWorld {
protected:
    int pageShown() {
        int shownPage = -1;
        for (int i = 0; i < 6; ++i)
            if (obj("StoryOb" + std::to_string(i)).activeSelf()) {
                EXPECT_EQ(shownPage, -1) << "two pages at once";
                shownPage = i;
            }
        return shownPage;
    }
};

TEST_F(StoryTest, PlaysOncePageByPageAfterTheLoadingScreen) {
    openMenu();
    EXPECT_TRUE(shown("Storymain"));
    EXPECT_EQ(pageShown(), 0);
    // Frame by frame: when loading ends, when each page comes, when the story is over.
    int frame = 1, storyFrom = -1, seenAt = -1, hiddenAt = -1;
    std::vector<int> switches;
    int page = 0;
    // The cap of 2400 frames, 40 s, ends the loop if the panel never closes; hiddenAt then stays
    // -1 and the comparison with seenAt fails.
    while (frame < 60 * 40 && hiddenAt < 0) {
        frames(1);
        ++frame;
        if (storyFrom < 0 && InternetConnection::showstory == 1) storyFrom = frame;
        if (seenAt < 0 && dw::Prefs::getInt("StartGame") == 1) seenAt = frame;
        if (!shown("Storymain"))
            hiddenAt = frame;
        else if (seenAt >= 0)
            continue; // the last page has gone; the panel closes next
        else if (int p = pageShown(); p != page) {
            EXPECT_EQ(p, page + 1) << "pages come in order";
            switches.push_back(frame);
            page = p;
        }
    }
    // Held while the start-up screens run: four seconds of loading.
    EXPECT_NEAR(storyFrom / 60.0, 4.03, 0.05);
    ASSERT_EQ(switches.size(), 5u);
    int last = storyFrom;
    for (int at : switches) {
        EXPECT_NEAR((at - last) / 60.0, 4.02, 0.03) << "a page stays a little over 4 s";
        last = at;
    }
    EXPECT_NEAR((seenAt - last) / 60.0, 4.02, 0.03) << "the last page too";
    EXPECT_EQ(hiddenAt, seenAt + 1);
    // It never plays again.
    world->loadSceneNow(0);
    frames(1);
    EXPECT_FALSE(shown("Storymain"));
}

TEST_F(StoryTest, ASeenStoryNeverPlays) {
    dw::Prefs::setInt("StartGame", 1);
    openMenu();
    EXPECT_FALSE(shown("Storymain"));
    seconds(12);
    EXPECT_EQ(InternetConnection::showstory, 1);
    // activeSelf reads the page's own flag, so page 0 still counts here although the panel is
    // hidden: no page has moved on.
    EXPECT_EQ(pageShown(), 0);
}

TEST_F(StoryTest, EachPageFadesInFromBlack) {
    openMenu();
    auto* fade = world->findComponent<fadescript>();
    ASSERT_NE(fade, nullptr);
    seconds(2);
    EXPECT_FLOAT_EQ(fade->alpha, 0) << "the menu itself fades in first";
    InternetConnection::showstory = 1;
    seconds(4.05);
    EXPECT_GT(fade->alpha, 0.9f);
    EXPECT_GT(dw::UI::overlayAlpha(), 0.9f);
    seconds(0.5);
    // The overlay falls from 1 by fadeSpeed each second, so half a second takes away half of
    // fadeSpeed.
    EXPECT_NEAR(fade->alpha, 1 - 0.5f * fade->fadeSpeed, 0.05f);
}

} // namespace
} // namespace game
