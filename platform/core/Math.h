/*
 * Small inline value functions that keep no state, so they can be called in any order. The
 * blending helpers pass their factor through clamp01(), except lerpUnclamped(), which extrapolates
 * outside 0..1. Angles cross this interface in degrees and become radians just before they reach
 * glm.
 */
#pragma once
// 3D maths for the whole game: glm types under engine names, and the
// move-towards / lerp / slerp helpers the components lean on.
#include <algorithm>
#include <cmath>
#include <cstdint>

#define GLM_FORCE_RADIANS
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace dw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

namespace math {
inline constexpr float pi = 3.14159265358979f;
// Both comparisons are false for NaN, so a NaN comes out as it went in.
inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// A colour channel of 0..1 as a byte (0..255, rounded).
inline std::uint8_t unorm8(float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline Color lerp(const Color& a, const Color& b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Quat slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, clamp01(t)); }
// Lands exactly on the target instead of overshooting: from 2 towards 5 with maxDelta 2 it gives
// 4, then 5.
inline float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    // The zero test keeps the division below from dividing by zero when maxDistanceDelta is
    // negative.
    if (len <= maxDistanceDelta || len == 0.0f) return target;
    return current + d / len * maxDistanceDelta;
}
// Euler angles in degrees, applied Z, then X, then Y (yaw outermost).
inline Quat euler(float xDeg, float yDeg, float zDeg) {
    // Quaternion products act from right to left. eulerDegrees() unpicks this very order, so
    // changing it here breaks the round trip.
    return glm::angleAxis(glm::radians(yDeg), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(xDeg), Vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(zDeg), Vec3(0, 0, 1));
}
inline Quat euler(const Vec3& deg) { return euler(deg.x, deg.y, deg.z); }
Vec3 eulerDegrees(const Quat& q); // the inverse of euler(), each angle in [0, 360)
inline float distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
} // namespace math

} // namespace dw
