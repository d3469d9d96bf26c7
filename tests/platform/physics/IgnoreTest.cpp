// Ignoring contacts between two colliders: the hook flies out through the
// items and catches them on the way home.
#include "PhysicsFixture.h"

namespace phys {
namespace {

using Lines = std::vector<std::string>;

class IgnoreSpeedTest : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(IgnoreSpeedTest, IgnoredPairPassesThroughAndCollidesOnceAllowed) {
    const float speed = GetParam();
    const int crossing = int(6.0f / (speed * 0.02f)) + 1;
    auto& crate = staticBox("crate", Vec3(0), Vec3(0.2f, 4, 4));
    auto& hook = ball("hook", Vec3(-3, 0, 0), 0.25f);
    auto& rb = *hook.getComponent<dw::Rigidbody>();
    auto& hookCollider = *hook.getComponent<dw::SphereCollider>();
    auto& crateCollider = *crate.getComponent<dw::BoxCollider>();
    dw::Physics::ignoreCollision(hookCollider, crateCollider);
    EXPECT_TRUE(dw::Physics::isIgnoringCollision(crateCollider, hookCollider));
    rb.setVelocity(Vec3(speed, 0, 0));
    step(crossing);
    EXPECT_GT(hook.transform().position().x, 2.0f) << "flew through";
    EXPECT_EQ(heard(), Lines{});

    dw::Physics::ignoreCollision(hookCollider, crateCollider, false);
    rb.setVelocity(Vec3(-speed, 0, 0));
    step(crossing + 10);
    EXPECT_GT(hook.transform().position().x, 0.0f) << "stopped at the crate";
    ASSERT_FALSE(heardBy("crate").empty());
    EXPECT_EQ(heardBy("crate").front(), "crate: contact enter hook");
}

// 200 m/s crosses the 0.2 m crate in a fraction of one 0.02 s step.
INSTANTIATE_TEST_SUITE_P(Speeds, IgnoreSpeedTest, ::testing::Values(3.0f, 200.0f));

TEST_F(PhysicsTest, PairAllowedWhileOverlappingStartsTouching) {
    // The hook sits inside an item while ignoring it, then starts to reel home.
    auto& item = staticBox("item", Vec3(0), Vec3(1));
    auto& hook = ball("hook", Vec3(0.3f, 0, 0), 0.3f);
    hook.getComponent<dw::Rigidbody>()->setConstraints(dw::FreezeAll);
    auto& a = *hook.getComponent<dw::SphereCollider>();
    auto& b = *item.getComponent<dw::BoxCollider>();
    dw::Physics::ignoreCollision(a, b);
    step(3);
    EXPECT_TRUE(heard().empty());
    dw::Physics::ignoreCollision(a, b, false);
    step();
    EXPECT_EQ(heard(), (Lines{"item: contact enter hook", "hook: contact enter item"}));
}

TEST_F(PhysicsTest, IgnoringATouchingPairEndsItsContact) {
    auto& floor = staticBox("floor", Vec3(0), Vec3(10, 1, 10));
    auto& item = ball("item", Vec3(0, 1.0f, 0), 0.5f, true);
    step(5);
    heard().clear();
    dw::Physics::ignoreCollision(*item.getComponent<dw::SphereCollider>(), *floor.getComponent<dw::BoxCollider>());
    step(10);
    EXPECT_EQ(heardBy("item"), Lines{"item: contact exit floor"});
    EXPECT_LT(item.transform().position().y, 0.8f);
}

TEST_F(PhysicsTest, IgnoreFollowsTheColliderIntoATrigger) {
    // A caught item turns into a trigger; the hook still ignores it while flying out.
    staticBox("sea", Vec3(0), Vec3(4), true);
    auto& item = ball("item", Vec3(0), 0.3f);
    auto& hook = ball("hook", Vec3(0.2f, 0, 0), 0.3f);
    auto& itemCollider = *item.getComponent<dw::SphereCollider>();
    dw::Physics::ignoreCollision(*hook.getComponent<dw::SphereCollider>(), itemCollider);
    itemCollider.setTrigger(true);
    step(2);
    for (const auto& l : heardBy("item")) EXPECT_EQ(l.find("hook"), std::string::npos) << l;
    EXPECT_FALSE(heardBy("item").empty()) << "the sea is still heard";
}

} // namespace
} // namespace phys
