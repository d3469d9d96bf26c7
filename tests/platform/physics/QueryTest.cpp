// Ray casts and overlap tests.
#include "PhysicsFixture.h"

namespace phys {
namespace {

using dw::QueryTriggers;

struct RayCase {
    const char* name;
    float maxDistance;
    QueryTriggers triggers;
    int layerMask;
    const char* expected; // nullptr: no hit
    // Distance to the near face, not to the centre: the zone at 2 with size 1 is met at 1.5.
    float distance;
};

class RayTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

// Along +Z from the origin: a trigger zone at 2, a crate at 5 (layer 3), a barrel at 10.
TEST_P(RayTest, HitsTheClosestColliderItMayHit) {
    const RayCase& c = GetParam();
    staticBox("zone", Vec3(0, 0, 2), Vec3(1), true);
    staticBox("crate", Vec3(0, 0, 5), Vec3(1)).setLayer(3);
    staticBox("barrel", Vec3(0, 0, 10), Vec3(1));
    dw::RaycastHit hit;
    // The direction has length 2 on purpose. Distances must still come out in world units, so the
    // zone is at 1.5 and not at 0.75.
    bool any = dw::Physics::raycast(Vec3(0), Vec3(0, 0, 2), c.maxDistance, hit, c.triggers, c.layerMask);
    ASSERT_EQ(any, c.expected != nullptr);
    if (!any) return;
    ASSERT_NE(hit.gameObject(), nullptr);
    EXPECT_EQ(hit.gameObject()->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // The ray starts at the origin and runs along z, so the hit point's z equals the distance. The
    // normal points back towards the start.
    EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

// A layer mask has one bit per layer: ~(1 << 3) leaves out the crate's layer, and 1 allows layer 0
// only, where the barrel is. TooShort ends at 4.4, just before the crate's face at 4.5.
INSTANTIATE_TEST_SUITE_P(
    Rays, RayTest,
    ::testing::Values(RayCase{"TriggersHitByDefault", 50, QueryTriggers::Collide, dw::AllLayers, "zone", 1.5f},
                      RayCase{"TriggersSkipped", 50, QueryTriggers::Ignore, dw::AllLayers, "crate", 4.5f},
                      RayCase{"LayerMaskedOut", 50, QueryTriggers::Ignore, ~(1 << 3), "barrel", 9.5f},
                      RayCase{"TooShort", 4.4f, QueryTriggers::Ignore, dw::AllLayers, nullptr, 0},
                      RayCase{"Unbounded", dw::Physics::Infinity, QueryTriggers::Ignore, 1, "barrel", 9.5f}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShapeCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing. Each
    // one equips an object that stands at the origin.
    void (*make)(dw::GameObject&);
    float top; // the height a ray down the Y axis meets
};

class ShapeTest : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTest, RayDownMeetsTheTopOfTheShape) {
    const ShapeCase& c = GetParam();
    auto& o = object("shape", Vec3(0));
    c.make(o);
    dw::RaycastHit hit;
    ASSERT_TRUE(dw::Physics::raycast(Vec3(0, 5, 0), Vec3(0, -1, 0), 10, hit));
    EXPECT_NEAR(hit.point.y, c.top, 2e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{"Box", [](dw::GameObject& o) { o.addComponent<dw::BoxCollider>().setSize(Vec3(2, 1, 2)); }, 0.5f},
        ShapeCase{"ScaledBox",
                  [](dw::GameObject& o) {
                      // The default box has size 1, so a scale of 3 along y makes it 3 high and
                      // puts the top at 1.5.
                      o.transform().setLocalScale(Vec3(1, 3, 1));
                      o.addComponent<dw::BoxCollider>();
                  },
                  1.5f},
        ShapeCase{"OffCenterBox", [](dw::GameObject& o) { o.addComponent<dw::BoxCollider>().setCenter(Vec3(0, 1, 0)); },
                  1.5f},
        ShapeCase{"Sphere", [](dw::GameObject& o) { o.addComponent<dw::SphereCollider>().setRadius(0.7f); }, 0.7f},
        ShapeCase{"UprightCapsule",
                  [](dw::GameObject& o) {
                      auto& c = o.addComponent<dw::CapsuleCollider>();
                      c.setRadius(0.25f);
                      // The height counts the round ends too, so the top is at 2 / 2 = 1; adding
                      // the radius on top would give 1.25.
                      c.setHeight(2);
                  },
                  1.0f},
        ShapeCase{"LyingCapsule",
                  [](dw::GameObject& o) {
                      auto& c = o.addComponent<dw::CapsuleCollider>();
                      c.setRadius(0.25f);
                      // Laid along x, the capsule is only as high as its radius, whatever its
                      // height, so the default height can stay.
                      c.setDirection(dw::CapsuleCollider::Axis::X);
                  },
                  0.25f},
        ShapeCase{"Compound",
                  [](dw::GameObject& o) {
                      auto& c = o.addComponent<dw::CompoundCollider>();
                      c.addBox({Vec3(0), Vec3(4, 0.2f, 4)});
                      // Box parts are given as centre and size: this one tops out at 0.5 + 0.25 =
                      // 0.75, above the plate's 0.1, so the ray must meet it first.
                      c.addBox({Vec3(0, 0.5f, 0), Vec3(0.5f)});
                  },
                  0.75f},
        ShapeCase{"Mesh",
                  [](dw::GameObject& o) {
                      // A flat square at y = 0.3 made of two triangles. The ray comes down exactly
                      // on the diagonal they share, so a gap between them would show.
                      o.addComponent<dw::MeshCollider>().setMesh(
                          {Vec3(-1, 0.3f, -1), Vec3(1, 0.3f, -1), Vec3(1, 0.3f, 1), Vec3(-1, 0.3f, 1)},
                          {0, 1, 2, 0, 2, 3});
                  },
                  0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, RayFromInsideAColliderSeesPastIt) {
    // The hand-pickup ray starts inside the player.
    staticBox("player", Vec3(0), Vec3(1));
    staticBox("barrel", Vec3(0, 0, 4), Vec3(1));
    dw::RaycastHit hit;
    // The barrel's near face is at 3.5, within the 4.5 allowed. The player's box holds the start
    // point and must not count as a hit at distance 0.
    ASSERT_TRUE(dw::Physics::raycast(Vec3(0), Vec3(0, 0, 1), 4.5f, hit));
    EXPECT_EQ(hit.gameObject()->name(), "barrel");
}

TEST_F(PhysicsTest, RayHitNamesTheBodyAndLetsGoOfADestroyedCollider) {
    auto& item = ball("item", Vec3(0, 0, 3), 0.5f);
    dw::RaycastHit hit;
    ASSERT_TRUE(dw::Physics::raycast(Vec3(0), Vec3(0, 0, 1), 10, hit));
    EXPECT_EQ(hit.rigidbody.get(), item.getComponent<dw::Rigidbody>());
    world.destroy(item);
    step();
    // The hit outlives the collider it names, so its reference has to turn null instead of
    // dangling, and gameObject() has to follow.
    EXPECT_EQ(hit.collider.get(), nullptr);
    EXPECT_EQ(hit.gameObject(), nullptr);
}

struct SpotCase {
    const char* name;
    Vec3 point;
    bool occupied;
};

class SpawnPointTest : public PhysicsTest, public ::testing::WithParamInterface<SpotCase> {};

// The spawner's test: a point is free when nothing lies within 0.1 of it.
TEST_P(SpawnPointTest, SphereAndCapsuleAgreeOnOccupiedAndFreePoints) {
    const SpotCase& c = GetParam();
    staticBox("crate", Vec3(0), Vec3(1));
    EXPECT_EQ(dw::Physics::checkSphere(c.point, 0.1f), c.occupied);
    // With both ends at the same point a capsule is a sphere, so it must give the same answer.
    EXPECT_EQ(dw::Physics::checkCapsule(c.point, c.point, 0.1f), c.occupied);
    auto found = dw::Physics::overlapSphere(c.point, 0.1f);
    // ASSERT rather than EXPECT, because found[0] is read next and an empty list must end the test
    // here.
    ASSERT_EQ(found.size(), c.occupied ? 1u : 0u);
    if (c.occupied) {
        EXPECT_EQ(found[0]->gameObject().name(), "crate");
    }
}

INSTANTIATE_TEST_SUITE_P(Points, SpawnPointTest,
                         ::testing::Values(SpotCase{"Inside", Vec3(0.2f, 0, 0), true},
                                           SpotCase{"JustOutside", Vec3(0.55f, 0, 0), true},
                                           SpotCase{"Free", Vec3(0.7f, 0, 0), false},
                                           SpotCase{"FarAway", Vec3(30, 0, 0), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, OverlapListsEveryColliderTouchedInObjectOrder) {
    staticBox("zone", Vec3(0), Vec3(6), true);
    ball("barrel", Vec3(2, 0, 0), 0.5f);
    staticBox("crate", Vec3(0, 0, -2), Vec3(1));
    // Keeps the order of the result, since the order is part of what is checked: zone, barrel,
    // crate is the order in which the objects were created.
    auto names = [](const std::vector<dw::Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject().name());
        return out;
    };
    // A capsule from the barrel to the crate.
    EXPECT_EQ(names(dw::Physics::overlapCapsule(Vec3(2, 0, 0), Vec3(0, 0, -2), 0.2f)),
              (std::vector<std::string>{"zone", "barrel", "crate"}));
    EXPECT_EQ(names(dw::Physics::overlapCapsule(Vec3(2, 0, 0), Vec3(0, 0, -2), 0.2f, QueryTriggers::Ignore)),
              (std::vector<std::string>{"barrel", "crate"}));
}

TEST_F(PhysicsTest, MovingOrSwitchingAStaticColliderCountsForQueriesAtOnce) {
    auto& piece = staticBox("piece", Vec3(0), Vec3(1));
    EXPECT_TRUE(dw::Physics::checkSphere(Vec3(0), 0.1f));
    // No step runs anywhere in this test, so each query must itself take account of the change
    // made just before it.
    piece.transform().setPosition(Vec3(10, 0, 0));
    EXPECT_FALSE(dw::Physics::checkSphere(Vec3(0), 0.1f));
    EXPECT_TRUE(dw::Physics::raycast(Vec3(10, 0, -5), Vec3(0, 0, 1), 10));
    piece.setActive(false);
    EXPECT_FALSE(dw::Physics::raycast(Vec3(10, 0, -5), Vec3(0, 0, 1), 10));
    piece.setActive(true);
    EXPECT_TRUE(dw::Physics::raycast(Vec3(10, 0, -5), Vec3(0, 0, 1), 10));
    piece.transform().setLocalScale(Vec3(4));
    // Scale 4 stretches the piece from 8 to 12 along x. Without it the side would be at 10.5 and
    // this point would be free.
    EXPECT_TRUE(dw::Physics::checkSphere(Vec3(11.5f, 0, 0), 0.1f)) << "scale grows the collider";
}

TEST_F(PhysicsTest, BadColliderSettingsAreLoggedAndKept) {
    auto& crate = object("crate", Vec3(0));
    auto& b = box(crate, Vec3(1));
    b.setSize(Vec3(1, -2, 1));
    auto& s = sphere(object("buoy", Vec3(5, 0, 0)), 0.5f);
    s.setRadius(0);
    auto& mesh = object("raft", Vec3(10, 0, 0)).addComponent<dw::MeshCollider>();
    // Index 7 points past the three vertices, so the whole mesh is refused and the collider keeps
    // none of its indices.
    mesh.setMesh({Vec3(0), Vec3(1, 0, 0), Vec3(0, 0, 1)}, {0, 1, 7});
    EXPECT_EQ(dw::Log::lines().size(), 3u);
    EXPECT_EQ(b.size(), Vec3(1));
    EXPECT_EQ(s.radius(), 0.5f);
    EXPECT_TRUE(mesh.indices().empty());
    // The point at 0.45 lies inside a box of size 1, so the old size still holds in the physics
    // and not only in the getter.
    EXPECT_TRUE(dw::Physics::checkSphere(Vec3(0, 0.45f, 0), 0.01f));
    // The ray goes down through the triangle those vertices span (0.2 + 0.2 is less than 1), so a
    // mesh taken in by mistake could be hit.
    EXPECT_FALSE(dw::Physics::raycast(Vec3(10.2f, 1, 0.2f), Vec3(0, -1, 0), 5))
        << "an empty mesh collides with nothing";
}

TEST_F(PhysicsTest, BadQueriesAreLoggedAndFindNothing) {
    // The crate stands where both queries look, so finding nothing has to come from the refusal
    // and not from an empty world.
    staticBox("crate", Vec3(0), Vec3(1));
    // A zero vector has no direction to follow; this and the negative radius each write one log
    // line.
    EXPECT_FALSE(dw::Physics::raycast(Vec3(0, 0, -5), Vec3(0), 10));
    EXPECT_TRUE(dw::Physics::overlapSphere(Vec3(0), -1).empty());
    EXPECT_EQ(dw::Log::lines().size(), 2u);
}

} // namespace
} // namespace phys
