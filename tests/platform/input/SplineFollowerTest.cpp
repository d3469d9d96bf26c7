#include "platform/input/SplineFollower.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

using namespace dw;

namespace {

struct SplineFixture : ::testing::Test {
    World world;
    GameObject& shark = world.createObject("shark");
    SplineFollower& follower = shark.addComponent<SplineFollower>();

    SplineFixture() {
        // Uneven spacing: a follower stepping the curve parameter instead of the
        // arc length would crawl on the short sides and race on the long ones.
        follower.setPoints({{0, 0, 0}, {12, 0, 0}, {12, 0, 2}, {6, 0, 5}, {0, 0, 2}});
        follower.speed = 3;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
    }
    Vec3 pos() const { return shark.transform().position(); }
};

} // namespace

TEST_F(SplineFixture, MovesAtASteadySpeedAllRoundTheLoop) {
    frames(1);
    const float step = follower.speed / 60.0f;
    const int laps = int(follower.path().length() / step) + 10;
    float slowest = 1e9f, fastest = 0;
    Vec3 prev = pos();
    for (int i = 0; i < laps; ++i) {
        frames(1);
        float moved = glm::length(pos() - prev);
        slowest = std::min(slowest, moved);
        fastest = std::max(fastest, moved);
        prev = pos();
    }
    EXPECT_NEAR(slowest, step, step * 0.02f);
    EXPECT_NEAR(fastest, step, step * 0.02f);
}

TEST_F(SplineFixture, FacesAlongThePath) {
    frames(1);
    for (int i = 0; i < 200; ++i) {
        Vec3 before = pos();
        Vec3 facing = shark.transform().forward();
        frames(1);
        Vec3 heading = glm::normalize(pos() - before);
        ASSERT_GT(glm::dot(facing, heading), 0.99f) << "frame " << i;
    }
}

TEST_F(SplineFixture, PauseHoldsItAndResumeGoesOnFromTheSameSpot) {
    frames(30);
    follower.pause();
    frames(1);
    const Vec3 held = pos();
    const float heldDistance = follower.distance();
    frames(120);
    EXPECT_EQ(pos(), held);
    EXPECT_FLOAT_EQ(follower.distance(), heldDistance);

    // While paused the shark swims off by itself; the path picks it up where it left.
    shark.transform().setPosition(Vec3(40, -2, 40));
    follower.resume();
    frames(1);
    EXPECT_NEAR(follower.distance(), heldDistance + follower.speed / 60.0f, 1e-3f);
    EXPECT_LT(glm::length(pos() - held), follower.speed / 60.0f * 1.05f);
}

TEST_F(SplineFixture, WithARejoinSpeedItSwimsBackToWhereItLeftTheLoop) {
    follower.rejoinSpeed = 8;
    frames(30);
    follower.pause();
    frames(1);
    const Vec3 left = pos();
    const float leftDistance = follower.distance();
    shark.transform().setPosition(left + Vec3(0, 0, 4)); // 4 m off, half a second back at 8 m/s
    follower.resume();
    frames(15);
    EXPECT_FLOAT_EQ(follower.distance(), leftDistance); // not yet back: the loop waits
    EXPECT_NEAR(glm::length(pos() - left), 2.0f, 0.05f);
    EXPECT_GT(glm::dot(shark.transform().forward(), Vec3(0, 0, -1)), 0.99f); // heading back
    frames(16);
    EXPECT_GT(follower.distance(), leftDistance); // back on the loop and going on from there
    EXPECT_LT(glm::length(pos() - left), follower.speed / 60.0f * 3);
}

TEST_F(SplineFixture, ProgressWrapsAfterAFullLap) {
    frames(1);
    EXPECT_NEAR(follower.progress(), follower.speed / 60.0f / follower.path().length(), 1e-4f);
    const int lap = int(std::lround(follower.path().length() / follower.speed * 60));
    frames(lap);
    EXPECT_LT(follower.progress(), 0.01f + 2 * follower.speed / 60 / follower.path().length());
    EXPECT_GE(follower.progress(), 0.0f);
}

TEST_F(SplineFixture, StartsAtItsStartProgressOnThePath) {
    auto& other = world.createObject("buoy").addComponent<SplineFollower>();
    other.setPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    other.startProgress = 0.5f;
    other.speed = 0;
    frames(1);
    EXPECT_NEAR(other.progress(), 0.5f, 1e-4f);
    // Halfway round a square loop started at its first corner is the opposite corner.
    EXPECT_NEAR(glm::length(other.transform().position() - Vec3(10, 0, 10)), 0, 0.05f);
}

TEST_F(SplineFixture, APathOfOnePointLogsAndLeavesTheObjectAlone) {
    auto& buoy = world.createObject("buoy");
    buoy.transform().setPosition(Vec3(3, 0, 3));
    auto& f = buoy.addComponent<SplineFollower>();
    Log::clear();
    f.setPoints({{1, 1, 1}});
    EXPECT_EQ(Log::lines().size(), 1u);
    frames(10);
    EXPECT_EQ(buoy.transform().position(), Vec3(3, 0, 3));
    EXPECT_EQ(f.progress(), 0.0f);
}
