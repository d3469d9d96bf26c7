// The shark in the real gameplay scene: which bite point it takes by quest
// index, the running minima kept for its whole life, the knocked-out board,
// and what stops it (a stopped clock, the pause menu, a failure).
#include "game/shared/Flags.h"
#include "game/survival/BiteAttackShark.h"
#include "game/survival/CrossbowAnimation.h"
#include "game/survival/PlayerHealth.h"
#include "platform/input/FirstPersonController.h"
#include "platform/input/SplineFollower.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "tests/game/sea/SeaSceneFixture.h"

#include <algorithm>

namespace {

class Shark : public seatest::SeaScene {
protected:
    void start(int quest) {
        for (const char* k : {"Start", "HealthLevel", "Tgameplay", "speart", "RaftT"}) dw::Prefs::setInt(k, 1);
        dw::Prefs::setInt("RaftHealthLevel", 2);
        load(quest);
        quiet("objectspawn");
        // The spawner keeps the shark off in the first quest; these tests want it on.
        shark().setEnabled(true);
        frames(1);
    }
    game::BiteAttackShark& shark() { return *world.findComponent<game::BiteAttackShark>(); }
    dw::Vec3 sharkAt() { return obj("Shark").transform().position(); }
    float health() { return obj("healthSlider").getComponent<dw::Image>()->fillAmount; }
    bool blood() { return obj("BloodImage").activeSelf(); }
    bool oneOf(const dw::Ref<dw::GameObject>& p, const std::vector<dw::Ref<dw::GameObject>>& list) {
        return std::any_of(list.begin(), list.end(), [&](const auto& q) { return q.get() == p.get(); });
    }
};

TEST_F(Shark, TakesTheBitePointsOfTheQuestIndex) {
    struct Case {
        int quest;
        bool firstRaft; // the list of quest index 0
    };
    for (Case c : {Case{0, true}, Case{1, false}, Case{6, false}}) {
        start(c.quest);
        shark().attackNow();
        seconds(2.5);
        const auto& wanted = c.firstRaft ? shark().BiteAttackPoints : shark().BiteAttackPointsfornextquests;
        EXPECT_TRUE(oneOf(shark().tmin, wanted)) << "quest " << c.quest;
        ASSERT_NE(shark().tmin.get(), nullptr);
        EXPECT_LT(glm::length(sharkAt() - shark().tmin->transform().position()), 0.5f) << "quest " << c.quest;
        EXPECT_TRUE(blood());
    }
}

TEST_F(Shark, KnocksOutTheBoardItBitesAt) {
    start(1);
    shark().attackNow();
    seconds(2.5);
    // The bite point nearest the start of the loop is the right-hand one.
    EXPECT_FALSE(obj("RepairRaft2/break2").activeSelf());
    EXPECT_TRUE(obj("RepairRaft2/break1").activeSelf());
}

TEST_F(Shark, KeepsItsNearestPointsForItsWholeLife) {
    start(1);
    shark().attackNow();
    seconds(2.5);
    dw::GameObject* firstBite = shark().tmin.get();
    const float kept = shark().mindist;
    // The bite ends, the shark swims away and back to its loop, and the
    // swim-aways every bite step booked have all run.
    seconds(22);
    EXPECT_FALSE(shark().away);
    EXPECT_EQ(shark().mindist, kept);

    // From the far side of the loop the other bite point is nearer, but the
    // shark goes back to the one it found first.
    auto& path = *obj("Shark").getComponent<dw::SplineFollower>();
    path.setProgress(0.8f);
    frames(1);
    shark().attackNow();
    seconds(4);
    EXPECT_EQ(shark().tmin.get(), firstBite);
    EXPECT_LT(glm::length(sharkAt() - firstBite->transform().position()), 0.5f);
}

TEST_F(Shark, HoldsStillWhileTheGameCannotGoOn) {
    enum class Hold { Clock, Pause, Failure };
    struct Case {
        const char* what;
        Hold hold;
    };
    const Case cases[] = {
        {"the clock stopped", Hold::Clock}, {"the pause menu up", Hold::Pause}, {"the run failed", Hold::Failure}};
    for (const Case& c : cases) {
        start(1);
        shark().attackNow();
        seconds(2);
        ASSERT_TRUE(blood()) << c.what;
        if (c.hold == Hold::Clock) dw::Time::setTimeScale(0);
        if (c.hold == Hold::Pause) obj("pausePanel").setActive(true);
        if (c.hold == Hold::Failure) obj("HungerObject").getComponent<dw::Image>()->fillAmount = 0.005f;
        frames(2);
        const float held = health();
        const dw::Vec3 at = sharkAt();
        seconds(3);
        EXPECT_FALSE(blood()) << c.what;
        EXPECT_EQ(sharkAt(), at) << c.what;
        if (c.hold != Hold::Failure) {
            EXPECT_EQ(health(), held) << c.what;
        }
        dw::Time::setTimeScale(1);
    }
}

TEST_F(Shark, TheSpearTutorialWaitsForEveryOtherHint) {
    bool* others[] = {&game::flags::checkThunger, &game::flags::checkTthirst, &game::flags::Checkhammar,
                      &game::flags::checkTjump};
    for (std::size_t i = 0; i < std::size(others); ++i) {
        SCOPED_TRACE(i);
        bool* other = others[i];
        start(1);
        quiet("QuestManager"); // its hammer hint sets its own flag every frame
        dw::Prefs::setInt("speart", 0);
        *other = true;
        shark().attackNow();
        seconds(2.5);
        EXPECT_TRUE(blood());
        EXPECT_FALSE(obj("Spearcrafttutorial").activeSelf());
        EXPECT_FALSE(game::BiteAttackShark::checkSpear);
        *other = false;
        frames(2);
        EXPECT_TRUE(obj("Spearcrafttutorial").activeSelf());
        EXPECT_TRUE(game::BiteAttackShark::checkSpear);
    }
}

} // namespace

