// The sprung hinge: it eases to its target, holds its limits and keeps the
// target within them.
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using dw::Vec3;

// The members are built in this order and must stay so: the rod is created in the world and the
// hinge on the rod. Both are references into this world, so a Hinged must not be copied.
struct Hinged {
    dw::World world;
    dw::GameObject& rod = world.createObject("rod");
    dw::HingeJoint& hinge = rod.addComponent<dw::HingeJoint>();
    void play(double seconds) {
        // Adding 0.5 rounds to the nearest whole number of 0.02 s frames, so a product just under
        // a whole number loses no frame. 0.1 s gives 5 frames.
        for (int i = 0, n = int(seconds * 50 + 0.5); i < n; ++i) world.frame(0.02);
    }
};

TEST(HingeJoint, EasesToTheTargetAndTurnsTheObjectAboutItsAxis) {
    Hinged h;
    h.rod.transform().setLocalEuler({0, 0, 0});
    h.hinge.axis = {0, 1, 0};
    h.hinge.setSpring({.spring = 40, .damper = 9, .targetPosition = 30});
    h.play(0.1);
    EXPECT_GT(h.hinge.angle(), 0);
    EXPECT_LT(h.hinge.angle(), 30);
    h.play(3);
    EXPECT_NEAR(h.hinge.angle(), 30, 0.05f);
    // +30 about +y turns +z towards +x.
    const Vec3 f = h.rod.transform().forward();
    EXPECT_NEAR(f.x, std::sin(glm::radians(30.0f)), 1e-3f);
    EXPECT_NEAR(f.z, std::cos(glm::radians(30.0f)), 1e-3f);
}

TEST(HingeJoint, HoldsItsLimitsAndKeepsTheTargetWithinThem) {
    Hinged h;
    h.hinge.useLimits = true;
    h.hinge.limits = {-20, 10};
    // The damper is weak against the spring, so the hinge arrives at the limit with speed. The
    // target is clamped as it is set, from 500 to 10, which is why the limits come first.
    h.hinge.setSpring({.spring = 200, .damper = 1, .targetPosition = 500});
    EXPECT_FLOAT_EQ(h.hinge.spring().targetPosition, 10);
    for (int i = 0; i < 100; ++i) {
        h.play(0.02);
        // Checked after every frame, so that even a brief overshoot shows.
        ASSERT_LE(h.hinge.angle(), 10);
        ASSERT_GE(h.hinge.angle(), -20);
    }
    h.hinge.setSpring({.spring = 200, .damper = 1, .targetPosition = -1e9f});
    EXPECT_FLOAT_EQ(h.hinge.spring().targetPosition, -20);
    h.play(2);
    EXPECT_GE(h.hinge.angle(), -20);
}

TEST(HingeJoint, AValueThatIsNotANumberIsRefused) {
    dw::Log::setEcho(false);
    Hinged h;
    h.hinge.setSpring({.spring = 10, .damper = 1, .targetPosition = 5});
    // One bad field refuses the whole spring: the target stays 5 and does not become 0.
    h.hinge.setSpring({.spring = NAN, .damper = 1, .targetPosition = 0});
    EXPECT_FLOAT_EQ(h.hinge.spring().spring, 10);
    EXPECT_FLOAT_EQ(h.hinge.spring().targetPosition, 5);
    h.play(1);
    EXPECT_TRUE(std::isfinite(h.hinge.angle()));
}

} // namespace
