#pragma once
// A tiling cloud noise for the sky and the sea's foam: two unrelated channels
// (red coarse, green finer) of fractal value noise, each repeating seamlessly
// every `size` pixels, and in blue the two mixed for the sea's foam. Made once on the CPU; the same seed, the same picture.
#include <cstdint>
#include <vector>

namespace dw {

std::vector<std::uint8_t> makeNoiseRgba(int size, std::uint32_t seed = 7);

} // namespace dw
