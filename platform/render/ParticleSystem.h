#pragma once
// Billboard particles: fireworks, splashes, sparkles. The simulation
// runs in update(), so a headless run sees the same counts and timings as the
// window; the renderer only draws what is there.
#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

namespace dw {

class ParticleSystem : public Component {
    DW_OPERATIONS(ParticleSystem, DW_OP(play), DW_OP(stop), DW_OP(clear))
public:
    enum class Shape { Cone, Sphere };
    struct Burst {
        float time = 0; // seconds into each cycle
        int count = 10;
    };
    struct Particle {
        Vec3 position; // world space, or local when !worldSpace
        Vec3 velocity;
        float age = 0, lifetime = 1, size = 0.1f;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& o); // a clone starts with no particles and its own random stream

    // --- emission
    int maxParticles = 100; // at most this many alive (scaled by the quality's particle budget)
    float duration = 2;     // seconds per cycle
    bool looping = true;
    bool playOnAwake = true; // plays whenever the component becomes enabled
    float emissionRate = 10; // particles per second while playing
    std::vector<Burst> bursts;
    // --- each particle
    float lifetimeMin = 1, lifetimeMax = 1.5f;
    float speedMin = 1, speedMax = 2;
    float sizeMin = 0.1f, sizeMax = 0.15f;
    float sizeAtEnd = 1; // size multiplier at the end of life
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0}; // colour over life, start to end
    float gravity = 0;          // multiples of 9.81 m/s^2, pulling down
    // --- where they start: a cone about the object's up axis, or a sphere
    Shape shape = Shape::Cone;
    float coneAngle = 25; // degrees from the axis
    float radius = 0.1f;
    bool additive = false;        // glows (fireworks, sparks) instead of covering
    bool worldSpace = true;       // particles stay where they were born when the object moves
    bool unscaledTime = false;    // runs on while the game clock is stopped
    std::uint32_t randomSeed = 0; // 0: from the run's seed and the object

    void play();
    void stop();  // stops emitting; live particles finish their lives
    void clear(); // removes every live particle
    void emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    int effectiveMaxParticles() const;
    float cycleTime() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Colour and size of a particle now (what the renderer draws).
    Color colorOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    float random01();
    void fireBursts(float from, float to);
    void spawn();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0;
    float emitCarry_ = 0;
    std::uint32_t rng_ = 0;
};

} // namespace dw