namespace {

TEST_F(Shark, TheGhostPlankShowsInTheSpotOfAMissingBoard) {
    start(1);
    dw::Prefs::setInt("wood", 1);
    obj("RepairRaft2/break1").setActive(false);
    obj("PlankOption").setActive(true);
    auto& ghost = *obj("RepairRaft2/Plankplacement1").getComponent<dw::MeshRenderer>();
    auto& other = *obj("RepairRaft2/Plankplacement2").getComponent<dw::MeshRenderer>();
    EXPECT_FALSE(ghost.enabled());
    world.findComponent<game::PlayerHealth>()->ChangePosition();
    frames(3);
    EXPECT_TRUE(ghost.enabled());
    EXPECT_FALSE(other.enabled());
    obj("Player").transform().setPosition(dw::Vec3(0, 1.2f, 0));
    frames(3);
    EXPECT_FALSE(ghost.enabled());
}

} // namespace

namespace {

TEST_F(Shark, TheFirstQuestKeepsItOff) {
    for (const char* k : {"Start", "HealthLevel", "Tgameplay", "speart", "RaftT"}) dw::Prefs::setInt(k, 1);
    load(0);
    frames(5);
    EXPECT_FALSE(shark().enabled());
    shark().attackNow();
    seconds(3);
    // Switched off before it ever started, it never hid them: the scene has them hidden already.
    for (const char* hidden : {"BloodImage", "raftHealthT", "Spearcrafttutorial", "SpearActiveininventory"})
        EXPECT_FALSE(obj(hidden).activeSelf()) << hidden;
}

} // namespace

