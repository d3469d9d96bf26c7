/*
 * Keeps one process-wide generator state that seed fills and next advances; the range and value
 * functions each derive their result from next. The same seed and the same order of calls
 * therefore repeat the same draws, and one extra draw shifts all later ones.
 */
#include "platform/core/Random.h"

namespace dw::Random {
namespace {
// xoshiro128** seeded through splitmix64: small, fast and the same on every machine.
struct State {
    std::uint32_t s[4];
    std::uint64_t seed = 0;
};
State& st() {
    static State state = [] {
        State x{};
        return x;
    }();
    return state;
}
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
// Seeds with 0 during static initialization, so draws work before seed is called.
struct Init {
    Init() { seed(0); }
} init;
} // namespace

void seed(std::uint64_t s) {
    auto& state = st();
    state.seed = s;
    std::uint64_t x = s;
    // Two splitmix outputs fill the four words; the generator would stay at zero forever from an
    // all-zero state.
    std::uint64_t a = splitmix(x), b = splitmix(x);
    state.s[0] = std::uint32_t(a);
    state.s[1] = std::uint32_t(a >> 32);
    state.s[2] = std::uint32_t(b);
    state.s[3] = std::uint32_t(b >> 32);
}
std::uint64_t currentSeed() { return st().seed; }

std::uint32_t next() {
    auto& q = st().s;
    std::uint32_t result = rotl(q[1] * 5, 7) * 9;
    std::uint32_t t = q[1] << 9;
    q[2] ^= q[0];
    q[3] ^= q[1];
    q[1] ^= q[2];
    q[0] ^= q[3];
    q[2] ^= t;
    q[3] = rotl(q[3], 11);
    return result;
}

// For range(3, 7) the span is 4, so a draw of 10 gives 3 + 10 % 4 = 5. An empty range uses up no
// draw.
int range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uint32_t span = std::uint32_t(maxExclusive - minInclusive);
    return minInclusive + int(next() % span);
}
// Keeps the top 24 bits, which a float holds exactly; the largest, 16777215, divides to exactly 1.
float value() { return float(next() >> 8) / float((1u << 24) - 1); }
float range(float a, float b) { return a + (b - a) * value(); }
} // namespace dw::Random
