// Particles are simulated in the frame tick, so these run headless: what a
// player would see (how many, for how long) without a GPU.
#include "platform/render/ParticleSystem.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Quality.h"

#include <gtest/gtest.h>

using namespace dw;

namespace {

// Steps particle systems through World::frame and checks the counts, positions and play state they
// report. A test makes a system, sets its fields before the first frame, then runs frames and
// looks at the result. The systems of a test share one world, so running one advances the others
// too. The quality level and log echo are global, so they are put back around each test to keep
// one case from changing the next.
class Particles : public ::testing::Test {
protected:
    void SetUp() override {
        Quality::reset();
        Log::setEcho(false);
    }
    void TearDown() override {
        Quality::reset();
        Log::setEcho(true);
    }
    ParticleSystem& make(const char* name = "fx") {
        auto& o = world.createObject(name);
        auto& ps = o.addComponent<ParticleSystem>();
        ps.lifetimeMin = ps.lifetimeMax = 10; // nothing dies unless a case says so
        return ps;
    }
    // Runs frames and returns the highest count seen.
    int run(ParticleSystem& ps, int frames, double dt = 1.0 / 60.0) {
        int most = 0;
        for (int i = 0; i < frames; ++i) {
            world.frame(dt);
            // Keeping the peak, not the last count, catches a system that overshoots for a frame
            // and is trimmed afterwards.
            most = std::max(most, ps.particleCount());
        }
        return most;
    }
    World world;
};

TEST_F(Particles, NeverExceedTheirMaximum) {
    struct Case {
        const char* name;
        int max;
        float rate;
        int burst;
        double dt;
    };
    const Case cases[] = {
        {"a burst larger than the maximum", 20, 0, 500, 1.0 / 60},
        {"a rate far above the maximum", 30, 10000, 0, 1.0 / 60},
        {"one long frame", 25, 500, 100, 0.3},
        {"burst and rate together", 10, 300, 40, 1.0 / 30},
    };
    for (const auto& c : cases) {
        // Systems from earlier cases stay in the world and keep running, each under its own
        // maximum.
        ParticleSystem& ps = make(c.name);
        ps.maxParticles = c.max;
        ps.emissionRate = c.rate;
        if (c.burst) ps.bursts = {{0, c.burst}};
        int most = run(ps, 120, c.dt);
        EXPECT_LE(most, c.max) << c.name;
        // Together with the check above this asks for exactly the maximum, so a system that emits
        // too little fails as well.
        EXPECT_EQ(most, c.max) << c.name << ": the system should fill up to its maximum";
    }
}

TEST_F(Particles, ALoweredMaximumTrimsAtOnceAndTheQualityBudgetScalesIt) {
    ParticleSystem& ps = make();
    ps.maxParticles = 500;
    // About 83 particles a frame, so ten frames ask for some 833 and the 500 limit is surely
    // reached.
    ps.emissionRate = 5000;
    run(ps, 10);
    ASSERT_EQ(ps.particleCount(), 500);
    ps.maxParticles = 50; // the device tuning on a small phone
    run(ps, 1);
    EXPECT_EQ(ps.particleCount(), 50);

    Quality::setLevel(0); // half the particles on the cheapest level
    // The quality level scales the result, not the field: maxParticles stays 50 and half of it is
    // 25.
    EXPECT_EQ(ps.effectiveMaxParticles(), 25);
    EXPECT_LE(run(ps, 30), 25);
    EXPECT_EQ(ps.particleCount(), 25);

    ps.maxParticles = 0;
    run(ps, 1);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(Particles, AOneShotEffectStopsAfterItsDurationAndItsParticlesDie) {
    ParticleSystem& ps = make();
    ps.looping = false;
    ps.duration = 0.5f;
    ps.emissionRate = 0;
    ps.bursts = {{0, 12}};
    ps.lifetimeMin = ps.lifetimeMax = 1.0f;
    run(ps, 1);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 12);
    run(ps, 40); // 0.68 s
    // Playing ends with the 0.5 s duration, but the system counts as alive until its last
    // particle, with 1 s of life, is gone.
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isAlive());
    EXPECT_EQ(ps.particleCount(), 12) << "the burst fires once";
    run(ps, 30); // past 1 s of life
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isAlive());
}