namespace {

// The raft's deck as the shark meets it: the starting raft's 4 x 4 m, the
// side floors' 8 x 4 m from quest index 1, with the breakable boards along
// the front edge.
struct Deck {
    float halfWidth, back, front;
    bool over(const dw::Vec3& p) const { return std::abs(p.x) < halfWidth && p.z > back && p.z < front; }
};

TEST_F(Shark, GoesRoundTheRaftOnItsWayInAndOut) {
    struct Case {
        int quest;
        Deck deck;
    };
    const Case cases[] = {{0, {2, -2, 2.25f}}, {1, {4, -2, 2.25f}}};
    for (const Case& c : cases)
        for (int eighth = 0; eighth < 8; ++eighth) {
            SCOPED_TRACE(testing::Message() << "quest " << c.quest << ", from " << eighth << "/8 round the loop");
            dw::Prefs::setFloat("health", 1); // four bites in a row would sink the raft
            start(c.quest);
            obj("Shark").getComponent<dw::SplineFollower>()->setProgress(float(eighth) / 8);
            frames(1);
            shark().attackNow();
            auto& path = *obj("Shark").getComponent<dw::SplineFollower>();
            const std::string zone = c.quest == 0 ? "RepairRaft/" : "RepairRaft2/";
            bool bit = false, mended = false;
            dw::GameObject* bitten = nullptr;
            // Until it is back on its loop (the bite alone takes ten seconds).
            for (int f = 0; f < 30 * 60 && !(mended && !path.isPaused() && !path.isRejoining()); ++f) {
                frames(1);
                ASSERT_FALSE(c.deck.over(sharkAt())) << "at (" << sharkAt().x << ", " << sharkAt().z << ")";
                bit = bit || blood();
                if (!bitten && bit)
                    for (const char* b : {"break1", "break2"})
                        if (!obj(zone + b).activeSelf()) bitten = &obj(zone + b);
                // Mended as soon as the shark has turned away from it: the
                // way back must not knock it out again.
                if (bitten && !mended && shark().away &&
                    glm::length(sharkAt() - shark().tmin->transform().position()) > 2) {
                    bitten->setActive(true);
                    mended = true;
                }
            }
            EXPECT_TRUE(bit);
            ASSERT_TRUE(mended);
            EXPECT_TRUE(bitten->activeSelf());
            for (const char* b : {"break1", "break2"}) EXPECT_TRUE(obj(zone + b).activeSelf()) << b;
            EXPECT_FALSE(path.isPaused());
            EXPECT_FALSE(path.isRejoining());
        }
}

} // namespace

namespace {

// The crossbow on its rack at the back of the deck, against a biting shark.
class Crossbow : public Shark {
protected:
    game::CrossbowAnimation& bow() { return *world.findComponent<game::CrossbowAnimation>(); }
    void standAt(const dw::Vec3& p) {
        obj("Player").transform().setPosition(p);
        frames(3);
    }
    void look(const dw::Vec3& at) {
        obj("Player").getComponent<dw::FirstPersonController>()->lookAt(at);
        frames(2);
    }
    dw::Vec3 atTheRack() { return obj("crossbowrack").transform().position() + dw::Vec3(0.3f, 0.9f, 0.6f); }
};

TEST_F(Crossbow, ABoltDrivesTheSharkOffLikeTheSpear) {
    enum class Aim { Shark, Sky };
    struct Case {
        const char* what;
        bool atRack;
        Aim aim;
        bool drivenOff;
    };
    const Case cases[] = {
        {"at the rack, aimed at the shark", true, Aim::Shark, true},
        {"at the rack, aimed at the sky", true, Aim::Sky, false},
        {"across the deck, aimed at the shark", false, Aim::Shark, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dw::Prefs::setFloat("health", 1);
        start(1);
        shark().attackNow();
        seconds(2.5);
        ASSERT_TRUE(blood());
        standAt(c.atRack ? atTheRack() : dw::Vec3(2.5f, 1.2f, 0.5f));
        EXPECT_EQ(obj("crossbowbtn").activeSelf(), c.atRack);
        look(c.aim == Aim::Shark ? sharkAt() : sharkAt() + dw::Vec3(0, 30, 0));
        bow().animtionshoot();
        frames(1);
        const float after = health();
        seconds(1.5);
        EXPECT_EQ(health() == after, c.drivenOff);
        EXPECT_TRUE(blood()); // a hit lets go 2 s later
        seconds(0.7);
        EXPECT_EQ(shark().away, c.drivenOff);
    }
}

TEST_F(Crossbow, ShootsOneBoltUntilTheReload) {
    start(1);
    shark().attackNow();
    seconds(2.5);
    standAt(atTheRack());
    look(sharkAt() + dw::Vec3(0, 30, 0));
    bow().animtionshoot(); // a miss
    seconds(1);
    look(sharkAt());
    bow().animtionshoot(); // nothing in the groove yet
    seconds(0.5);
    EXPECT_FALSE(shark().ifsharkhit);
    seconds(1.6); // the reload has played
    bow().animtionshoot();
    frames(1);
    EXPECT_TRUE(shark().ifsharkhit);
}

} // namespace
