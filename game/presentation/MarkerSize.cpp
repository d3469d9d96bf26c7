/*
 * Rescales the marker late in each frame from its distance to the viewer; with no viewer the scale
 * stays as it was.
 */
#include "game/presentation/MarkerSize.h"

#include <algorithm>

namespace game {

float MarkerSize::sizeAt(float distance) const {
    const float top = std::max(largest, 0.0f);
    // std::clamp needs its low bound not above its high one, hence the inner min. By default 2 m
    // gives 0.12, 10 m gives 0.3 and 30 m gives 0.5.
    return std::clamp(distance * perMetre, std::min(smallest, top), top);
}

void MarkerSize::lateUpdate() {
    if (!viewer) return;
    const float s = sizeAt(dw::math::distance(viewer->transform().position(), transform().position()));
    const dw::Vec3 now = transform().localScale();
    transform().setLocalScale(dw::Vec3(s, s, now.z));
}

} // namespace game
