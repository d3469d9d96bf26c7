// The tutorial's hints (jump, hunger, thirst) and their exclusion, the
// raft-health panel, and what standing on and leaving the raft tells others.
#include "platform/physics/Collider.h"
#include "tests/game/survival/VitalsFixture.h"

namespace vitalstest {
namespace {

// Names another hint that is already up and should keep the jump hint closed.
enum class Other { None, HungerHint, HammerHint };

// One situation for the jump hint. The first case meets every condition and opens it; each of the
// others changes a single value from that case and must keep it closed, so a failure points at one
// condition.
struct JumpCase {
    const char* name;
    bool grounded;
    int quest, acknowledged;
    Other other;
    bool shows;
};

class JumpHint : public Vitals, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpHint, OpensOffTheRaftWhenNoOtherHintIsUp) {
    const JumpCase& c = GetParam();
    game::PlayerHealth::grounded = c.grounded;
    start({}, {{"Quests", c.quest}, {"JumT", c.acknowledged}, {"HealthLevel", 1}});
    // Set after start(), so that nothing done while the scene starts can overwrite the flags. They
    // are shared by the whole game, not held by this component.
    if (c.other == Other::HungerHint) game::PlayerHealth::checkThunger = true;
    if (c.other == Other::HammerHint) game::flags::Checkhammar = true;
    // Puts the hint back to closed with its flag clear, so the result comes from the one frame
    // below and not from anything start() already opened.
    vitals->JumpT->setActive(false);
    game::PlayerHealth::checkTjump = false;
    frame();
    EXPECT_EQ(shown("JumpT"), c.shows);
    // The flag must follow the panel, because the other hints can only keep clear of this one if
    // it is true exactly while the panel is up.
    EXPECT_EQ(game::PlayerHealth::checkTjump, c.shows);
}

INSTANTIATE_TEST_SUITE_P(Vitals, JumpHint,
                         ::testing::Values(JumpCase{"inTheWater", false, 1, 0, Other::None, true},
                                           JumpCase{"onTheRaft", true, 1, 0, Other::None, false},
                                           JumpCase{"duringTheFirstQuest", false, 0, 0, Other::None, false},
                                           JumpCase{"acknowledged", false, 1, 1, Other::None, false},
                                           JumpCase{"hungerHintUp", false, 1, 0, Other::HungerHint, false},
                                           JumpCase{"hammerHintUp", false, 1, 0, Other::HammerHint, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Levels and stored progress for the hunger and thirst hints. A level of 0.45 counts as low and
// 0.55 does not, so the limit lies between them.
struct BarHintCase {
    const char* name;
    float hunger, thirst;
    int tutorialDone, hungerSeen, thirstSeen;
    bool hungerHint, thirstHint;
};

class BarHints : public Vitals, public ::testing::WithParamInterface<BarHintCase> {};

// Thirst has to wait until the hunger hint has been seen. With both at 0.45 only hunger shows;
// with hunger at 0.55 and its hint unseen neither shows, although thirst is low. Once HungerT is
// 1, thirst may show.
TEST_P(BarHints, HungerComesFirstThenThirst) {
    const BarHintCase& c = GetParam();
    game::PlayerHealth::grounded = true;
    start({{"hunger", c.hunger}, {"thirst", c.thirst}}, {{"Quests", 2},
                                                         {"Tgameplay", c.tutorialDone},
                                                         {"HungerT", c.hungerSeen},
                                                         {"ThirstT", c.thirstSeen},
                                                         {"HealthLevel", 1}});
    EXPECT_EQ(shown("HungerT"), c.hungerHint);
    EXPECT_EQ(game::PlayerHealth::checkThunger, c.hungerHint);
    EXPECT_EQ(shown("ThirstT"), c.thirstHint);
    EXPECT_EQ(game::PlayerHealth::checkTthirst, c.thirstHint);
}

INSTANTIATE_TEST_SUITE_P(Vitals, BarHints,
                         ::testing::Values(BarHintCase{"hungerLow", 0.45f, 0.45f, 1, 0, 0, true, false},
                                           BarHintCase{"tutorialNotDone", 0.45f, 0.45f, 0, 0, 0, false, false},
                                           BarHintCase{"hungerNotLowYet", 0.55f, 0.45f, 1, 0, 0, false, false},
                                           BarHintCase{"thirstAfterHunger", 0.9f, 0.45f, 1, 1, 0, false, true},
                                           BarHintCase{"bothSeen", 0.45f, 0.45f, 1, 1, 1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stock before and after closing the raft-health panel. The gift is one plank, one barrel and one
// crate, and holding any one of the three is enough to lose it: two crates alone stay 0, 0, 2.
struct TopUpCase {
    const char* name;
    int plank, barrels, crates;
    int plankAfter, barrelsAfter, cratesAfter;
};

class RaftHealthPanel : public Vitals, public ::testing::WithParamInterface<TopUpCase> {};

TEST_P(RaftHealthPanel, ShowsOnceAndGivesOnePlanksWorthOnlyToTheEmptyHanded) {
    const TopUpCase& c = GetParam();
    start({{"health", 0.7f}},
          {{"Quests", 1}, {"HealthLevel", 1}, {"plank", c.plank}, {"barrels", c.barrels}, {"crates", c.crates}});
    EXPECT_TRUE(shown("raftHealthPanel"));
    vitals->CheckRaftHealth();
    frame();
    EXPECT_FALSE(shown("raftHealthPanel"));
    EXPECT_EQ(dw::Prefs::getInt("RaftHealthLevel"), 1);
    EXPECT_EQ(dw::Prefs::getInt("plank"), c.plankAfter);
    EXPECT_EQ(dw::Prefs::getInt("barrels"), c.barrelsAfter);
    EXPECT_EQ(dw::Prefs::getInt("crates"), c.cratesAfter);
    // Lowers the health again, from 0.7 towards 0.4, which would call for the panel if
    // RaftHealthLevel did not record that it has been shown.
    vitals->TakeDamage(0.3f);
    frame();
    EXPECT_FALSE(shown("raftHealthPanel"));
}

INSTANTIATE_TEST_SUITE_P(Vitals, RaftHealthPanel,
                         ::testing::Values(TopUpCase{"emptyHanded", 0, 0, 0, 1, 1, 1},
                                           TopUpCase{"onePlankHeld", 1, 0, 0, 1, 0, 0},
                                           TopUpCase{"cratesHeld", 0, 0, 2, 0, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vitals, FullHealthPutsAwayTheRepairPointers) {
    start({{"health", 0.9f}}, {{"Quests", 1}, {"HealthLevel", 1}, {"RaftHealthLevel", 1}});
    EXPECT_TRUE(shown("arrowtwo"));
    // A call to SetHealthSlider at 0.9 must leave the pointer up; only a full bar puts it away.
    vitals->SetHealthSlider();
    frame();
    EXPECT_TRUE(shown("arrowtwo"));
    // Written straight to the bar, because the frame step judges full health by its fill.
    vitals->healthSlider->fillAmount = 1.0f;
    frame();
    EXPECT_FALSE(shown("arrowtwo"));
    EXPECT_FALSE(shown("HealthstopButtonspenal"));
    // At level 2 the first arrow must be gone as well.
    dw::Prefs::setInt("RaftHealthLevel", 2);
    frame();
    EXPECT_FALSE(shown("arrow"));
}

TEST_F(Vitals, LeavingTheRaftFreesTheHookLauncher) {
    start({}, {{"Quests", 1}, {"HealthLevel", 1}});
    dw::GameObject& deck = make("deck");
    deck.setTag("Ground");
    auto& zone = deck.addComponent<dw::BoxCollider>();
    dw::GameObject& sea = make("sea");
    sea.setTag("water");
    auto& water = sea.addComponent<dw::BoxCollider>();

    // The trigger handlers are called directly, so the colliders need no overlap and no physics
    // step; only the tags of their objects matter.
    vitals->onTriggerStay(zone);
    EXPECT_TRUE(game::PlayerHealth::grounded);
    EXPECT_TRUE(shown("FireOff"));

    // Both flags start opposite to what leaving the raft should set, so the checks cannot pass on
    // values left over from before.
    game::InstantiateHook::Fire = true;
    game::InstantiateHook::findoff = false;
    vitals->onTriggerExit(water); // only the raft's ground counts
    EXPECT_TRUE(game::PlayerHealth::grounded);
    EXPECT_TRUE(game::InstantiateHook::Fire);

    vitals->onTriggerExit(zone);
    EXPECT_FALSE(game::PlayerHealth::grounded);
    EXPECT_FALSE(game::InstantiateHook::Fire);
    EXPECT_TRUE(game::InstantiateHook::findoff);
    EXPECT_FALSE(shown("FireOff"));
}

// The first component stays the shared player. A later one must take away the object it sits on
// and leave the shared pointer alone, or code that asks for the player would reach a destroyed
// component.
TEST_F(Vitals, ASecondVitalsComponentRemovesItsOwnObject) {
    start({}, {{"Quests", 1}});
    dw::GameObject& extra = make("extraPlayer");
    extra.addComponent<game::PlayerHealth>();
    // Two frames leave time for the object to start and for its removal to be carried out.
    frame();
    frame();
    // The search includes inactive objects, so an extra player that was merely switched off would
    // still be found and fail the test.
    EXPECT_EQ(world.findIncludingInactive("extraPlayer"), nullptr);
    EXPECT_EQ(game::PlayerHealth::player(), vitals);
    EXPECT_EQ(game::PlayerHealth::Instance(), vitals);
}

} // namespace
} // namespace vitalstest
