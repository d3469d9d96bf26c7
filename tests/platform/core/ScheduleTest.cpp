/*
 * Drives timed calls and coroutine routines with hand-stepped frames, so no test sleeps or depends
 * on the machine's speed. Each fixture builds a world with one object, adds a component that notes
 * when it was called or how far it got, and runs one frame before the test body starts. The tests
 * then schedule work, step a counted number of frames of 1/60 s and read the notes back. Component
 * pointers belong to the world and dangle once their object is destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

class Timer : public dw::Component {
    // Only the operations listed here can be reached by name, so a new method must be added before
    // invoke can find it.
    DW_OPERATIONS(Timer, DW_OP(tickOp), DW_OP(other), DW_OP(selfDestruct))
public:
    void tickOp() { times.push_back(dw::Time::time()); }
    void other() { ++others; }
    void selfDestruct() { dw::Objects::destroy(&gameObject()); }
    std::vector<double> times;
    int others = 0;
};

struct ScheduleTest : ::testing::Test {
    dw::World world;
    Timer* timer = nullptr;
    void SetUp() override {
        timer = &world.createObject("t").addComponent<Timer>();
        world.frame(1.0 / 60);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) world.frame(1.0 / 60);
    }
};

// The period counts from the first call, not from the request: 180 frames make 3 s, which holds
// calls at 1.0 and then every 0.5. A call can only land on a frame, hence the tolerance of one
// frame.
TEST_F(ScheduleTest, RepeatingCallsHonourTheFirstDelayAndThePeriod) {
    double t0 = world.time();
    timer->invokeRepeating("tickOp", 1.0f, 0.5f);
    run(60 * 3);
    ASSERT_EQ(timer->times.size(), 5u); // 1.0, 1.5, 2.0, 2.5, 3.0
    EXPECT_NEAR(timer->times[0] - t0, 1.0, 1.0 / 60);
    EXPECT_NEAR(timer->times[1] - timer->times[0], 0.5, 1.0 / 60 + 1e-6);
}

TEST_F(ScheduleTest, TimedCallsWaitWhileTheTimeScaleIsZero) {
    timer->invoke("tickOp", 0.5f);
    world.setTimeScale(0);
    run(120);
    EXPECT_TRUE(timer->times.empty());
    world.setTimeScale(1);
    // 31 frames are about 0.517 s, one frame more than the 0.5 s delay needs. The 120 frames at
    // scale zero count for nothing.
    run(31);
    EXPECT_EQ(timer->times.size(), 1u);
}

TEST_F(ScheduleTest, CancelByNameLeavesOtherNamesAndCancelAllStopsEverything) {
    timer->invokeRepeating("tickOp", 0.1f, 0.1f);
    timer->invokeRepeating("other", 0.1f, 0.1f);
    timer->cancelInvoke("tickOp");
    EXPECT_FALSE(timer->isInvoking("tickOp"));
    EXPECT_TRUE(timer->isInvoking("other"));
    run(30);
    EXPECT_TRUE(timer->times.empty());
    EXPECT_GT(timer->others, 0);
    timer->cancelInvoke();
    int before = timer->others;
    run(30);
    EXPECT_EQ(timer->others, before);
}

// The object goes at 0.1 s, before the first call of other at 0.2 s. The timer pointer is dangling
// after the run, so only the world is asked.
TEST_F(ScheduleTest, CallsOfADestroyedComponentAreDropped) {
    timer->invoke("selfDestruct", 0.1f);
    timer->invokeRepeating("other", 0.2f, 0.1f);
    run(60);
    EXPECT_EQ(world.find("t"), nullptr);
}

TEST_F(ScheduleTest, AnUnknownOperationIsRefusedWithALogLine) {
    dw::Log::setEcho(false);
    timer->invoke("nosuch", 0.1f);
    EXPECT_EQ(dw::Log::lines().back(), "Timer has no operation nosuch to call later");
    dw::Log::setEcho(true);
}

class Stepper : public dw::Component {
    DW_COMPONENT(Stepper)
public:
    std::vector<std::string> steps;
    bool gate = false;
    dw::Routine game() {
        steps.push_back("begin");
        co_await dw::waitSeconds(1);
        steps.push_back("after 1 s");
        co_await dw::nextFrame();
        steps.push_back("next frame");
    }
    dw::Routine real() {
        co_await dw::waitRealSeconds(1);
        steps.push_back("after 1 real s");
    }
    dw::Routine child() {
        co_await dw::waitSeconds(0.5);
        steps.push_back("child done");
    }
    dw::Routine parent() {
        co_await child();
        steps.push_back("parent resumed");
        // The condition reads a member through this, so the component must outlive the waiting
        // routine.
        co_await dw::waitUntil([this] { return gate; });
        steps.push_back("gate open");
    }
};

struct RoutineTest : ::testing::Test {
    dw::World world;
    Stepper* s = nullptr;
    void SetUp() override {
        s = &world.createObject("s").addComponent<Stepper>();
        world.frame(1.0 / 60);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) world.frame(1.0 / 60);
    }
};

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenStepsInGameTime) {
    s->startRoutine(s->game());
    EXPECT_EQ(s->steps, (std::vector<std::string>{"begin"}));
    run(59);
    EXPECT_EQ(s->steps.size(), 1u);
    run(1);
    EXPECT_EQ(s->steps.back(), "after 1 s");
    run(1);
    EXPECT_EQ(s->steps.back(), "next frame");
}

TEST_F(RoutineTest, GameWaitsHoldAtTimeScaleZeroWhileRealWaitsGoOn) {
    world.setTimeScale(0);
    s->startRoutine(s->game());
    s->startRoutine(s->real());
    // 70 frames are about 1.17 s of unscaled time: enough for the real wait of 1 s, while the game
    // wait has not moved.
    run(70);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"begin", "after 1 real s"}));
}

TEST_F(RoutineTest, ANestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    s->startRoutine(s->parent());
    // 29 frames are about 0.483 s, just short of the child's 0.5 s. Two more pass it, and the
    // parent resumes in the same frame as the child ends, then stops at the closed gate.
    run(29);
    EXPECT_TRUE(s->steps.empty());
    run(2);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"child done", "parent resumed"}));
    s->gate = true;
    run(1);
    EXPECT_EQ(s->steps.back(), "gate open");
}

TEST_F(RoutineTest, StoppedWhenTheObjectIsDestroyedOrDeactivated) {
    s->startRoutine(s->game());
    s->gameObject().setActive(false);
    run(120);
    EXPECT_EQ(s->steps.size(), 1u);
    // Activating the object again does not revive the stopped routine, so a fresh one is started
    // for the destruction half.
    s->gameObject().setActive(true);
    s->steps.clear();
    s->startRoutine(s->game());
    world.destroy(s->gameObject());
    run(120); // must not touch the freed component
    SUCCEED();
}
} // namespace
