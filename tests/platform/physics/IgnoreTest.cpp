// Ignoring contacts between two colliders: the hook flies out through the
// items and catches them on the way home.
#include "PhysicsFixture.h"

#include <cctype>
#include <string>

namespace phys {
namespace {

using Lines = std::vector<std::string>;

// The parameter is the hook's speed in metres a second. The same checks run at a slow speed, with
// many steps spent near the crate, and at one that jumps over it between two steps.
class IgnoreSpeedTest : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(IgnoreSpeedTest, IgnoredPairPassesThroughAndCollidesOnceAllowed) {
    const float speed = GetParam();
    // Steps needed to cover 6 m at 0.02 s a step, plus one against rounding down. At 200 m/s a
    // step is 4 m, so 6 / 4 = 1.5 gives 1 + 1 = 2 steps and the hook ends near x = 5.
    const int crossing = int(6.0f / (speed * 0.02f)) + 1;
    auto& crate = staticBox("crate", Vec3(0), Vec3(0.2f, 4, 4));
    auto& hook = ball("hook", Vec3(-3, 0, 0), 0.25f);
    auto& rb = *hook.getComponent<dw::Rigidbody>();
    auto& hookCollider = *hook.getComponent<dw::SphereCollider>();
    auto& crateCollider = *crate.getComponent<dw::BoxCollider>();
    dw::Physics::ignoreCollision(hookCollider, crateCollider);
    // Asked with the two colliders swapped, because ignoring belongs to the pair and not to the
    // order of the arguments.
    EXPECT_TRUE(dw::Physics::isIgnoringCollision(crateCollider, hookCollider));
    rb.setVelocity(Vec3(speed, 0, 0));
    step(crossing);
    EXPECT_GT(hook.transform().position().x, 2.0f) << "flew through";
    EXPECT_EQ(heard(), Lines{});

    dw::Physics::ignoreCollision(hookCollider, crateCollider, false);
    rb.setVelocity(Vec3(-speed, 0, 0));
    // The ten extra steps leave time to reach the crate from wherever the flight out ended. A hook
    // that missed it would finish at negative x.
    step(crossing + 10);
    EXPECT_GT(hook.transform().position().x, 0.0f) << "stopped at the crate";
    ASSERT_FALSE(heardBy("crate").empty());
    // Just the first line is compared, so whatever the crate hears after the hit does not matter.
    EXPECT_EQ(heardBy("crate").front(), "crate: contact enter hook");
}

// 200 m/s crosses the 0.2 m crate in a fraction of one 0.02 s step.
INSTANTIATE_TEST_SUITE_P(Speeds, IgnoreSpeedTest, ::testing::Values(3.0f, 200.0f),
                         [](const auto& info) { return "at" + std::to_string(int(info.param)) + "MetresASecond"; });

TEST_F(PhysicsTest, PairAllowedWhileOverlappingStartsTouching) {
    // The hook sits inside an item while ignoring it, then starts to reel home.
    auto& item = staticBox("item", Vec3(0), Vec3(1));
    auto& hook = ball("hook", Vec3(0.3f, 0, 0), 0.3f);
    // Frozen, the hook can't be pushed out of the item once the pair collides, so the overlap
    // lasts through the step that must report it. The ball spans x = 0 to 0.6 and the box ends at
    // 0.5.
    hook.getComponent<dw::Rigidbody>()->setConstraints(dw::FreezeAll);
    auto& a = *hook.getComponent<dw::SphereCollider>();
    auto& b = *item.getComponent<dw::BoxCollider>();
    dw::Physics::ignoreCollision(a, b);
    step(3);
    EXPECT_TRUE(heard().empty());
    dw::Physics::ignoreCollision(a, b, false);
    step();
    // The whole list is compared: one enter for each side, the item's first, and nothing else.
    EXPECT_EQ(heard(), (Lines{"item: contact enter hook", "hook: contact enter item"}));
}

TEST_F(PhysicsTest, IgnoringATouchingPairEndsItsContact) {
    auto& floor = staticBox("floor", Vec3(0), Vec3(10, 1, 10));
    auto& item = ball("item", Vec3(0, 1.0f, 0), 0.5f, true);
    step(5);
    // Drops the enter heard while the item settled on the floor, so that the exit is the sole line
    // expected below.
    heard().clear();
    dw::Physics::ignoreCollision(*item.getComponent<dw::SphereCollider>(), *floor.getComponent<dw::BoxCollider>());
    step(10);
    // A single exit and no new enter, although the item is by then sinking through the floor:
    // below y = 0.8 its underside is under 0.3, while the floor's top is at 0.5.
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
    // Switched after the pair was ignored, since the point is that the ignore outlives the change
    // from solid to trigger.
    itemCollider.setTrigger(true);
    step(2);
    for (const auto& l : heardBy("item")) EXPECT_EQ(l.find("hook"), std::string::npos) << l;
    // Without this the loop above would also pass if the item heard nothing at all.
    EXPECT_FALSE(heardBy("item").empty()) << "the sea is still heard";
}

} // namespace
} // namespace phys

