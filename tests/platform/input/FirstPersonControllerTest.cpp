#include "platform/input/FirstPersonController.h"

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

using namespace dw;

namespace {

// A 10 x 10 raft floor with its top at y = 0, and the player standing on its middle.
struct PlayerFixture : ::testing::Test {
    World world;
    GameObject& raft = world.createObject("Raft");
    GameObject& player = world.createObject("Player");
    FirstPersonController* fps = nullptr;

    PlayerFixture() {
        world.addSystem<InputSystem>();
        raft.transform().setPosition(Vec3(0, -0.1f, 0));
        raft.addComponent<BoxCollider>().setSize(Vec3(10, 0.2f, 10));
        player.setTag("Player");
        player.transform().setPosition(Vec3(0, 0.9f, 0));
        auto& capsule = player.addComponent<CapsuleCollider>();
        capsule.setRadius(0.3f);
        capsule.setHeight(1.8f);
        player.addComponent<Rigidbody>().setKinematic(true);
        fps = &player.addComponent<FirstPersonController>();
        fps->waterLevel = -0.5f;
        fps->floorLevel = -8;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
    }
    Vec3 pos() const { return player.transform().position(); }
    void hold(std::initializer_list<const char*> keys) {
        for (auto* k : keys) Input::injectKey(k, true);
    }
};

} // namespace

TEST_F(PlayerFixture, WalksAndRunsAtTheSpeedsTheGameSets) {
    struct Case {
        std::vector<const char*> keys;
        Vec3 direction;
        float speed;
    };
    const Case cases[] = {
        {{"w"}, {0, 0, 1}, 2},
        {{"w", "left shift"}, {0, 0, 1}, 4},
        {{"a"}, {-1, 0, 0}, 2},
        {{"s", "d"}, {0.7071f, 0, -0.7071f}, 2}, // diagonals are no faster
    };
    frames(2);
    for (auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        player.transform().setPosition(Vec3(-1, 0.9f, -1));
        for (auto* k : c.keys) Input::injectKey(k, true);
        frames(1);
        const Vec3 from = pos();
        frames(60);
        const Vec3 moved = pos() - from;
        EXPECT_NEAR(glm::length(moved), c.speed, c.speed * 0.02f);
        EXPECT_GT(glm::dot(glm::normalize(moved), c.direction), 0.999f);
        EXPECT_NEAR(pos().y, 0.9f, 0.01f);
        EXPECT_TRUE(fps->isGrounded());
        EXPECT_NEAR(glm::length(fps->velocity()), c.speed, c.speed * 0.02f);
        Input::releaseAll();
        frames(1);
    }
}

TEST_F(PlayerFixture, FallsUnderGravityAndLandsOnTheFloor) {
    player.transform().setPosition(Vec3(0, 3, 0)); // feet 2.1 above the floor
    frames(1);
    EXPECT_FALSE(fps->isGrounded());
    int framesToLand = 0;
    while (!fps->isGrounded() && framesToLand < 120) {
        frames(1);
        ++framesToLand;
    }
    // 2.1 = g t^2 / 2 with g = 19.6: about 0.46 s.
    EXPECT_NEAR(framesToLand / 60.0f, 0.46f, 0.05f);
    EXPECT_NEAR(pos().y, 0.9f, 0.01f);
    frames(30);
    EXPECT_NEAR(pos().y, 0.9f, 0.01f);
    EXPECT_EQ(fps->velocity(), Vec3(0));
}

TEST_F(PlayerFixture, JumpsFromTheFloorOnlyAndComesBackDown) {
    frames(2);
    Input::injectKey("space", true);
    frames(1);
    EXPECT_FALSE(fps->isGrounded());
    EXPECT_GT(fps->velocity().y, 0);
    float apex = pos().y;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        apex = std::max(apex, pos().y);
    }
    // v^2 / 2g = 25 / 39.2: the feet rise about 0.64.
    EXPECT_NEAR(apex - 0.9f, 0.64f, 0.05f);
    EXPECT_TRUE(fps->isGrounded());
    EXPECT_NEAR(pos().y, 0.9f, 0.01f);
}

