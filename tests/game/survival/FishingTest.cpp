// Fishing: the fish's swim on the game clock, the hook holding it in its zone,
// the catch 1.5 s after the press, the rod's swing by dragging, and the loose
// fish swimming straight ahead through each other.
#include "game/survival/Fishing.h"

#include "game/survival/FishingRodControl.h"
#include "game/survival/fishmovement.h"
#include "platform/anim/Animator.h"
#include "platform/app/AppServices.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "tests/game/FreshWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using dw::Vec3;
using game::Fishing;

// Builds one fish, its catching zone, a rod animator and a hook in a fresh world; the tests then
// move the hook and press through Fishing itself. The pointers below are filled by pond(), so a
// test calls it before any helper that touches the fish or the hook.
class FishingFixture : public gametest::FreshWorld {
protected:
    // Counts whole frames, rounded to the nearest: 0.05 s gives int(3.5) = 3 frames. Frames are
    // counted rather than game time, so it also ends when the clock is stopped, where until()
    // would loop for ever.
    void play(double seconds) {
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) W().frame(1.0 / 60);
    }

    // A fish swimming from (0,0,0) to (4,0,0), its zone riding with it, and
    // a fishing hook parked far away.
    Fishing& pond(float speed = 1) {
        dw::GameObject& from = W().createObject("startPoint");
        dw::GameObject& to = W().createObject("endPoint");
        to.transform().setPosition({4, 0, 0});
        fish = &W().createObject("fish");
        fishanim = &fish->addComponent<dw::Animator>();
        dw::GameObject& zone = W().createObject("fishzone", fish);
        zone.addComponent<dw::Rigidbody>().setKinematic(true);
        auto& box = zone.addComponent<dw::BoxCollider>();
        // The zone reaches 0.5 m from the fish and the hook's sphere another 0.1 m, so the two
        // touch only when the hook is brought close; parked 50 m up it is well clear.
        box.setSize(Vec3(1));
        box.setTrigger(true);
        rodAnim = &W().createObject("pole").addComponent<dw::Animator>();
        auto& f = zone.addComponent<Fishing>();
        f.startPoint = &from;
        f.endPoint = &to;
        f.fish = fish;
        f.speed = speed;
        f.anim = rodAnim;
        f.fishanim = fishanim;
        hook = &W().createObject("hook");
        hook->setTag("fishingHook");
        hook->addComponent<dw::Rigidbody>().setKinematic(true);
        hook->addComponent<dw::SphereCollider>().setRadius(0.1f);
        hook->transform().setPosition({0, 50, 0});
        fishing = &f;
        return f;
    }
    // Start and end differ in x alone, so x tells the whole position along the swim.
    float fishX() const { return fish->transform().position().x; }
    // Runs frames until the game clock reaches t.
    void until(double t) {
        while (dw::Time::time() + 1e-9 < t) W().frame(1.0 / 60);
    }
    // Three frames give the trigger time to report the hook. At speed 1 the fish covers about 0.07
    // m a frame, so it cannot slip out of the hook's reach before it is held.
    void hookAtFish() {
        hook->transform().setPosition(fish->transform().position());
        play(0.05);
    }
    void hookAway() {
        hook->transform().setPosition({0, 50, 0});
        play(0.05);
    }

    // Not owned: the world holds the objects. After fresh() these are stale until pond() runs
    // again.
    dw::GameObject* fish = nullptr;
    dw::GameObject* hook = nullptr;
    dw::Animator *fishanim = nullptr, *rodAnim = nullptr;
    Fishing* fishing = nullptr;
};

TEST_F(FishingFixture, TheFishGoesFromStartToEndIn1OverSpeedSecondsAndBack) {
    struct Case {
        float speed;
        double at;
        float x;
    };
    // The swim is read off the game clock: x = 4 * pingpong(t * speed, 1).
    const Case cases[] = {{1, 0.5, 2}, {1, 1, 4}, {1, 1.5, 2}, {1, 2, 0},
                          {2, 0.5, 4}, {2, 1, 0}, {0.5, 1, 2}, {0.5, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " at " + std::to_string(c.at) + " s");
        // The swim depends on the absolute clock, so each case needs a new world starting at zero;
        // otherwise until() would return at once for an earlier time than the last case's.
        fresh();
        pond(c.speed);
        until(c.at);
        // until() may stop up to a frame late, and in one frame the fish travels 4 * speed / 60,
        // which is 0.13 m at speed 2.
        EXPECT_NEAR(fishX(), c.x, 4 * c.speed / 60.0f + 1e-3f);
    }
}

