#pragma once
// The sea's waves, written once. The code below is in the subset of C++ (with
// glm) and GLSL that both languages read the same way, so the shaders that
// draw the sea and the CPU that floats things on it evaluate one function:
// an item rides exactly the waves it is drawn on.
//
// Four wave trains: direction (x, z), wave number k (rad/m) and angular speed
// (rad/s) in `wave`, crest height in `amp`, the phase at the moment drawn in
// `phase` (wrapped on the CPU in double precision). Each train calms down from
// `fade` metres away from the viewer to twice that: a short wave far off is
// finer than the grid's cells there and would only alias.
#include "platform/core/Math.h"

// clang-format off
#define DW_SEA_WAVES_SOURCE(FN)                                                                     \
FN float seaTrainCalm(float fade, float dist) { return 1.0f - smoothstep(fade, fade * 2.0f, dist); }   \
FN float seaWaveHeight(vec4 wave[4], vec4 amp, vec4 phase, vec4 fade, vec2 xz, vec2 viewer) {           \
    float dist = distance(xz, viewer);                                                              \
    float h = 0.0f;                                                                                 \
    for (int i = 0; i < 4; ++i) {                                                                   \
        float a = amp[i] * seaTrainCalm(fade[i], dist);                                             \
        h += a * sin(dot(vec2(wave[i].x, wave[i].y), xz) * wave[i].z + phase[i]);                   \
    }                                                                                               \
    return h;                                                                                       \
}                                                                                                   \
/* The height's slope (d/dx, d/dz); the surface normal is (-slope.x, 1, -slope.y). */               \
FN vec2 seaWaveSlope(vec4 wave[4], vec4 amp, vec4 phase, vec4 fade, vec2 xz, vec2 viewer) {             \
    float dist = distance(xz, viewer);                                                              \
    vec2 s = vec2(0.0f, 0.0f);                                                                      \
    for (int i = 0; i < 4; ++i) {                                                                   \
        vec2 d = vec2(wave[i].x, wave[i].y);                                                        \
        float a = amp[i] * seaTrainCalm(fade[i], dist) * wave[i].z;                                 \
        s += d * (a * cos(dot(d, xz) * wave[i].z + phase[i]));                                      \
    }                                                                                               \
    return s;                                                                                       \
}
// clang-format on

#define DW_SEA_WAVES_STR_(...) #__VA_ARGS__
#define DW_SEA_WAVES_STR(...) DW_SEA_WAVES_STR_(__VA_ARGS__)

namespace dw::seawaves {
using glm::distance;
using glm::dot;
using glm::smoothstep;
using glm::vec2;
using glm::vec4;
using std::cos;
using std::sin;
DW_SEA_WAVES_SOURCE(inline)
} // namespace dw::seawaves

namespace dw::shaders {
// The same functions for the shaders, after their precision lines.
inline constexpr const char* seaWaves = DW_SEA_WAVES_STR(DW_SEA_WAVES_SOURCE());
} // namespace dw::shaders
