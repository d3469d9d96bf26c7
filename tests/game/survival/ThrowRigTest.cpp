// The throw rig: one throw on the first press, and the thrown body that
// catches a box and backs away with it while the rig casts its view ray.
#include "game/survival/capsuleraycasting.h"
#include "game/survival/test.h"
#include "platform/app/AppServices.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "tests/game/EngineReset.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using dw::Vec3;

class ThrowRig : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetEngine();
        game::capsuleraycasting::collided = false;
        dw::installEngineSystems(world);
        dw::Physics::setGravity(Vec3(0));
        // The player looks along +z; the rig throws from a point turned to +x.
        player = &world.createObject("Player");
        player->setTag("Player");
        dw::GameObject& cam = world.createObject("fpsCam", player);
        cam.transform().setLocalPosition({0, 1.6f, 0});
        auto& camera = cam.addComponent<dw::Camera>();
        dw::GameObject& at = world.createObject("spawnpoint");
        at.transform().setPosition({0, 1, 2});
        at.transform().setEuler({0, 90, 0});
        templates = &world.createObject("templates");
        templates->setActive(false);
        thrown = &world.createObject("throwobj", templates);
        thrown->addComponent<dw::Rigidbody>().setMass(2);
        thrown->addComponent<dw::CapsuleCollider>().setRadius(0.2f);
        thrown->addComponent<game::capsuleraycasting>();
        rig = &player->addComponent<game::test>();
        rig->throwobj = thrown;
        rig->spawnpoint = &at;
        rig->fpsCam = &camera;
        frame();
    }
    void TearDown() override { game::capsuleraycasting::collided = false; }
    void frame() { world.frame(1.0 / 60); }
    void press() {
        dw::Input::injectPointerDown({640, 360});
        frame();
        dw::Input::injectPointerUp({640, 360});
        frame();
    }
    std::vector<dw::GameObject*> copies() const {
        std::vector<dw::GameObject*> out;
        for (const auto& o : world.objects())
            if (o->name() == "throwobj(Clone)" && !o->isDestroyed()) out.push_back(o.get());
        return out;
    }
    long logged(const std::string& line) const {
        const auto& l = dw::Log::lines();
        return long(std::count(l.begin(), l.end(), line));
    }

    dw::World world;
    dw::GameObject *player = nullptr, *templates = nullptr, *thrown = nullptr;
    game::test* rig = nullptr;
};

TEST_F(ThrowRig, TheRayStartsAtTheMiddleOfTheViewAndRunsAlongIt) {
    EXPECT_NEAR(glm::distance(rig->ray.origin, Vec3(0, 1.6f, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(rig->ray.direction, Vec3(0, 0, 1)), 0, 1e-4f);
}

TEST_F(ThrowRig, TheFirstPressThrowsOnceWithAnImpulseOf50) {
    frame();
    EXPECT_TRUE(copies().empty());
    press();
    auto made = copies();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(rig->thrown);
    // 50 along the spawn point's forward (+x) on a body of 2 kg.
    const Vec3 v = made[0]->getComponent<dw::Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, 25, 0.1f);
    EXPECT_NEAR(v.z, 0, 0.1f);
    press();
    press();
    EXPECT_EQ(copies().size(), 1u);
}

TEST_F(ThrowRig, TheThrownBodyTakesTheBoxAndBacksAwayWithIt) {
    // A box 3 m along the throw, and one on the player's view ray, 10 m out.
    dw::GameObject& box = world.createObject("box");
    box.setTag("Box");
    box.transform().setPosition({3, 1, 2});
    box.addComponent<dw::BoxCollider>().setSize(Vec3(0.5f));
    dw::GameObject& seen = world.createObject("far box");
    seen.setTag("Box");
    seen.transform().setPosition({0, 1.6f, 10});
    seen.addComponent<dw::BoxCollider>();
    press();
    for (int i = 0; i < 30 && !game::capsuleraycasting::collided; ++i) frame();
    ASSERT_TRUE(game::capsuleraycasting::collided);
    dw::GameObject* body = copies().at(0);
    EXPECT_EQ(box.parent(), body);
    const Vec3 caughtAt = body->transform().position();
    for (int i = 0; i < 60; ++i) frame();
    // Backing away along -z, by its own motion and the pull of 10.
    EXPECT_LT(body->transform().position().z, caughtAt.z - 4);
    EXPECT_LT(body->getComponent<dw::Rigidbody>()->velocity().z, 0);
    // The view ray meets the far box every frame; the log says so once.
    EXPECT_EQ(logged("The view ray meets the box far box"), 1);
}

} // namespace
