// Buoyancy: lift in proportion to the depth below the water line, less a share
// of the mass, plus a constant push down.
#include "game/sea/FloatObject.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/SeaSurface.h"
#include "tests/game/sea/SeaSceneFixture.h"

#include <gtest/gtest.h>

namespace seatest {

TEST(FloatObject, ForceFollowsTheDepthBelowTheWaterLine) {
    struct Case {
        float y, mass;
        bool pushed;
        float forcevector, forceY; // forceY = 9.81 * (forcevector - mass / 8) - 4
    };
    // waterlevel 2, threshold 2: the water line is at 2 / 2 + 1 = 2.
    const Case cases[] = {
        {2.0f, 1, false, 0, 0},  // at the line: nothing at all
        {3.0f, 1, false, -1, 0}, // above it: nothing
        {1.0f, 1, true, 1, 9.81f * 0.875f - 4},
        {0.0f, 1, true, 2, 9.81f * 1.875f - 4},
        {1.5f, 8, true, 0.5f, 9.81f * -0.5f - 4}, // too heavy: pushed down harder than the downforce
    };
    for (const Case& c : cases) {
        dw::World world;
        dw::GameObject& o = world.createObject("float");
        o.transform().setPosition(dw::Vec3(0, c.y, 0));
        o.addComponent<dw::Rigidbody>().setMass(c.mass);
        auto& f = o.addComponent<game::FloatObject>();
        f.waterlevel = 2;
        f.fixedUpdate();
        EXPECT_FLOAT_EQ(f.forcevector, c.forcevector) << "y " << c.y;
        if (!c.pushed) {
            EXPECT_EQ(f.force, dw::Vec3(0)) << "y " << c.y;
            continue;
        }
        EXPECT_NEAR(f.force.y, c.forceY, 1e-4) << "y " << c.y << ", mass " << c.mass;
        EXPECT_FLOAT_EQ(f.force.x, 0);
        EXPECT_FLOAT_EQ(f.force.z, 0);
    }
}

TEST(FloatObject, LiftLeansAgainstGravityWhereverItPoints) {
    dw::World world;
    dw::Physics::setGravity(dw::Vec3(3, -4, 0)); // strength 5, tilted
    dw::GameObject& o = world.createObject("float");
    o.addComponent<dw::Rigidbody>();
    auto& f = o.addComponent<game::FloatObject>();
    f.fixedUpdate(); // waterlevel 0: the line is at 1, the body 1 below it
    const float lift = 1 - 0.125f;
    EXPECT_NEAR(f.force.x, -3 * lift, 1e-5);
    EXPECT_NEAR(f.force.y, 4 * lift - 4, 1e-5);
    dw::Physics::setGravity(dw::Vec3(0, -9.81f, 0));
}

TEST_F(SeaScene, DebrisRidesTheWavesWithItsMiddleAtTheSurface) {
    load(10);
    spawner().cancelInvoke();
    float x = 20;
    for (const char* t : {"crates", "barrel_1", "Wood1", "leaves", "oilcan"}) {
        dw::GameObject& tmpl = *world.findIncludingInactive(std::string("templates/") + t);
        world.instantiate(tmpl, dw::Vec3(x, 0.8f, 10), tmpl.transform().rotation());
        x += 4;
    }
    seconds(8);
    const dw::SeaSurface& sea = *world.findComponent<dw::SeaSurface>();
    for (const char* tag : {"crates", "barrel", "plank", "Leaves", "oil"}) {
        auto items = world.findAllWithTag(tag);
        ASSERT_EQ(items.size(), 1u) << tag;
        // Over four seconds the item bobs with the water it floats in, never far from its surface.
        float lowest = 1e9f, highest = -1e9f, furthest = 0;
        for (int i = 0; i < 240; ++i) {
            world.frame(1.0 / 60);
            const dw::Vec3 p = items[0]->transform().position();
            furthest = std::max(furthest, std::abs(p.y - sea.heightAt(p.x, p.z)));
            lowest = std::min(lowest, p.y);
            highest = std::max(highest, p.y);
        }
        EXPECT_LT(furthest, 0.1f) << tag;
        EXPECT_GT(highest - lowest, 0.1f) << tag << " rises and falls with the waves";
    }
}

} // namespace seatest