namespace phys {
namespace {

// Collision groups: each collider meets the other only when each one's group is in the other's mask.
struct GroupCase {
    // Printed on failure and also turned into the test's name, so it must stay unique once its
    // punctuation is replaced.
    const char* name;
    // Bit sets: a collider in group 2 is let through by a mask that has bit 2 set, and ~2u is
    // every group but that one.
    std::uint32_t hookGroups, hookMask, crateGroups, crateMask;
    bool meet;
};

class GroupTest : public PhysicsTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupTest, GroupsDecideWhoMeetsAlsoAtSpeed) {
    const GroupCase& c = GetParam();
    const float speeds[2] = {3.0f, 200.0f}; // 200 m/s crosses the crate within one step
    for (int i = 0; i < 2; ++i) {
        const std::string crateName = "crate" + std::to_string(i), hookName = "hook" + std::to_string(i);
        // Both speeds share one world, so each gets its own lane 20 m along z, clear of the
        // other's 4 m wide crate and of the copy made 8 m aside. The numbered names keep their
        // logs apart.
        const float z = 20.0f * float(i);
        auto& crate = staticBox(crateName, Vec3(0, 0, z), Vec3(0.2f, 4, 4));
        auto& hook = ball(hookName, Vec3(-3, 0, z), 0.25f);
        auto& hookCollider = *hook.getComponent<dw::SphereCollider>();
        auto& crateCollider = *crate.getComponent<dw::BoxCollider>();
        hookCollider.setCollisionFilter(c.hookGroups, c.hookMask);
        crateCollider.setCollisionFilter(c.crateGroups, c.crateMask);
        // The query also answers for pairs parted by their filters, with no call to
        // ignoreCollision.
        EXPECT_EQ(dw::Physics::isIgnoringCollision(hookCollider, crateCollider), !c.meet) << c.name;
        hook.getComponent<dw::Rigidbody>()->setVelocity(Vec3(speeds[i], 0, 0));
        step(int(6.0f / (speeds[i] * 0.02f)) + 1);
        // A hook that meets the crate is held on the negative side, while a free one has covered
        // at least about 6 m from x = -3.
        EXPECT_EQ(hook.transform().position().x < 0.0f, c.meet) << c.name << " at " << speeds[i];
        EXPECT_EQ(heardBy(crateName).empty(), !c.meet) << c.name << " at " << speeds[i];
        // A copy keeps the filter.
        auto& copy = world.instantiate(hook, Vec3(-3, 0, z + 8), dw::Quat(1, 0, 0, 0));
        EXPECT_EQ(copy.getComponent<dw::SphereCollider>()->collisionMask(), c.hookMask) << c.name;
    }
}

// One refusal is enough. In the second case the crate accepts the hook (1 & ~0u is not zero), but
// the hook refuses the crate (2 & ~2u = 0), so they don't meet. The third case refuses from the
// crate's side.
INSTANTIATE_TEST_SUITE_P(Cases, GroupTest,
                         ::testing::Values(GroupCase{"everything at first", 1, ~0u, 1, ~0u, true},
                                           GroupCase{"the hook masks the crate out", 1, ~2u, 2, ~0u, false},
                                           GroupCase{"the crate masks the hook out", 1, ~0u, 2, ~1u, false},
                                           GroupCase{"other groups, both masks open", 4, ~0u, 8, ~0u, true},
                                           GroupCase{"a mask of other groups only", 4, 16, 8, ~0u, false}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "other groups, both masks open" becomes
                             // "other_groups__both_masks_open". The cast matters because isalnum
                             // is undefined for negative char values.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(PhysicsTest, ChangingTheFilterOfATouchingPairEndsAndStartsItsContact) {
    auto& floor = staticBox("floor", Vec3(0), Vec3(10, 1, 10));
    auto& item = ball("item", Vec3(0, 1.0f, 0), 0.5f, true);
    auto& itemCollider = *item.getComponent<dw::SphereCollider>();
    // Gives the floor a group of its own, which the item's mask can then leave out and let back
    // in.
    floor.getComponent<dw::BoxCollider>()->setCollisionFilter(2, ~0u);
    step(5);
    ASSERT_FALSE(heardBy("item").empty());
    EXPECT_EQ(heardBy("item").front(), "item: contact enter floor");
    heard().clear();
    // The item stays in group 1 and just its mask changes: 2 & ~2u = 0, which ends a contact that
    // is already under way.
    itemCollider.setCollisionFilter(1, ~2u);
    // Kept short, so the item has not fallen clear of the floor when it is let back.
    step(3);
    EXPECT_EQ(heardBy("item"), Lines{"item: contact exit floor"});
    // Let back while it still overlaps the floor's bounds: the contact starts again.
    item.getComponent<dw::Rigidbody>()->setConstraints(dw::FreezeAll);
    // Removes the exit line, so the first line heard next has to be the new enter.
    heard().clear();
    itemCollider.setCollisionFilter(1, ~0u);
    step(2);
    ASSERT_FALSE(heardBy("item").empty());
    EXPECT_EQ(heardBy("item").front(), "item: contact enter floor");
}

} // namespace
} // namespace phys