// targetDirection is the heading the fish wants and flips at once; forward() is the heading it has
// and lags behind. Both are checked, at different moments.
TEST_F(FishingFixture, TheFishTurnsAboutNearEachEnd) {
    Fishing& f = pond();
    play(0.1);
    EXPECT_GT(f.targetDirection.x, 0); // out towards the end
    until(1.0);
    EXPECT_LT(f.targetDirection.x, 0); // at the end it turns back
    // It turns smoothly (rotateSpeed 1): heading out still, and round within the swim back.
    EXPECT_GT(fish->transform().forward().x, 0.5f);
    until(1.9);
    EXPECT_LT(fish->transform().forward().x, -0.3f);
    until(2.0);
    EXPECT_GT(f.targetDirection.x, 0);
}

TEST_F(FishingFixture, TheHookInTheZoneHoldsTheFishAndItGoesOnFromWhereTheClockIs) {
    Fishing& f = pond();
    until(0.25);
    hookAtFish();
    ASSERT_TRUE(f.isHooked);
    // About 1 m along the way. Being held leaves the position untouched, hence the exact
    // comparison after half a second.
    const float held = fishX();
    play(0.5);
    EXPECT_FLOAT_EQ(fishX(), held);
    hookAway();
    EXPECT_FALSE(f.isHooked);
    play(1.0 / 60);
    const double t = dw::Time::time();
    // At speed 1 a swim out and back takes 2 s. The clock is near 0.87 s here, so the fish is
    // expected around x = 3.5: it jumps to where it would have been and does not resume from the
    // held spot.
    const double phase = std::fmod(t, 2.0);
    EXPECT_NEAR(fishX(), 4 * float(phase <= 1 ? phase : 2 - phase), 0.1f);
}

TEST_F(FishingFixture, APressOutsideTheZoneDoesNothing) {
    Fishing& f = pond();
    play(0.2);
    f.FishCatched();
    EXPECT_FALSE(f.isInvoking("CatchFish"));
    EXPECT_FALSE(rodAnim->getBool("Fishing"));
    // Longer than the catch delay, so a catch booked by the press would have happened by now.
    play(2);
    EXPECT_TRUE(f.isFishing);
}