TEST_F(PlayerFixture, WalkingOffTheEdgeFallsIntoTheSea) {
    struct Case {
        bool floatOnWater;
        float restY; // the capsule's centre once it has settled
    };
    const Case cases[] = {
        {false, -8 + 0.9f}, // sinks to the sea bed
        {true, -0.5f},      // bobs at the water level
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.floatOnWater ? "floating" : "sinking");
        fps->floatOnWater = c.floatOnWater;
        player.transform().setPosition(Vec3(0, 0.9f, 4.5f));
        frames(2);
        hold({"w"});
        frames(30); // the centre passes the edge at z = 5 after a quarter of a second
        Input::releaseAll();
        EXPECT_FALSE(fps->isGrounded());
        EXPECT_GT(pos().z, 5.0f);
        float slowestUnderWater = 0;
        for (int i = 0; i < 60 * 12; ++i) {
            frames(1);
            if (pos().y < -1.5f) slowestUnderWater = std::min(slowestUnderWater, fps->velocity().y);
        }
        EXPECT_NEAR(pos().y, c.restY, 0.05f);
        EXPECT_GE(slowestUnderWater, -fps->sinkSpeed - 0.01f); // the water slows the fall
        EXPECT_TRUE(fps->isInWater());
        Input::releaseAll();
    }
}

TEST_F(PlayerFixture, AWallStopsThePlayerAndItSlidesAlongIt) {
    auto& wall = world.createObject("woodenwall");
    wall.transform().setPosition(Vec3(0, 1, 2));
    wall.addComponent<BoxCollider>().setSize(Vec3(10, 2, 0.1f));
    frames(2);
    hold({"w", "d"});
    frames(120);
    EXPECT_LT(pos().z, 2 - 0.05f - 0.3f + 0.02f); // the capsule's skin stays off the wall
    EXPECT_GT(pos().z, 1.5f);
    EXPECT_GT(pos().x, 1.5f); // the sideways part of the walk goes on
}

TEST_F(PlayerFixture, StepsOntoALowLedgeButNotOntoAHighOne) {
    auto& plank = world.createObject("plank");
    plank.transform().setPosition(Vec3(0, 0.1f, 2));
    plank.addComponent<BoxCollider>().setSize(Vec3(4, 0.2f, 1));
    auto& crate = world.createObject("crate");
    crate.transform().setPosition(Vec3(0, 0.5f, -2));
    crate.addComponent<BoxCollider>().setSize(Vec3(4, 1, 1));
    frames(2);
    hold({"w"});
    frames(60);
    EXPECT_NEAR(pos().y, 0.2f + 0.9f, 0.02f);
    EXPECT_GT(pos().z, 1.6f);
    Input::releaseAll();
    player.transform().setPosition(Vec3(0, 0.9f, 0));
    frames(2);
    hold({"s"});
    frames(60);
    EXPECT_NEAR(pos().y, 0.9f, 0.02f);
    EXPECT_GT(pos().z, -1.5f + 0.25f); // stopped at the crate's face
}

TEST_F(PlayerFixture, SwitchedOffItNeitherMovesNorTurnsNorFalls) {
    hold({"w"});
    frames(10);
    player.transform().setPosition(Vec3(0, 2, 0));
    fps->setEnabled(false);
    hold({"w", "d", "space"});
    frames(60);
    EXPECT_EQ(pos(), Vec3(0, 2, 0));
    EXPECT_EQ(fps->velocity(), Vec3(0));

    // Meanwhile the game turns the player to face what it is about to build.
    player.transform().lookAt(Vec3(5, 2, 0));
    Input::releaseAll();
    frames(1);
    fps->setEnabled(true);
    frames(1);
    EXPECT_NEAR(fps->yaw(), 90, 0.5f);
    EXPECT_LT(pos().y, 2.0f); // and now gravity has it again
}

TEST_F(PlayerFixture, TheLookAreaTurnsTheBodyAndTiltsTheCamera) {
    auto& area = world.createObject("lookarea").addComponent<LookArea>();
    area.area = Rect{640, 0, 640, 720};
    fps->lookArea = &area;
    frames(1);
    Input::injectPointerDown(Vec2(900, 300));
    frames(1);
    Input::injectPointerMove(Vec2(900 + 300, 300 + 1000)); // far down: the pitch stops at its limit
    frames(1);
    EXPECT_NEAR(fps->yaw(), 300 * area.sensitivity, 0.01f);
    EXPECT_FLOAT_EQ(fps->pitch(), fps->maxPitch);
    ASSERT_NE(fps->camera.get(), nullptr);
    EXPECT_TRUE(fps->camera->isChildOf(&player));
    EXPECT_LT(fps->camera->transform().forward().y, -0.9f); // looking down at the deck
    EXPECT_NEAR(player.transform().forward().y, 0, 1e-5f);  // the body stays upright
}
