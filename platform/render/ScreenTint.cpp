#include "platform/render/ScreenTint.h"

#include <algorithm>

namespace dw {

Color ScreenTint::compose(const std::vector<const ScreenTint*>& tints) {
    Color out{0, 0, 0, 0};
    // c = mix(c, tint, a), tint after tint, as one mix with a straight-alpha colour.
    Vec3 sum(0.0f);
    float keep = 1; // how much of the scene survives all the tints so far
    for (const ScreenTint* t : tints) {
        const float a = std::clamp(t->color.a, 0.0f, 1.0f);
        sum = sum * (1 - a) + Vec3(t->color.r, t->color.g, t->color.b) * a;
        keep *= 1 - a;
    }
    const float cover = 1 - keep;
    if (cover <= 0) return out;
    return {sum.x / cover, sum.y / cover, sum.z / cover, cover};
}

} // namespace dw
