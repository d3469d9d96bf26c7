#include "platform/render/NoiseTexture.h"

#include <algorithm>
#include <cmath>

namespace dw {

namespace {
// Hashes a grid point to 0..1. The arithmetic is unsigned because its overflow must wrap.
float lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xffffu) / 65535.0f;
}

// Value noise on a grid of `cells` per side, wrapped so it tiles.
float valueNoise(float u, float v, int cells, std::uint32_t seed) {
    float x = u * float(cells), y = v * float(cells);
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    // Easing the fractions flattens the slope at cell borders, so the grid doesn't show as
    // creases.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    // The double remainder also handles negative indices: with 4 cells, 4 wraps to 0 and -1 to 3.
    auto at = [&](int i, int j) { return lattice(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed); };
    float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

float fbm(float u, float v, int baseCells, int octaves, std::uint32_t seed) {
    float sum = 0, weight = 0.5f, total = 0;
    int cells = baseCells;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed, or the finer grids would reuse the coarse one's corner
        // values. Cell counts stay whole as they double, which keeps the sum tiling.
        sum += valueNoise(u, v, cells, seed + std::uint32_t(o) * 101u) * weight;
        total += weight;
        weight *= 0.5f;
        cells *= 2;
    }
    return sum / total;
}
} // namespace

std::vector<std::uint8_t> makeNoiseRgba(int size, std::uint32_t seed) {
    size = std::max(size, 8);
    const std::size_t n = std::size_t(size) * std::size_t(size);
    // Each channel stretched to the full range: summed octaves crowd round the middle.
    std::vector<float> ch[2] = {std::vector<float>(n), std::vector<float>(n)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = float(x) / float(size), v = float(y) / float(size);
            std::size_t i = std::size_t(y) * std::size_t(size) + std::size_t(x);
            ch[0][i] = fbm(u, v, 4, 5, seed);
            ch[1][i] = fbm(u, v, 8, 4, seed + 999u);
        }
    std::vector<std::uint8_t> out(n * 4, 255);
    for (int c = 0; c < 2; ++c) {
        auto [lo, hi] = std::minmax_element(ch[c].begin(), ch[c].end());
        float low = *lo, span = std::max(*hi - *lo, 1e-6f);
        for (std::size_t i = 0; i < n; ++i)
            out[i * 4 + std::size_t(c)] = std::uint8_t((ch[c][i] - low) / span * 255.0f + 0.5f);
    }
    // Blue: the sea's foam grain, the green channel over the red one at twice its
    // frequency, so the foam reads one texel where it would read two.
    const auto at = [&](int c, int x, int y) {
        return float(out[(std::size_t(y % size) * std::size_t(size) + std::size_t(x % size)) * 4 + std::size_t(c)]);
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            out[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4 + 2] = std::uint8_t(
                at(1, x, y) * 0.6f + at(0, 2 * x + size / 2, 2 * y + size / 5) * 0.4f + 0.5f);
    return out;
}

} // namespace dw
