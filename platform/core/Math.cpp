#include "platform/core/Math.h"

#include <cmath>

namespace dw::math {
Vec3 eulerDegrees(const Quat& qIn) {
    Quat q = glm::normalize(qIn);
    // Rotation order Y * X * Z: recover pitch from the rotated forward's y.
    Mat4 m = glm::toMat4(q);
    float sx = -m[2][1];
    sx = sx < -1 ? -1 : (sx > 1 ? 1 : sx);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float rad) {
        float d = glm::degrees(rad);
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}
} // namespace dw::math
