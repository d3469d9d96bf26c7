#include "platform/input/PhysicsProbe.h"

namespace dw::detail {
std::optional<GroundHit> probeRay(const GameObject&, Vec3, Vec3, float) { return std::nullopt; }
bool probeCapsule(const GameObject&, Vec3, Vec3, float) { return false; }
} // namespace dw::detail
