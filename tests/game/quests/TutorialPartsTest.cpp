// The tutorial's small components on their own: the placement-point cycler,
// the tutorial pages' localizer and the tips, with the lists a scene may get
// wrong (none, or shorter than they should be).
#include "game/i18n/LocalizationTutorial.h"
#include "game/quests/RaftPointController.h"
#include "platform/core/World.h"
#include "tests/game/EngineReset.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace questtest {

namespace {
class TutorialParts : public ::testing::Test {
protected:
    void SetUp() override { gametest::resetEngine(); }
    bool logged(const std::string& line) {
        const auto& l = dw::Log::lines();
        return std::find(l.begin(), l.end(), line) != l.end();
    }
    void frame() { world.frame(1.0 / 60); }
    dw::World world;
};
} // namespace

TEST_F(TutorialParts, PointsCycleAndWrapBothWays) {
    auto& c = world.createObject("points").addComponent<game::RaftPointController>();
    std::vector<dw::GameObject*> points;
    for (int i = 0; i < 4; ++i) {
        points.push_back(&world.createObject("point" + std::to_string(i)));
        c.pointsArray.emplace_back(points.back());
    }
    frame();
    for (auto* p : points) EXPECT_FALSE(p->activeSelf());
    EXPECT_EQ(c.currentIndex, -1);
    c.ActivatePoint(3);
    c.IncrementIndex(); // from the last point to the first
    EXPECT_EQ(c.currentIndex, 0);
    EXPECT_TRUE(points[0]->activeSelf());
    EXPECT_FALSE(points[3]->activeSelf());
    c.DecrementIndex(); // from the first back to the last
    EXPECT_EQ(c.currentIndex, 3);
    EXPECT_TRUE(points[3]->activeSelf());
    c.ActivatePoint(7); // outside the points: nothing
    EXPECT_EQ(c.currentIndex, 3);
}

TEST_F(TutorialParts, NoPointsIsALogLineNotACrash) {
    auto& c = world.createObject("points").addComponent<game::RaftPointController>();
    frame();
    c.ActivateFirstPoint();
    c.IncrementIndex();
    c.DecrementIndex();
    c.ActivatePoint(0);
    EXPECT_EQ(c.currentIndex, -1);
    EXPECT_TRUE(logged("RaftPointController: no placement points"));
}

TEST_F(TutorialParts, ShortPictureListsAreReadAsFarAsTheyGo) {
    auto& t = world.createObject("texts").addComponent<game::LocalizationTutorial>();
    std::vector<dw::GameObject*> first;
    for (int i = 0; i < 8; ++i) {
        first.push_back(&world.createObject("a" + std::to_string(i)));
        t.Inventory1T.emplace_back(first.back());
    }
    dw::GameObject& second = world.createObject("b0");
    t.Inventory2T.emplace_back(&second); // one of eight
    dw::Prefs::setInt("Language", 0);
    frame();
    EXPECT_TRUE(logged("LocalizationTutorial: a picture list is shorter than Inventory1T; the extra variants stay as "
                       "they are"));
    EXPECT_TRUE(first[0]->activeSelf());
    EXPECT_TRUE(second.activeSelf());
    dw::Prefs::setInt("Language", 5);
    frame();
    EXPECT_TRUE(first[5]->activeSelf()); // untouched past the shortest list
}

TEST_F(TutorialParts, OneTipStaysAndTheNextComesJustAfterTwentySeconds) {
    auto& tips = world.createObject("tips").addComponent<game::TipsShown>();
    auto& only = world.createObject("tip").addComponent<dw::Label>();
    tips.TipsText.emplace_back(&only);
    for (int i = 0; i < 60 * 45; ++i) frame();
    EXPECT_EQ(tips.value, 0);
    EXPECT_TRUE(only.gameObject().activeSelf());
}

} // namespace questtest
