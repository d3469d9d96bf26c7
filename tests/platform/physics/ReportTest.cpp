// Trigger and contact reports after each step.
#include "PhysicsFixture.h"

namespace phys {
namespace {

using Lines = std::vector<std::string>;

// The four ways a body can go from a trigger. The switch in the test gives each its own action,
// and LeaveCase holds what the two sides should hear afterwards.
enum class Leave { MovesAway, Deactivated, Destroyed, ColliderDisabled };

struct LeaveCase {
    const char* name;
    Leave how;
    // False for the two cases where the object itself is switched off or destroyed: its own
    // recorder then hears no exit, while the sea still hears one.
    bool bodyHearsExit;
    bool staysOneMoreStep; // destruction waits for the end of the frame
};

class TriggerLeaveTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

// The sea: enter once, stay while inside, exit however the body goes.
TEST_P(TriggerLeaveTest, EnterOnceStayWhileInsideExitWhenItGoes) {
    const LeaveCase& c = GetParam();
    // The sea reaches from -2 to 2 on each axis, so a ball of radius 0.3 at x = -10 starts well
    // outside and the first step must report nothing.
    staticBox("sea", Vec3(0), Vec3(4), true);
    auto& hook = ball("hook", Vec3(-10, 0, 0), 0.3f);
    step();
    EXPECT_TRUE(heard().empty());

    hook.transform().setPosition(Vec3(0));
    // Three steps inside give one enter and two stays, on both sides.
    step(3);
    EXPECT_EQ(heardBy("sea"), (Lines{"sea: trigger enter hook", "sea: trigger stay hook", "sea: trigger stay hook"}));
    EXPECT_EQ(heardBy("hook"), (Lines{"hook: trigger enter sea", "hook: trigger stay sea", "hook: trigger stay sea"}));

    // Dropping the enter and stay lines leaves just what the leaving itself causes for the checks
    // below.
    heard().clear();
    switch (c.how) {
    case Leave::MovesAway:
        hook.transform().setPosition(Vec3(10, 0, 0));
        break;
    case Leave::Deactivated:
        hook.setActive(false);
        break;
    case Leave::Destroyed:
        world.destroy(hook);
        break;
    case Leave::ColliderDisabled:
        hook.getComponent<dw::SphereCollider>()->setEnabled(false);
        break;
    }
    // The exit is due in the first step, or in the second after a destroy. The steps left over
    // show that no second exit and no late stay follows.
    step(3);
    // Traced for Destroyed: the sea hears "stay hook", then "exit hook (gone)", and the hook hears
    // one stay and no exit. For MovesAway each side hears a single exit.
    Lines sea{c.how == Leave::Destroyed ? "sea: trigger exit hook (gone)" : "sea: trigger exit hook"}, hookHeard;
    if (c.staysOneMoreStep) {
        sea.insert(sea.begin(), "sea: trigger stay hook");
        hookHeard.push_back("hook: trigger stay sea");
    }
    if (c.bodyHearsExit) hookHeard.push_back("hook: trigger exit sea");
    EXPECT_EQ(heardBy("sea"), sea);
    EXPECT_EQ(heardBy("hook"), hookHeard);
}

// The last argument turns the case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ways, TriggerLeaveTest,
                         ::testing::Values(LeaveCase{"MovesAway", Leave::MovesAway, true, false},
                                           LeaveCase{"Deactivated", Leave::Deactivated, false, false},
                                           LeaveCase{"Destroyed", Leave::Destroyed, false, true},
                                           LeaveCase{"ColliderDisabled", Leave::ColliderDisabled, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DestroyedBodyExitsWithItsPartsStillReadable) {
    // The hook's collider sits on a child; the whole hook goes before its exit is heard.
    staticBox("sea", Vec3(0), Vec3(4), true);
    auto& hook = object("hook", Vec3(0));
    body(hook);
    // The body is on the hook but the collider is on this child, so reports name the collider's
    // object by its path, "hook/tip".
    auto& tip = world.createObject("tip", &hook);
    sphere(tip, 0.2f);
    step();
    world.destroy(hook);
    step(3);
    // Four steps, three lines: enter, one stay because the destroy waits for the end of the frame,
    // the exit, then silence. The path must still be readable at the exit, when parent and child
    // are both gone.
    EXPECT_EQ(heardBy("sea"), (Lines{"sea: trigger enter hook/tip", "sea: trigger stay hook/tip",
                                     "sea: trigger exit hook/tip (gone)"}));
}

TEST_F(PhysicsTest, ObjectSwitchedOffAndOnExitsThenEntersAgain) {
    // A raft piece switched off and on between two steps.
    staticBox("sea", Vec3(0), Vec3(4), true);
    auto& hook = ball("hook", Vec3(0), 0.3f);
    step();
    hook.setActive(false);
    // No step runs between off and on, so the ball overlaps the sea at both steps. The second step
    // must still report an exit and then a new enter, not a stay.
    hook.setActive(true);
    step();
    EXPECT_EQ(heardBy("sea"), (Lines{"sea: trigger enter hook", "sea: trigger exit hook", "sea: trigger enter hook"}));
}

struct PairCase {
    const char* name;
    // Static here means a collider with no Rigidbody at all; the other two get one and differ in
    // setKinematic.
    enum { Static, Kinematic, Dynamic } visitor;
    bool reports;
};

class TriggerPairTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// A repair spot hears the player only when the player comes with a body.
TEST_P(TriggerPairTest, TriggerHearsOnlyColliderWithABody) {
    const PairCase& c = GetParam();
    staticBox("spot", Vec3(0), Vec3(2), true);
    // The visitor's box spans 0 to 1 in x and the spot -1 to 1, so they overlap in each case and
    // only the kind of body decides the result.
    auto& visitor = object("visitor", Vec3(0.5f, 0, 0));
    if (c.visitor != PairCase::Static) body(visitor).setKinematic(c.visitor == PairCase::Kinematic);
    box(visitor, Vec3(1));
    step();
    EXPECT_EQ(heardBy("spot"), c.reports ? Lines{"spot: trigger enter visitor"} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(Visitors, TriggerPairTest,
                         ::testing::Values(PairCase{"Static", PairCase::Static, false},
                                           PairCase{"Kinematic", PairCase::Kinematic, true},
                                           PairCase{"Dynamic", PairCase::Dynamic, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ContactTurnedIntoTriggerStopsCollidingAndBackCollidesAgain) {
    staticBox("raft", Vec3(0), Vec3(10, 1, 10));
    // The raft's top is at y = 0.5, so a ball of radius 0.5 centred at 1.0 starts just touching
    // it.
    auto& item = ball("item", Vec3(0, 1.0f, 0), 0.5f, true);
    step(10);
    // An ASSERT, since front() and back() on an empty vector are undefined and the test must stop
    // first.
    ASSERT_FALSE(heardBy("item").empty());
    EXPECT_EQ(heardBy("item").front(), "item: contact enter raft");
    EXPECT_EQ(heardBy("item").back(), "item: contact stay raft");
    EXPECT_NEAR(item.transform().position().y, 1.0f, 0.02f) << "resting on the raft";

    heard().clear();
    auto& collider = *item.getComponent<dw::SphereCollider>();
    collider.setTrigger(true); // caught by the hook
    step();
    // Both lines come from one step: the trigger report goes out ahead of the contact report,
    // though the contact is what ended.
    EXPECT_EQ(heardBy("item"), (Lines{"item: trigger enter raft", "item: contact exit raft"}));
    // Long enough to sink 0.2 m or more, yet the ball must still be inside the raft afterwards, or
    // the next part would have no pair to turn back into a contact.
    step(10);
    EXPECT_LT(item.transform().position().y, 0.8f) << "a trigger sinks through";

    heard().clear();
    collider.setTrigger(false);
    step();
    EXPECT_EQ(heardBy("item"), (Lines{"item: trigger exit raft", "item: contact enter raft"}));
}

TEST_F(PhysicsTest, ContactTellsTheOtherSideAndNormalPointsAtTheReceiver) {
    auto& floor = staticBox("floor", Vec3(0), Vec3(10, 1, 10));
    auto& item = ball("item", Vec3(0, 1.0f, 0), 0.5f, true);
    step(5);
    const dw::Contact& seenByItem = item.getComponent<Recorder>()->last;
    const dw::Contact& seenByFloor = floor.getComponent<Recorder>()->last;
    EXPECT_EQ(seenByItem.gameObject, &floor);
    // The floor has a collider but no body, so the item is told the object and a null rigidbody.
    EXPECT_EQ(seenByItem.rigidbody, nullptr);
    EXPECT_EQ(seenByFloor.rigidbody, item.getComponent<dw::Rigidbody>());
    // The item lies above the floor, so the normal it receives points up; the floor receives the
    // same contact with the normal turned round.
    EXPECT_NEAR(seenByItem.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(seenByFloor.normal.y, -1.0f, 1e-3f);
    // The touching point is the floor's top, half of its height of 1, which is also the ball's
    // centre at 1.0 less its radius.
    EXPECT_NEAR(seenByItem.point.y, 0.5f, 0.02f);
    EXPECT_GT(seenByItem.impulse, 0.0f);
}

// A raft piece under a body: its contacts reach the piece and the body's object.
TEST_F(PhysicsTest, CollidersOnChildrenBelongToTheBodyAndReportToItsObject) {
    staticBox("floor", Vec3(0), Vec3(10, 1, 10));
    auto& raft = object("raft", Vec3(0, 2, 0));
    body(raft, true);
    // Raft and piece each get a recorder, so the test can tell the body's object and the
    // collider's object apart.
    raft.addComponent<Recorder>();
    auto& piece = world.createObject("piece", &raft);
    piece.transform().setLocalPosition(Vec3(0, -0.5f, 0));
    box(piece, Vec3(1, 0.2f, 1));
    piece.addComponent<Recorder>();
    step(30);
    // At rest, the floor's top (0.5), half the piece's thickness (0.1) and the piece's offset
    // below the raft (0.5) add up to 1.1.
    EXPECT_NEAR(raft.transform().position().y, 0.5f + 0.1f + 0.5f, 0.03f) << "the piece holds the raft up";
    ASSERT_FALSE(heardBy("raft").empty());
    ASSERT_FALSE(heardBy("piece").empty());
    EXPECT_EQ(heardBy("raft").front(), "raft: contact enter floor");
    EXPECT_EQ(heardBy("piece").front(), "piece: contact enter floor");
    EXPECT_EQ(piece.getComponent<dw::BoxCollider>()->attachedRigidbody(), raft.getComponent<dw::Rigidbody>());
}

TEST_F(PhysicsTest, ReportsGoOutInTheOrderOfTheObjects) {
    // Made in one order, given colliders in another: reports follow the objects.
    auto& a = object("a", Vec3(0));
    auto& b = object("b", Vec3(10, 0, 0));
    auto& c = object("c", Vec3(20, 0, 0));
    // Colliders are added in the order c, b, a and the visitors made in the order c, a, b, so
    // neither order could give the a, b, c expected below by chance.
    for (auto* o : {&c, &b, &a}) {
        box(*o, Vec3(2)).setTrigger(true);
        o->addComponent<Recorder>();
    }
    for (auto* o : {&c, &a, &b}) ball(o->name() + "-visitor", o->transform().position(), 0.3f);
    step();
    // The whole log is compared, not one object's part of it, because the order between objects is
    // what matters here.
    EXPECT_EQ(heard(),
              (Lines{"a: trigger enter a-visitor", "a-visitor: trigger enter a", "b: trigger enter b-visitor",
                     "b-visitor: trigger enter b", "c: trigger enter c-visitor", "c-visitor: trigger enter c"}));
}

TEST_F(PhysicsTest, OneStepsReportsGoOutTriggersFirstThenByPairWithAnExitBeforeAnEnter) {
    auto& a = staticBox("a", Vec3(0), Vec3(2), true);
    auto& b = staticBox("b", Vec3(10, 0, 0), Vec3(2), true);
    auto& floor = staticBox("floor", Vec3(20, 0, 0), Vec3(4, 1, 4));
    auto& av = ball("av", Vec3(0), 0.3f);
    auto& bv = ball("bv", Vec3(10, 0, 0), 0.3f);
    auto& late = ball("late", Vec3(0, 30, 0), 0.3f);
    // The ball's lowest point is at 0.45, just under the floor's top at 0.5, so the contact exists
    // from the first step and can be a stay in the second.
    auto& rock = ball("rock", Vec3(20, 0.75f, 0), 0.3f);
    step();
    heard().clear();
    // In one step: b's visitor leaves, a's visitor's collider goes, a new
    // visitor comes into a, and the rock stays on the floor.
    bv.transform().setPosition(Vec3(10, 30, 0));
    // Only the collider goes; the object stays active, so av still hears its own exit. It also
    // keeps av from touching the late ball, which lands 0.5 away while their radii add up to 0.6.
    av.getComponent<dw::SphereCollider>()->setEnabled(false);
    late.transform().setPosition(Vec3(0.5f, 0, 0));
    step();
    (void)a, (void)b, (void)floor, (void)rock;
    // The exit of av precedes the enter of late within a, b's pair follows, and the floor's
    // contact comes last, after the triggers.
    EXPECT_EQ(heard(), (Lines{"a: trigger exit av", "av: trigger exit a", "a: trigger enter late",
                              "late: trigger enter a", "b: trigger exit bv", "bv: trigger exit b",
                              "floor: contact stay rock", "rock: contact stay floor"}));
}

} // namespace
} // namespace phys
