#include "game/presentation/Caustics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game::Caustics {

namespace {
constexpr int kSize = 128;
constexpr float kTwoPi = 6.2831853f;

// Three wave trains with whole numbers of waves across the tile, so it tiles;
// where their sum crosses zero the light gathers into lines.
float brightness(float u, float v) {
    struct Wave {
        float ku, kv, phase;
    };
    constexpr Wave waves[] = {{3, 1, 0.0f}, {-1, 3, 1.7f}, {2, -3, 4.1f}, {4, 2, 2.3f}};
    float sum = 0;
    for (const Wave& w : waves) sum += std::sin(kTwoPi * (w.ku * u + w.kv * v) + w.phase);
    const float line = std::max(0.0f, 1.0f - std::abs(sum) * 0.9f);
    return line * line * line;
}
} // namespace

dw::SpritePtr pattern() {
    static dw::SpritePtr sprite = [] {
        auto s = std::make_shared<dw::Sprite>();
        s->name = "caustics";
        s->width = s->height = kSize;
        s->rgba.resize(std::size_t(kSize * kSize * 4));
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float b = brightness(float(x) / kSize, float(y) / kSize);
                std::uint8_t* p = &s->rgba[std::size_t((y * kSize + x) * 4)];
                p[0] = 225;
                p[1] = p[2] = 255;
                p[3] = std::uint8_t(std::clamp(b, 0.0f, 1.0f) * 200.0f);
            }
        return s;
    }();
    return sprite;
}

} // namespace game::Caustics
