/*
 * Gives the physics tests a fresh world for each test and a written record of what its objects
 * report. The helpers build objects in that world, and those made by staticBox and ball also carry
 * a Recorder, which turns each callback into a line of text in one shared list. Tests advance time
 * with step and then compare the lines, or just those of one object through heardBy. The list and
 * the log outlive a test, so SetUp empties both.
 */
#pragma once
// A World with helpers to place bodies and colliders, and a component that
// writes down every report it hears.
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace phys {

using dw::Vec3;

// Being inline with a static inside, this gives one list for the whole program, also across test
// files. A test that wants only later reports clears it midway.
inline std::vector<std::string>& heard() {
    static std::vector<std::string> lines;
    return lines;
}

// Notes "<own object>: <report> <other object>" for every report; the other
// object is named with its parent when it has one.
class Recorder : public dw::Component {
    DW_COMPONENT(Recorder)
public:
    void onTriggerEnter(dw::Collider& o) override { note("trigger enter", o); }
    void onTriggerStay(dw::Collider& o) override { note("trigger stay", o); }
    void onTriggerExit(dw::Collider& o) override { note("trigger exit", o); }
    void onCollisionEnter(const dw::Contact& c) override {
        // Enter and stay store the contact but exit does not, so after the objects part this still
        // holds their last touch.
        last = c;
        note("contact enter", *c.collider);
    }
    void onCollisionStay(const dw::Contact& c) override {
        last = c;
        note("contact stay", *c.collider);
    }
    void onCollisionExit(const dw::Contact& c) override { note("contact exit", *c.collider); }
    dw::Contact last;

private:
    void note(const char* what, dw::Collider& other) {
        const dw::GameObject& o = other.gameObject();
        // A child reads as "raft/piece", an object without a parent as just "raft".
        std::string name = o.parent() ? o.parent()->name() + "/" + o.name() : o.name();
        if (!other.attachedRigidbody() && other.isDestroyed()) name += " (gone)";
        heard().push_back(gameObject().name() + ": " + what + " " + name);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        heard().clear();
        // Many tests provoke errors on purpose; their lines are still collected for counting but
        // not echoed. TearDown switches the echo back on.
        dw::Log::setEcho(false);
        dw::Log::clear();
    }
    void TearDown() override { dw::Log::setEcho(true); }

    // One frame of exactly one physics step.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(0.02);
    }

    dw::GameObject& object(const std::string& name, Vec3 pos) {
        auto& o = world.createObject(name);
        o.transform().setPosition(pos);
        return o;
    }
    dw::BoxCollider& box(dw::GameObject& o, Vec3 size) {
        auto& c = o.addComponent<dw::BoxCollider>();
        c.setSize(size);
        return c;
    }
    dw::SphereCollider& sphere(dw::GameObject& o, float radius) {
        auto& c = o.addComponent<dw::SphereCollider>();
        c.setRadius(radius);
        return c;
    }
    // A body that floats where it is put until something moves it.
    dw::Rigidbody& body(dw::GameObject& o, bool gravity = false) {
        auto& rb = o.addComponent<dw::Rigidbody>();
        rb.setUseGravity(gravity);
        // Without angular drag a spin once given is not slowed down, so tests of turning see just
        // their own push.
        rb.setAngularDrag(0);
        return rb;
    }
    // There is no Rigidbody here, which is what makes the box static; a test may still add one
    // later.
    dw::GameObject& staticBox(const std::string& name, Vec3 pos, Vec3 size, bool trigger = false) {
        auto& o = object(name, pos);
        box(o, size).setTrigger(trigger);
        o.addComponent<Recorder>();
        return o;
    }
    dw::GameObject& ball(const std::string& name, Vec3 pos, float radius = 0.5f, bool gravity = false) {
        auto& o = object(name, pos);
        body(o, gravity);
        sphere(o, radius);
        o.addComponent<Recorder>();
        return o;
    }
    std::vector<std::string> heardBy(const std::string& name) const {
        std::vector<std::string> out;
        // The name must stand at the very start and be followed by the colon, so "crate" does not
        // pick up lines of "crate1", nor lines that merely mention it.
        for (auto& l : heard())
            if (l.rfind(name + ":", 0) == 0) out.push_back(l);
        return out;
    }

    // GoogleTest builds a new fixture for every test, so references the helpers return are good
    // for one test only.
    dw::World world;
};

} // namespace phys