TEST_F(FishingFixture, APressWhileHookedCatchesTheFish1_5sLater) {
    struct Case {
        const char* what;
        bool hookLeaves; // the hook leaves the zone during the wait
        int presses;
    };
    const Case cases[] = {{"one press", false, 1}, {"the hook leaves meanwhile", true, 1}, {"three presses", false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        Fishing& f = pond();
        until(0.3);
        hookAtFish();
        for (int i = 0; i < c.presses; ++i) f.FishCatched();
        EXPECT_TRUE(rodAnim->getBool("Fishing"));
        EXPECT_TRUE(f.isInvoking("CatchFish"));
        if (c.hookLeaves) hookAway();
        // The two waits straddle the 1.5 s delay: 1.4 s, then 1.55 s. The case where the hook
        // leaves has already spent 0.05 s, giving 1.45 s and 1.6 s, still on either side.
        play(Fishing::kCatchDelay - 0.1);
        EXPECT_TRUE(f.isFishing);
        EXPECT_FALSE(fishanim->getBool("FishDeath"));
        play(0.15);
        EXPECT_FALSE(f.isFishing);
        if (c.hookLeaves) {
            EXPECT_FALSE(f.isHooked); // a hook still there is heard again
        }
        EXPECT_FALSE(rodAnim->getBool("Fishing"));
        EXPECT_TRUE(fishanim->getBool("FishDeath"));
        const float caughtAt = fishX();
        // Also long enough for a second catch to show, had the extra presses booked one each.
        play(2);
        EXPECT_FLOAT_EQ(fishX(), caughtAt); // caught, it swims no more
        EXPECT_FALSE(f.isInvoking("CatchFish"));
    }
}

TEST_F(FishingFixture, TheCatchWaitsWhileTheClockIsStopped) {
    Fishing& f = pond();
    until(0.3);
    hookAtFish();
    f.FishCatched();
    W().setTimeScale(0);
    // 180 frames pass but no game time, twice the delay if real frames counted.
    play(3);
    EXPECT_TRUE(f.isFishing);
    W().setTimeScale(1);
    play(Fishing::kCatchDelay + 0.05);
    EXPECT_FALSE(f.isFishing);
}

TEST_F(FishingFixture, DraggingSidewaysSwingsTheRodAndTheLineHangsAtTheHingesHeight) {
    dw::GameObject& rod = W().createObject("fishingRod");
    rod.transform().setPosition({0, 0.1f, 2});
    auto& hinge = rod.addComponent<dw::HingeJoint>();
    hinge.setSpring({.spring = 40, .damper = 9, .targetPosition = 0});
    dw::GameObject& pole = W().createObject("pole", &rod);
    auto& line = pole.addComponent<dw::LineRenderer>();
    line.useWorldSpace = false;
    line.setPositions({{0, 1.4f, 2.3f}, {0.5f, 3, 2.3f}});
    auto& control = rod.addComponent<game::FishingRodControl>();
    control.fishingRod = &rod;
    // Lets the control find its hinge and line by itself; the test assigns only fishingRod.
    play(0.05);
    ASSERT_EQ(control.hinge.get(), &hinge);
    ASSERT_EQ(control.lineRenderer.get(), &line);
    // The line's far end drops from y = 3 to the rod's 0.1, while x and z keep the values set
    // above.
    EXPECT_FLOAT_EQ(line.position(1).y, 0.1f);
    EXPECT_FLOAT_EQ(line.position(1).x, 0.5f);
    EXPECT_FLOAT_EQ(line.position(1).z, 2.3f);

    // 120 canvas pixels to the right in one frame: "Mouse X" 12, the target
    // lowered by 12 x 50 x 1/60 = 10 degrees; the spring keeps its values.
    dw::Input::injectPointerDown({600, 300});
    // The press gets a frame of its own, so the following move is measured from x = 600.
    W().frame(1.0 / 60);
    const float before = hinge.spring().targetPosition;
    dw::Input::injectPointerMove({720, 300});
    W().frame(1.0 / 60);
    dw::Input::injectPointerUp({720, 300});
    W().frame(1.0 / 60);
    EXPECT_NEAR(hinge.spring().targetPosition - before, -10, 1e-3);
    EXPECT_FLOAT_EQ(hinge.spring().spring, 40);
    EXPECT_FLOAT_EQ(hinge.spring().damper, 9);
    play(3);
    EXPECT_NEAR(hinge.angle(), hinge.spring().targetPosition, 0.1f); // the hinge turned there
}

TEST_F(FishingFixture, LooseFishSwimStraightAheadThroughEachOther) {
    auto looseFish = [&](const std::string& name, Vec3 at, float yaw) -> dw::GameObject& {
        dw::GameObject& o = W().createObject(name);
        o.setTag("Fishes");
        o.transform().setPosition(at);
        // Yaw 90 faces +x, -90 faces -x and 0 faces +z. Each fish starts 2 m from the origin and
        // heads for it, so all three meet there at the same moment.
        o.transform().setEuler({0, yaw, 0});
        o.addComponent<dw::Rigidbody>().setUseGravity(false);
        o.addComponent<dw::SphereCollider>().setRadius(0.3f);
        o.addComponent<game::fishmovement>();
        return o;
    };
    // Two fish head-on along x, a third crossing them along z.
    dw::GameObject& a = looseFish("a", {-2, 0, 0}, 90);
    dw::GameObject& b = looseFish("b", {2, 0, 0}, -90);
    dw::GameObject& c = looseFish("c", {0, 0, -2}, 0);
    play(1.0 / 60);
    auto* rb = a.getComponent<dw::Rigidbody>();
    // Fully frozen at first; a second later only the height is released.
    EXPECT_EQ(rb->constraints(), unsigned(dw::FreezeAll));
    play(1.0);
    EXPECT_EQ(rb->constraints(), unsigned(dw::FreezeRotation | dw::FreezePositionX | dw::FreezePositionZ));
    until(5.0);
    // Counted from time zero, so the swim must also have gone on during the fully frozen stretch.
    const float run = float(dw::Time::time()) * game::fishmovement::kSwimSpeed;
    EXPECT_NEAR(a.transform().position().x, -2 + run, 0.05f);
    EXPECT_NEAR(b.transform().position().x, 2 - run, 0.05f);
    EXPECT_NEAR(c.transform().position().z, -2 + run, 0.05f);
    // A collision would show as a fish pushed up or down, or tilted.
    for (dw::GameObject* o : {&a, &b, &c}) {
        EXPECT_NEAR(o->transform().position().y, 0, 1e-3f) << o->name();
        EXPECT_NEAR(o->transform().forward().y, 0, 1e-4f) << o->name();
    }
    EXPECT_TRUE(dw::Physics::isIgnoringCollision(*a.getComponent<dw::Collider>(), *b.getComponent<dw::Collider>()));
}

} // namespace
