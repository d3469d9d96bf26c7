// How fast hunger and thirst drain on the raft, in the water and during the
// first quest, and that damage lowers health.
#include "tests/game/survival/VitalsFixture.h"

namespace vitalstest {
namespace {

struct DrainCase {
    const char* name;
    int quest;
    bool grounded;
    double noWarningAt, warningAt; // the hunger warning (below 0.2) is up between the two
    double aliveAt, failedAt;      // the run has failed between the two
};

class Drain : public Vitals, public ::testing::WithParamInterface<DrainCase> {};

TEST_P(Drain, WarnsAndFailsOnTime) {
    const DrainCase& c = GetParam();
    game::PlayerHealth::grounded = c.grounded;
    start({}, {{"Quests", c.quest}, {"HealthLevel", 1}});
    double t = 0;
    auto until = [&](double s) {
        play(s - t);
        t = s;
    };
    until(c.noWarningAt);
    EXPECT_FALSE(shown("refillmsghunger"));
    until(c.warningAt);
    EXPECT_TRUE(shown("refillmsghunger"));
    EXPECT_TRUE(shown("refillmsgthirst"));
    until(c.aliveAt);
    EXPECT_FALSE(shown("failedob"));
    until(c.failedAt);
    EXPECT_TRUE(shown("failedob"));
}

INSTANTIATE_TEST_SUITE_P(Vitals, Drain,
                         ::testing::Values(DrainCase{"onTheRaft", 1, true, 799, 801, 989, 991},
                                           DrainCase{"inTheWater", 3, false, 26, 27.5, 32.5, 33.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vitals, NothingDrainsDuringTheFirstQuestButHealthStillFalls) {
    start({}, {{"Quests", 0}});
    play(1200); // off the raft all along: the fast rate would have emptied both bars
    EXPECT_GT(fill(vitals->HungerObject), 0.999f);
    EXPECT_GT(fill(vitals->ThirstObject), 0.999f);
    EXPECT_FALSE(shown("failedob"));

    vitals->TakeDamage(0.5f);
    frame();
    EXPECT_NEAR(fill(vitals->healthSlider), 0.5f, 1e-6);
    EXPECT_NEAR(dw::Prefs::getFloat("health"), 0.5f, 1e-6);
    vitals->TakeDamage(0.495f);
    frame();
    EXPECT_TRUE(shown("failedob"));
}

TEST_F(Vitals, BarsStartFromTheStoreAndStayWithinTheirRange) {
    start({{"health", 0.4f}, {"hunger", 0.6f}, {"thirst", 0.7f}}, {{"Quests", 1}, {"HealthLevel", 1}});
    EXPECT_NEAR(fill(vitals->healthSlider), 0.4f, 1e-6);
    EXPECT_NEAR(fill(vitals->HungerObject), 0.6f, 1e-3);
    vitals->TakeDamage(-5);
    frame();
    EXPECT_EQ(fill(vitals->healthSlider), 1.0f);
}

} // namespace
} // namespace vitalstest
