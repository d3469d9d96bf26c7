/*
 * Drives a dw::World by hand, frame by frame, and checks the order of component hooks, the timing
 * of destruction, the scaling of time and the ways of finding objects. Probe components append
 * "object:hook" strings to the shared vector trace, and most tests compare that vector, or a
 * filtered part of it, with the expected sequence. Clearing trace midway drops the hooks of the
 * setup, so what remains belongs to the step being checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {
// Shared by all probes, so the order of entries across objects is the order of the calls. It
// outlives every test's world, so a hook that runs while a world is torn down can still write to
// it.
std::vector<std::string> trace;

// Records every hook it hears, tagged with its object's name.
class Probe : public dw::Component {
    // Only operations listed here are reachable by name through a Probe; the by-name test also
    // asks for one that is not listed.
    DW_OPERATIONS(Probe, DW_OP(ping), DW_OP(pingInt))
public:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixed"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void ping() { note("ping"); }
    void pingInt(int v) { note("ping" + std::to_string(v)); }
    void note(const std::string& what) { trace.push_back(gameObject().name() + ":" + what); }
};

// Looks up another object in awake: it must already exist.
class FindsOther : public dw::Component {
    DW_COMPONENT(FindsOther)
public:
    // The answer is stored at the moment awake runs, because a look-up made after loading would
    // succeed whatever the order had been.
    void awake() override { found = dw::Objects::find("second") != nullptr; }
    bool found = false;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        trace.clear();
        dw::Log::setEcho(false);
        dw::Log::clear();
    }
    void TearDown() override { dw::Log::setEcho(true); }
    // Matches by suffix and keeps the order: ":update" selects the updates of every object,
    // "off:update" those of one. The size test comes first because the unsigned subtraction would
    // wrap around for an entry shorter than the suffix.
    std::vector<std::string> only(const std::string& suffix) {
        std::vector<std::string> out;
        for (auto& t : trace)
            if (t.size() >= suffix.size() && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(t);
        return out;
    }
};

TEST_F(LifecycleTest, SceneAwakesEveryComponentBeforeAnyStartAndStartsBeforeTheFirstTick) {
    dw::World::registerScene(90, "lifecycle", [](dw::World& w) {
        w.createObject("first").addComponent<Probe>();
        w.createObject("second").addComponent<Probe>();
    });
    dw::World world;
    world.loadSceneNow(90);
    // Awake and enable come as a pair for each object, in creation order, and no start has run
    // yet.
    EXPECT_EQ(trace, (std::vector<std::string>{"first:awake", "first:enable", "second:awake", "second:enable"}));
    trace.clear();
    world.frame(1.0 / 60);
    // Stops the test here if too little was recorded, since the next lines index into trace.
    ASSERT_GE(trace.size(), 4u);
    EXPECT_EQ(trace[0], "first:start");
    EXPECT_EQ(trace[1], "second:start");
    auto firstUpdate = std::find(trace.begin(), trace.end(), "first:update");
    auto firstLate = std::find(trace.begin(), trace.end(), "first:late");
    ASSERT_NE(firstUpdate, trace.end());
    EXPECT_LT(firstUpdate, firstLate);
}

TEST_F(LifecycleTest, AwakeSeesObjectsBuiltLaterInTheSameScene) {
    // FindsOther is added before "second" exists, so it finds that object only if awakes are held
    // back until the scene function has built everything.
    dw::World::registerScene(91, "find-in-awake", [](dw::World& w) {
        w.createObject("first").addComponent<FindsOther>();
        w.createObject("second");
    });
    dw::World world;
    world.loadSceneNow(91);
    EXPECT_TRUE(world.findComponent<FindsOther>()->found);
}

TEST_F(LifecycleTest, InactiveObjectsAndDisabledComponentsGetNoTicks) {
    dw::World world;
    auto& off = world.createObject("off");
    // Hidden before the component is added, so the component's awake is put off until the object
    // is shown.
    off.setActive(false);
    off.addComponent<Probe>();
    auto& on = world.createObject("on");
    on.addComponent<Probe>().setEnabled(false);
    trace.clear();
    // Five frames are about 0.083 s, longer than four physics steps of 0.02 s, so the missing
    // fixed ticks are not just a matter of too little time.
    for (int i = 0; i < 5; ++i) world.frame(1.0 / 60);
    EXPECT_TRUE(only(":update").empty());
    EXPECT_TRUE(only(":fixed").empty());
    // An inactive object's component awakes when it is first shown.
    off.setActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"off:awake", "off:enable"}));
    world.frame(1.0 / 60);
    EXPECT_EQ(only("off:start").size(), 1u);
    EXPECT_EQ(only("off:update").size(), 1u);
}

TEST_F(LifecycleTest, HidingAParentDisablesTheChildrenAndShowingEnablesThemAgain) {
    dw::World world;
    auto& parent = world.createObject("parent");
    auto& child = world.createObject("child", &parent);
    child.addComponent<Probe>();
    world.frame(1.0 / 60);
    trace.clear();
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched by its parent, which is why showing the parent alone
    // brings the child back. Neither awake nor start runs a second time.
    EXPECT_TRUE(child.activeSelf());
    parent.setActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"child:disable", "child:enable"}));
}

TEST_F(LifecycleTest, PhysicsTicksRunAtFiftyASecondOfGameTime) {
    dw::World world;
    world.createObject("p").addComponent<Probe>();
    world.frame(1.0 / 60); // start
    trace.clear();
    for (int i = 0; i < 60; ++i) world.frame(1.0 / 60);
    // Sixty frames of 1/60 s make one second, or 50 steps of 0.02 s. The tolerance of one allows
    // for time carried over from the first frame and for rounding.
    EXPECT_NEAR(double(only(":fixed").size()), 50.0, 1.0);
    trace.clear();
    world.setTimeScale(0);
    for (int i = 0; i < 60; ++i) world.frame(1.0 / 60);
    EXPECT_TRUE(only(":fixed").empty());
    // A time scale of zero stops the physics ticks but not update, which still runs once a frame.
    EXPECT_EQ(only(":update").size(), 60u);
}

TEST_F(LifecycleTest, FrameTimeIsZeroWhileTheTimeScaleIsZeroButRealTimeGoesOn) {
    dw::World world;
    world.setTimeScale(0);
    double before = world.realtime();
    world.frame(0.5);
    EXPECT_EQ(world.deltaTime(), 0.0f);
    EXPECT_DOUBLE_EQ(world.realtime() - before, 0.5);
    world.setTimeScale(2);
    world.frame(0.1);
    EXPECT_FLOAT_EQ(world.deltaTime(), 0.2f);
}

TEST_F(LifecycleTest, DestroyedObjectsGoAtTheEndOfTheFrameWithTheirChildren) {
    dw::World world;
    auto& parent = world.createObject("parent");
    world.createObject("child", &parent).addComponent<Probe>();
    // A Ref can be tested after its object is gone, which the plain reference parent cannot.
    dw::Ref<dw::GameObject> ref(&parent);
    world.frame(1.0 / 60);
    world.destroy(parent);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    trace.clear();
    world.frame(1.0 / 60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.find("child"), nullptr);
    EXPECT_EQ(only(":destroy"), (std::vector<std::string>{"child:destroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsInGameTime) {
    dw::World world;
    dw::Ref<dw::GameObject> ref(&world.createObject("soon"));
    // Due after one second of game time. The first 50 frames give 0.83 s, the 120 paused ones add
    // nothing, and 11 more make 61/60, about 1.02 s, just past the delay.
    world.destroy(*ref, 1.0f);
    for (int i = 0; i < 50; ++i) world.frame(1.0 / 60);
    EXPECT_TRUE(ref);
    world.setTimeScale(0);
    for (int i = 0; i < 120; ++i) world.frame(1.0 / 60);
    EXPECT_TRUE(ref) << "a paused game does not destroy";
    world.setTimeScale(1);
    for (int i = 0; i < 11; ++i) world.frame(1.0 / 60);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FindsByNameTagPathAndType) {
    dw::World world;
    auto& raft = world.createObject("Raft");
    raft.setTag("Raft");
    auto& floor = world.createObject("floor", &raft);
    floor.setTag("Raft");
    world.createObject("plank", &floor).addComponent<Probe>();
    auto& hidden = world.createObject("Raft");
    hidden.setActive(false);

    // Two root objects are called "Raft"; the hidden one is passed over.
    EXPECT_EQ(world.find("Raft"), &raft);
    EXPECT_EQ(world.find("Raft/floor/plank"), floor.child("plank"));
    EXPECT_EQ(world.find("floor/plank"), floor.child("plank"));
    EXPECT_EQ(world.find("/floor"), nullptr) << "a leading slash means a root object";
    EXPECT_EQ(world.findAllWithTag("Raft").size(), 2u);
    // Hides plank along with floor, so the tag count falls to one and both the path and the
    // component look-up come back empty until floor is shown again.
    floor.setActive(false);
    EXPECT_EQ(world.findAllWithTag("Raft").size(), 1u);
    EXPECT_EQ(world.find("Raft/floor/plank"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(world.findComponent<Probe>(), nullptr);
    EXPECT_NE(world.findIncludingInactive("Raft/floor/plank"), nullptr);
    floor.setActive(true);
    EXPECT_NE(world.findComponent<Probe>(), nullptr);
    EXPECT_EQ(world.findComponents<Probe>().size(), 1u);
}

TEST_F(LifecycleTest, OperationsByNameAndAMissingNameLogs) {
    dw::World world;
    auto& o = world.createObject("o");
    auto& p = o.addComponent<Probe>();
    trace.clear();
    EXPECT_TRUE(p.callOperation("ping"));
    EXPECT_TRUE(o.sendOperation("pingInt", 7));
    // The string argument is converted to the int that pingInt takes, so it is recorded as
    // "ping8".
    EXPECT_TRUE(o.sendOperation("pingInt", std::string("8")));
    EXPECT_FALSE(p.callOperation("nosuch"));
    EXPECT_EQ(trace, (std::vector<std::string>{"o:ping", "o:ping7", "o:ping8"}));
    ASSERT_FALSE(dw::Log::lines().empty());
    EXPECT_EQ(dw::Log::lines().back(), "Probe has no operation nosuch");
    // Not one of Probe's operations, yet the object accepts it: 0 deactivates the object, which in
    // turn calls the probe's disable.
    EXPECT_TRUE(o.sendOperation("SetActive", 0));
    EXPECT_FALSE(o.activeSelf());
    EXPECT_EQ(trace.back(), "o:disable");
}
} // namespace

// A scene loaded during a frame is not drawn in that frame: its components
// start in the next frame's start pass, and only then is it rendered.
TEST_F(LifecycleTest, ASceneLoadedInAFrameIsDrawnOnlyAfterItsComponentsStarted) {
    // Numbers of their own: the registry is global, and another test's scene 91 must not be taken over.
    dw::World::registerScene(93, "drawn-a", [](dw::World& w) { w.createObject("a").addComponent<Probe>(); });
    dw::World::registerScene(94, "drawn-b", [](dw::World& w) { w.createObject("b").addComponent<Probe>(); });
    // Each render notes how often "b" had started by then.
    struct Recorder : dw::Backend {
        std::vector<long> bStartsAtRender;
        void render(dw::World&) override {
            // Trace is not cleared during this test, so the count covers every start of "b" up to
            // this render.
            bStartsAtRender.push_back(std::count(trace.begin(), trace.end(), std::string("b:start")));
        }
    } backend;
    dw::World world;
    world.setBackend(&backend);
    world.loadSceneNow(93);
    world.frame(1.0 / 60);
    world.loadScene(94);
    world.frame(1.0 / 60); // builds scene b: nothing is drawn
    world.frame(1.0 / 60); // b starts, then is drawn
    world.setBackend(nullptr);
    // Three frames give two renders: the first draws scene a with no start of "b", the second
    // draws nothing, and the third draws after the one start of "b".
    EXPECT_EQ(backend.bStartsAtRender, (std::vector<long>{0, 1}));
}
