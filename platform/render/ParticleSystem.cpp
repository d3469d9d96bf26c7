/*
 * Simulates particles on the CPU and hands out their state for drawing. update() ages and moves
 * the live particles, drops the expired ones and, while playing, emits new ones from bursts and
 * the steady rate. Both routes go through emit(), which enforces the maximum, and spawn(), which
 * rolls the starting values. play() and stop() switch emission only, while disabling the component
 * also removes the live particles.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Quality.h"

#include <algorithm>
#include <cmath>

namespace dw {

// Copies the settings and leaves the run state at its defaults. A new setting must be added to
// this list, or clones will lose it.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Component(o), maxParticles(o.maxParticles), duration(o.duration), looping(o.looping), playOnAwake(o.playOnAwake),
      emissionRate(o.emissionRate), bursts(o.bursts), lifetimeMin(o.lifetimeMin), lifetimeMax(o.lifetimeMax),
      speedMin(o.speedMin), speedMax(o.speedMax), sizeMin(o.sizeMin), sizeMax(o.sizeMax), sizeAtEnd(o.sizeAtEnd),
      startColor(o.startColor), endColor(o.endColor), gravity(o.gravity), shape(o.shape), coneAngle(o.coneAngle),
      radius(o.radius), additive(o.additive), worldSpace(o.worldSpace), unscaledTime(o.unscaledTime),
      randomSeed(o.randomSeed) {}

int ParticleSystem::effectiveMaxParticles() const {
    if (maxParticles <= 0) return 0;
    // Rounds down but keeps at least one: 100 at scale 0.5 gives 50, and 1 at 0.5 still gives 1.
    return std::max(1, int(std::floor(float(maxParticles) * Quality::particleBudgetScale())));
}

float ParticleSystem::random01() {
    if (rng_ == 0) {
        // Visual randomness draws from its own stream, so how many sparks a
        // phone can afford never shifts the gameplay's random sequence.
        std::uint64_t s = randomSeed ? randomSeed : (Random::currentSeed() * 0x9E3779B97F4A7C15ull) ^ gameObject().id();
        // The low bit is forced on because xorshift never leaves zero, and zero also marks the
        // stream as unseeded.
        rng_ = std::uint32_t(s ^ (s >> 32)) | 1u;
    }
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return float(rng_ >> 8) / float(1u << 24);
}

void ParticleSystem::play() {
    if (!playing_) {
        time_ = 0;
        emitCarry_ = 0;
    }
    playing_ = true;
}

void ParticleSystem::stop() { playing_ = false; }
void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
    // When the system is full or over its maximum, room is zero or negative and nothing is
    // spawned.
    int room = effectiveMaxParticles() - particleCount();
    for (int i = 0; i < std::min(count, room); ++i) spawn();
}

void ParticleSystem::spawn() {
    Particle p;
    Vec3 dir;
    if (shape == Shape::Sphere) {
        float z = random01() * 2 - 1, a = random01() * 2 * math::pi, r = std::sqrt(std::max(0.0f, 1 - z * z));
        dir = {r * std::cos(a), z, r * std::sin(a)};
    } else {
        // Picking the cosine evenly, not the angle, spreads directions evenly over the cone's cap.
        // At 25 degrees y runs from about 0.906 to 1; at 180 it covers the whole sphere.
        float cosMax = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
        float y = 1 - random01() * (1 - cosMax), a = random01() * 2 * math::pi,
              r = std::sqrt(std::max(0.0f, 1 - y * y));
        dir = {r * std::cos(a), y, r * std::sin(a)};
    }
    Vec3 local = dir * (radius * random01());
    float speed = math::lerp(speedMin, speedMax, random01());
    // A lifetime above zero is what lets colorOf() and sizeOf() divide by it.
    p.lifetime = std::max(0.01f, math::lerp(lifetimeMin, lifetimeMax, random01()));
    p.size = math::lerp(sizeMin, sizeMax, random01());
    if (worldSpace) {
        p.position = transform().transformPoint(local);
        p.velocity = transform().transformDirection(dir) * speed;
    } else {
        p.position = local;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

// The start is included and the end is not, so a burst on the border between two frames fires
// once.
void ParticleSystem::fireBursts(float from, float to) {
    for (const auto& b : bursts)
        if (b.time >= from && b.time < to) emit(b.count);
}

Color ParticleSystem::colorOf(const Particle& p) const { return math::lerp(startColor, endColor, p.age / p.lifetime); }
float ParticleSystem::sizeOf(const Particle& p) const {
    return p.size * math::lerp(1.0f, sizeAtEnd, p.age / p.lifetime);
}

void ParticleSystem::onEnable() {
    if (playOnAwake) {
        playing_ = false; // a fresh cycle each time the effect is shown
        play();
    }
}

void ParticleSystem::onDisable() {
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::update() {
    float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Vec3 pull(0, -9.81f * gravity * dt, 0);
    // Local particles need gravity turned into the object's axes, or they would fall sideways when
    // it is tilted.
    if (!worldSpace) pull = glm::inverse(transform().rotation()) * pull;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += pull;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // A lowered maximum (the device tuning) takes effect at once: the oldest go first.
    int cap = effectiveMaxParticles();
    // spawn() appends and erase_if keeps the order, so the oldest particles are at the front.
    if (particleCount() > cap) particles_.erase(particles_.begin(), particles_.begin() + (particleCount() - cap));

    // Returning only here lets live particles finish after stop().
    if (!playing_ || dt <= 0) return;
    float from = time_;
    time_ += dt;
    fireBursts(from, std::min(time_, duration));
    // The fraction is carried over: a rate of 10 at 60 frames a second adds about 0.17 a frame, so
    // one particle appears roughly every sixth frame.
    emitCarry_ += emissionRate * dt;
    int n = int(std::floor(emitCarry_));
    emitCarry_ -= float(n);
    emit(n);
    if (time_ >= duration) {
        if (looping && duration > 0) {
            // Keeps the overshoot, so cycles don't drift: with a duration of 2, a time of 2.05
            // becomes 0.05 and bursts in the first 0.05 seconds fire now.
            time_ = std::fmod(time_, duration);
            fireBursts(0, time_);
        } else {
            playing_ = false;
        }
    }
}

} // namespace dw
