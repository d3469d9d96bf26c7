#pragma once
// One seeded generator behind every random draw of the game (--seed N).
#include <cstdint>

namespace dw::Random {
void seed(std::uint64_t s);
std::uint64_t currentSeed();
int range(int minInclusive, int maxExclusive);  // minInclusive when the range is empty
float range(float minInclusive, float maxInclusive);
float value();                                  // 0..1 inclusive
std::uint32_t next();
} // namespace dw::Random
