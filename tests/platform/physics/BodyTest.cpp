// Bodies: forces, gravity, drag, frozen axes, and poses between transform and physics.
#include "PhysicsFixture.h"

#include <cmath>

namespace phys {
namespace {

using dw::ForceMode;

// A row names the push, the mass it acts on and the speed along y that must result. Only y is
// checked, so every push in the table points straight up.
struct ForceCase {
    const char* name;
    ForceMode mode;
    float mass;
    Vec3 push;
    // Speed along y after one 0.02 s step: push x 0.02 / mass for Force, push x 0.02 for
    // Acceleration, push / mass for Impulse, and the push itself for VelocityChange.
    float speedAfterStep;
};

class ForceTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// The hook's launch: a plain force acts over the next step only, so it leaves
// at force x step / mass; the other modes as their names say.
TEST_P(ForceTest, ChangesVelocityOverOneStepOnly) {
    const ForceCase& c = GetParam();
    auto& o = object("hook", Vec3(0));
    // The body comes from the fixture without gravity, so the push is the only thing that can
    // change its speed.
    auto& rb = body(o);
    sphere(o, 0.2f);
    rb.setMass(c.mass);
    rb.addForce(c.push, c.mode);
    step();
    EXPECT_NEAR(rb.velocity().y, c.speedAfterStep, 1e-4f);
    // The step moves the body with the speed it has just gained, not with the average of old and
    // new: 6 m/s gives 0.12, where the average would give 0.06.
    EXPECT_NEAR(o.transform().position().y, c.speedAfterStep * 0.02f, 1e-5f);
    step();
    EXPECT_NEAR(rb.velocity().y, c.speedAfterStep, 1e-4f) << "the push must not act again";
}

// Mass 2 is what tells the modes apart. The same push of 300 gives 300 x 0.02 / 2 = 3 as a Force
// but 6 as an Acceleration, and a push of 6 gives 3 as an Impulse but 6 as a VelocityChange.
INSTANTIATE_TEST_SUITE_P(Modes, ForceTest,
                         ::testing::Values(ForceCase{"ForceMass1", ForceMode::Force, 1, Vec3(0, 300, 0), 6},
                                           ForceCase{"ForceMass2", ForceMode::Force, 2, Vec3(0, 300, 0), 3},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 2, Vec3(0, 300, 0), 6},
                                           ForceCase{"Impulse", ForceMode::Impulse, 2, Vec3(0, 6, 0), 3},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 2, Vec3(0, 6, 0), 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// Floating items push themselves up in their physics tick, just before the step.
class Lift : public dw::Component {
    DW_COMPONENT(Lift)
public:
    // The body is fetched without a null check, so Lift may only sit on an object that already has
    // a Rigidbody.
    void fixedUpdate() override { gameObject().getComponent<dw::Rigidbody>()->addForce(Vec3(0, 50, 0)); }
};

TEST_F(PhysicsTest, ForceAddedInAPhysicsTickActsInThatStep) {
    auto& o = object("crate", Vec3(0));
    auto& rb = body(o);
    box(o, Vec3(1));
    o.addComponent<Lift>();
    step();
    // 50 x 0.02 s at the default mass of 1 gives 1 m/s. A result of 0 would mean the force had to
    // wait for the following step.
    EXPECT_NEAR(rb.velocity().y, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, GravityPullsOnlyBodiesThatUseItInFixedSteps) {
    EXPECT_EQ(dw::Physics::gravity(), Vec3(0, -9.81f, 0));
    // The two balls stand 5 apart with radius 0.5, so they never touch and each one's motion comes
    // from its own gravity setting alone.
    auto& falling = ball("falling", Vec3(0, 0, 0), 0.5f, true);
    auto& floating = ball("floating", Vec3(5, 0, 0), 0.5f, false);
    // 1/60 s frames: the physics still steps by exactly 0.02 s, 50 times in a second.
    for (int i = 0; i < 60; ++i) world.frame(1.0 / 60);
    // A frame of 1/60 s is shorter than a step, so some frames run no step and their time has to
    // carry over. 60 frames make 1 s, and 1 / 0.02 = 50 steps.
    EXPECT_EQ(dw::Physics::world().stepCount(), 50u);
    // Semi-implicit steps of 0.02 s: v = -g t, y = -g dt^2 n(n+1)/2.
    EXPECT_NEAR(falling.getComponent<dw::Rigidbody>()->velocity().y, -9.81f, 1e-3f);
    // With n = 50 the sum is 50 x 51 / 2 = 1275 and 0.02 squared is 0.0004, so the ball has fallen
    // about 5.003.
    EXPECT_NEAR(falling.transform().position().y, -9.81f * 0.0004f * 1275, 1e-3f);
    EXPECT_EQ(floating.transform().position().y, 0.0f);

    // New gravity must reach a body that is already falling: one step adds 1 x 0.02 = 0.02 to the
    // downward speed and keeps the speed gained before.
    dw::Physics::setGravity(Vec3(0, -1, 0));
    float before = falling.getComponent<dw::Rigidbody>()->velocity().y;
    step();
    EXPECT_NEAR(falling.getComponent<dw::Rigidbody>()->velocity().y, before - 0.02f, 1e-4f);
}

TEST_F(PhysicsTest, DragDividesVelocityEveryStep) {
    auto& o = ball("barrel", Vec3(0));
    auto& rb = *o.getComponent<dw::Rigidbody>();
    rb.setDrag(2);
    rb.setVelocity(Vec3(10, 0, 0));
    step(10);
    // Each step divides the speed by 1 + drag x step = 1 + 2 x 0.02 = 1.04, so after ten steps 10
    // has dropped to about 6.76. The ball has no gravity and meets nothing, so drag acts alone.
    EXPECT_NEAR(rb.velocity().x, 10.0f / std::pow(1.04f, 10.0f), 1e-3f);
}

// A row pairs a set of Freeze flags, joined with |, with what may still change under it: the
// position axis by axis, the rotation as a whole.
struct FreezeCase {
    const char* name;
    unsigned constraints;
    Vec3 moving; // 1 where the position may change
    bool turns;
};

class FreezeTest : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, FrozenAxesKeepPositionAndRotation) {
    const FreezeCase& c = GetParam();
    // Gravity is on so that a frozen y must also withstand a lasting pull. Where y is free, ten
    // steps give 4 x 0.2 - 9.81 x 0.0004 x 55, about +0.58, so the rise and the fall do not cancel
    // out and hide the movement.
    auto& o = ball("item", Vec3(1, 2, 3), 0.5f, true);
    auto& rb = *o.getComponent<dw::Rigidbody>();
    rb.setConstraints(c.constraints);
    rb.setVelocity(Vec3(4, 4, 4));
    // The constraints are set before any push, so velocity, torque and impulse alike have to be
    // held back by them in the steps that follow.
    rb.addTorque(Vec3(0, 0, 30), ForceMode::Impulse);
    rb.addForce(Vec3(0, 0, 30), ForceMode::Impulse);
    step(10);
    Vec3 p = o.transform().position();
    for (int axis = 0; axis < 3; ++axis) {
        // A frozen axis is compared exactly, with no tolerance, so even a tiny drift away from 1,
        // 2 or 3 fails.
        if (c.moving[axis] == 0)
            EXPECT_EQ(p[axis], Vec3(1, 2, 3)[axis]) << "axis " << axis;
        else
            EXPECT_NE(p[axis], Vec3(1, 2, 3)[axis]) << "axis " << axis;
    }
    // The dot product with the identity rotation is the cosine of half the turned angle, so below
    // 0.9999 means a turn of more than about 1.6 degrees. The absolute value is needed because q
    // and -q are the same rotation.
    bool turned = std::abs(glm::dot(o.transform().rotation(), dw::Quat(1, 0, 0, 0))) < 0.9999f;
    EXPECT_EQ(turned, c.turns);
}

INSTANTIATE_TEST_SUITE_P(Constraints, FreezeTest,
                         ::testing::Values(FreezeCase{"None", dw::FreezeNone, Vec3(1, 1, 1), true},
                                           FreezeCase{"PositionXZ", dw::FreezePositionX | dw::FreezePositionZ,
                                                      Vec3(0, 1, 0), true},
                                           FreezeCase{"Rotation", dw::FreezeRotation, Vec3(1, 1, 1), false},
                                           FreezeCase{"All", dw::FreezeAll, Vec3(0, 0, 0), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TransformSetByCodeTeleportsABodyAndKeepsItsVelocity) {
    auto& o = ball("hook", Vec3(0));
    auto& rb = *o.getComponent<dw::Rigidbody>();
    rb.setVelocity(Vec3(0, 0, 5));
    step();
    EXPECT_NEAR(o.transform().position().z, 0.1f, 1e-5f) << "the step's pose is written back";
    // This also sets z back to 0. One more step at 5 m/s then brings z to 0.1 again; 0.2 would
    // mean the old pose had survived, and 0 that the velocity had been lost.
    o.transform().setPosition(Vec3(10, 0, 0));
    step();
    EXPECT_NEAR(o.transform().position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(o.transform().position().z, 0.1f, 1e-5f);
    EXPECT_NEAR(rb.velocity().z, 5.0f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushesBodies) {
    auto& shark = object("shark", Vec3(-2, 0, 0));
    // Gravity is switched on deliberately, so that the check on y below proves something about
    // kinematic bodies.
    body(shark, true).setKinematic(true);
    box(shark, Vec3(1));
    auto& item = ball("item", Vec3(0, 0, 0), 0.4f);
    step();
    for (int i = 1; i <= 20; ++i) {
        // 0.1 per 0.02 s step is a speed of 5 m/s. The front face starts at -1.5 and reaches the
        // ball's near side at -0.4 after 11 moves, which leaves the remaining moves for pushing.
        shark.transform().setPosition(Vec3(-2 + 0.1f * i, 0, 0));
        step();
    }
    EXPECT_NEAR(shark.transform().position().y, 0.0f, 1e-6f) << "gravity does not move a kinematic body";
    EXPECT_GT(item.getComponent<dw::Rigidbody>()->velocity().x, 1.0f);
    EXPECT_GT(item.transform().position().x, -0.5f + 0.4f);
}

TEST_F(PhysicsTest, BodyAddedAfterItsColliderTakesItAlong) {
    staticBox("raft", Vec3(0), Vec3(10, 1, 10));
    auto& barrel = staticBox("barrel", Vec3(0, 2, 0), Vec3(1));
    // This step runs while the barrel is still a static collider, so the body added next has to
    // take over a collider that the physics already holds.
    step();
    body(barrel, true);
    step(60);
    // The raft's top is at 0.5 and the barrel is 1 high, so its centre rests at 1.0. Falling that
    // one unit takes about 0.45 s of the 1.2 s played.
    EXPECT_NEAR(barrel.transform().position().y, 1.0f, 0.02f) << "it lands on the raft as a body";
    EXPECT_EQ(barrel.getComponent<dw::BoxCollider>()->attachedRigidbody(), barrel.getComponent<dw::Rigidbody>());
}

TEST_F(PhysicsTest, ColliderParentedUnderABodyMovesWithItAndStaysWhenLetGo) {
    auto& raft = object("raft", Vec3(0, 5, 0));
    body(raft, true);
    box(raft, Vec3(1));
    auto& piece = staticBox("piece", Vec3(3, 5, 0), Vec3(1));
    step();
    piece.setParent(&raft);
    step(10);
    // Ten steps drop the raft by about 0.22, from 5 to 4.78. The bound also needs parenting to
    // keep the world position: keeping local numbers would put the piece at y = 10.
    EXPECT_LT(piece.transform().position().y, 4.9f) << "falls with the raft";
    EXPECT_EQ(piece.getComponent<dw::BoxCollider>()->attachedRigidbody(), raft.getComponent<dw::Rigidbody>());
    piece.setParent(nullptr);
    float y = piece.transform().position().y;
    step(10);
    // Compared exactly, because a piece without a body above it is static again and must not move
    // at all while the raft falls on.
    EXPECT_EQ(piece.transform().position().y, y);
    EXPECT_EQ(piece.getComponent<dw::BoxCollider>()->attachedRigidbody(), nullptr);
    EXPECT_TRUE(dw::Physics::checkSphere(piece.transform().position(), 0.1f)) << "it is still solid where it was left";
}

class CopyTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

// Debris comes from inactive templates; a live object may be copied too.
TEST_P(CopyTest, EveryCopyIsABodyOfItsOwn) {
    const bool liveOriginal = GetParam();
    auto& crate = object("crates", Vec3(0));
    // Set before the components are added, so in the inactive case the body and collider have
    // never been live when the copies are made.
    crate.setActive(liveOriginal);
    body(crate);
    box(crate, Vec3(1));
    step();
    auto& first = world.instantiate(crate, Vec3(0, 10, 0), dw::Quat(1, 0, 0, 0));
    auto& second = world.instantiate(crate, Vec3(5, 10, 0), dw::Quat(1, 0, 0, 0));
    first.setActive(true);
    second.setActive(true);
    // Only the second copy gets gravity. If the copies shared a body, the first would fall too, or
    // the second would stay up.
    second.getComponent<dw::Rigidbody>()->setUseGravity(true);
    auto* b = second.getComponent<dw::BoxCollider>();
    // Each collider needs its own serial, also when it was copied from another.
    EXPECT_NE(crate.getComponent<dw::BoxCollider>()->serial(), b->serial());
    step(10);
    EXPECT_EQ(crate.transform().position(), Vec3(0));
    EXPECT_EQ(first.transform().position().y, 10.0f);
    EXPECT_LT(second.transform().position().y, 9.9f);
    world.destroy(first);
    step();
    dw::RaycastHit hit;
    // Destroying the first copy must leave the second's collider in the world, so a ray from above
    // still has to find exactly that one.
    ASSERT_TRUE(dw::Physics::raycast(second.transform().position() + Vec3(0, 5, 0), Vec3(0, -1, 0), 10, hit));
    EXPECT_EQ(hit.collider.get(), b);
    // This ray looks for the original at the origin, which is solid only when it was live. The
    // second copy stands at x = 5, out of its way.
    EXPECT_EQ(dw::Physics::raycast(Vec3(0, 5, 0), Vec3(0, -1, 0), 10, hit), liveOriginal);
}

INSTANTIATE_TEST_SUITE_P(Originals, CopyTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LiveObject" : "InactiveTemplate"; });

TEST_F(PhysicsTest, BadBodySettingsAreLoggedAndKept) {
    auto& o = ball("barrel", Vec3(0));
    auto& rb = *o.getComponent<dw::Rigidbody>();
    rb.setMass(0);
    rb.setDrag(-1);
    rb.addForce(Vec3(NAN, 0, 0));
    EXPECT_EQ(rb.mass(), 1.0f);
    EXPECT_EQ(rb.drag(), 0.0f);
    // One line for each of the three refused calls. SetUp empties the log, so the count can be
    // exact.
    EXPECT_EQ(dw::Log::lines().size(), 3u);
    step();
    // Had the NaN force been taken in, the position would be NaN after the step, and NaN never
    // compares equal.
    EXPECT_EQ(o.transform().position(), Vec3(0));
}

// The same scene run twice gives the same poses and the same reports.
std::pair<std::vector<Vec3>, std::vector<std::string>> pileUp() {
    // The list is shared by the whole program, so without this the second run would also return
    // the first run's reports.
    heard().clear();
    dw::World w;
    auto& floor = w.createObject("floor");
    floor.addComponent<dw::BoxCollider>().setSize(Vec3(20, 1, 20));
    floor.addComponent<Recorder>();
    auto& zone = w.createObject("zone");
    zone.transform().setPosition(Vec3(0, 2, 0));
    zone.addComponent<dw::BoxCollider>().setTrigger(true);
    zone.addComponent<Recorder>();
    std::vector<dw::GameObject*> items;
    for (int i = 0; i < 12; ++i) {
        auto& o = w.createObject("item" + std::to_string(i));
        // The x offsets repeat every 3 items and the z offsets every 4, so no two of the 12 share
        // a column; item 7 stands at (0.3, 9.7, 0.6). The 1.1 spacing exceeds the item heights of
        // 0.8 and 0.9, so none overlap at the start.
        o.transform().setPosition(Vec3(0.3f * (i % 3), 2 + 1.1f * i, 0.2f * (i % 4)));
        o.addComponent<dw::Rigidbody>();
        if (i % 2)
            o.addComponent<dw::BoxCollider>().setSize(Vec3(0.8f));
        else
            o.addComponent<dw::SphereCollider>().setRadius(0.45f);
        o.addComponent<Recorder>();
        items.push_back(&o);
    }
    for (int i = 0; i < 150; ++i) w.frame(0.02);
    std::vector<Vec3> poses;
    for (auto* o : items) poses.push_back(o->transform().position());
    // The pair holds copies, which stay valid after the world is gone and the list is cleared
    // again.
    return {poses, heard()};
}

TEST_F(PhysicsTest, SameInputsGiveTheSameRun) {
    auto first = pileUp();
    auto second = pileUp();
    // Two empty lists would also be equal, so the run must first have reported something.
    ASSERT_FALSE(first.second.empty());
    // Compared bit for bit without tolerance: the runs must be the same, not just close.
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

} // namespace
} // namespace phys