TEST_F(Particles, ALoopingBurstFiresOncePerCycle) {
    ParticleSystem& ps = make();
    ps.duration = 0.5f;
    ps.emissionRate = 0;
    ps.bursts = {{0, 3}, {0.25f, 2}};
    run(ps, 87); // 1.45 s: three cycles begun, each past its second burst
    // Cycles begin at 0, 0.5 and 1.0 s and their second bursts come at 0.25, 0.75 and 1.25 s, so 3
    // x (3 + 2) = 15. The 10 s lifetime keeps them all countable, and the fourth cycle would only
    // begin at 1.5 s.
    EXPECT_EQ(ps.particleCount(), 15);
}

TEST_F(Particles, StopEndsEmissionButLetsLiveParticlesFinish) {
    ParticleSystem& ps = make();
    ps.emissionRate = 100;
    ps.lifetimeMin = ps.lifetimeMax = 0.5f;
    // A third of a second, shorter than the 0.5 s lifetime, so no particle has died of age yet.
    run(ps, 20);
    int before = ps.particleCount();
    ASSERT_GT(before, 0);
    ps.stop();
    run(ps, 1);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_GT(ps.particleCount(), 0);
    EXPECT_LE(ps.particleCount(), before);
    // With the frame before, 41 frames or 0.68 s have passed since the stop, longer than any
    // particle lives.
    run(ps, 40);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.play();
    run(ps, 10);
    EXPECT_GT(ps.particleCount(), 0);
}

TEST_F(Particles, HidingTheEffectClearsItAndShowingItPlaysAfresh) {
    ParticleSystem& ps = make();
    ps.emissionRate = 60;
    run(ps, 30);
    ASSERT_GT(ps.particleCount(), 0);
    ps.gameObject().setActive(false);
    // No frame runs in between: the clearing must happen in setActive itself.
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.gameObject().setActive(true);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FLOAT_EQ(ps.cycleTime(), 0);

    ParticleSystem& idle = make("idle");
    // With this off, being activated again must not start the effect, unlike the system above.
    idle.playOnAwake = false;
    idle.gameObject().setActive(false);
    idle.gameObject().setActive(true);
    run(idle, 10);
    EXPECT_FALSE(idle.isPlaying());
    EXPECT_EQ(idle.particleCount(), 0);
}

TEST_F(Particles, GameTimeEffectsHoldWhileTheClockIsStoppedRealTimeOnesGoOn) {
    ParticleSystem& game = make("game");
    ParticleSystem& real = make("real");
    real.unscaledTime = true;
    for (auto* ps : {&game, &real}) ps->emissionRate = 60;
    world.setTimeScale(0);
    // This advances the shared world, so the real-time system moves on too. Half a second at 60 a
    // second gives about 30 particles, and the check for more than 20 leaves some slack.
    run(game, 30);
    EXPECT_EQ(game.particleCount(), 0);
    EXPECT_GT(real.particleCount(), 20);
}

TEST_F(Particles, GravityPullsDownAndParticlesAgeOutOnTime) {
    ParticleSystem& ps = make();
    ps.emissionRate = 0;
    ps.bursts = {{0, 1}};
    // No starting speed and no spawn radius, so the height measured below comes from gravity
    // alone.
    ps.speedMin = ps.speedMax = 0;
    ps.gravity = 1;
    ps.radius = 0;
    ps.lifetimeMin = ps.lifetimeMax = 2;
    run(ps, 60); // 1 s of fall
    ASSERT_EQ(ps.particleCount(), 1);
    // A fall of 1 s covers half of 9.81, about 4.9 m; the 0.2 allows for the error of stepping
    // frame by frame.
    EXPECT_NEAR(ps.particles()[0].position.y, -0.5f * 9.81f, 0.2f);
    const auto& p = ps.particles()[0];
    EXPECT_NEAR(ps.colorOf(p).a, 0.5f, 0.02f) << "halfway through its life, halfway to the end colour";
}

TEST_F(Particles, TheSameSeedGivesTheSameSparks) {
    auto positions = [this](std::uint32_t seed) {
        // A new world for each call, so both runs start from the same state and only the seed can
        // differ.
        World w;
        auto& o = w.createObject("fx");
        auto& ps = o.addComponent<ParticleSystem>();
        ps.randomSeed = seed;
        ps.emissionRate = 0;
        ps.bursts = {{0, 5}};
        w.frame(1.0 / 60);
        std::vector<float> xs;
        // One number mixes position and velocity, so a change in either is likely to show.
        for (const auto& p : ps.particles()) xs.push_back(p.position.x + p.velocity.z);
        return xs;
    };
    EXPECT_EQ(positions(7), positions(7));
    EXPECT_NE(positions(7), positions(8));
}

} // namespace
