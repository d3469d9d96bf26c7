// One physics step (the physics ticks, the Bullet step, the reports) with
// floating debris: 100 or 500 bodies bobbing under a buoyancy force, drifting
// through 10 trigger zones.
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using dw::Vec3;

// Lift grows with depth below the water line at y = 0.
class Buoyancy : public dw::Component {
    DW_COMPONENT(Buoyancy)
public:
    void start() override { body = gameObject().getComponent<dw::Rigidbody>(); }
    void fixedUpdate() override {
        float depth = -transform().position().y;
        if (depth > 0) body->addForceAtPosition(Vec3(0, 30.0f * depth, 0), transform().position());
    }

private:
    dw::Rigidbody* body = nullptr;
};

// Counts what the zones hear, as a repair spot or the sea would.
class Zone : public dw::Component {
    DW_COMPONENT(Zone)
public:
    void onTriggerEnter(dw::Collider&) override { ++heard; }
    void onTriggerStay(dw::Collider&) override { ++heard; }
    void onTriggerExit(dw::Collider&) override { ++heard; }
    long heard = 0;
};

std::unique_ptr<dw::World> sea(int bodies) {
    auto world = std::make_unique<dw::World>();
    for (int i = 0; i < 10; ++i) {
        auto& zone = world->createObject("zone" + std::to_string(i));
        zone.transform().setPosition(Vec3(-45.0f + 10.0f * i, 0, 0));
        auto& c = zone.addComponent<dw::BoxCollider>();
        c.setSize(Vec3(8, 4, 100));
        c.setTrigger(true);
        zone.addComponent<Zone>();
    }
    // A grid of debris 2.5 apart, some above and some below the water line.
    for (int i = 0; i < bodies; ++i) {
        auto& item = world->createObject("item" + std::to_string(i));
        item.transform().setPosition(
            Vec3(-48.0f + 2.5f * float(i % 40), 0.5f - float(i % 3) * 0.5f, -30.0f + 2.5f * float(i / 40)));
        auto& rb = item.addComponent<dw::Rigidbody>();
        rb.setDrag(1);
        rb.setVelocity(Vec3(0.8f, 0, 0));
        if (i % 2)
            item.addComponent<dw::BoxCollider>().setSize(Vec3(1, 0.5f, 1));
        else
            item.addComponent<dw::SphereCollider>().setRadius(0.5f);
        item.addComponent<Buoyancy>();
    }
    return world;
}

void BM_PhysicsStep(benchmark::State& state) {
    auto world = sea(int(state.range(0)));
    for (int i = 0; i < 50; ++i) world->frame(0.02); // let the debris settle into bobbing
    for (auto _ : state) world->frame(0.02);         // one frame of exactly one physics step
    state.counters["bodies"] = double(state.range(0));
}

} // namespace

BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
