/*
 * Brings the per-vertex arrays back in step with the positions, then recomputes the bounds and
 * raises the version that the GPU copy follows.
 */
#include "platform/render/Mesh.h"

namespace dw {

void Mesh::changed() {
    if (normals.size() != positions.size()) normals.resize(positions.size(), Vec3(0, 1, 0));
    if (colors.size() != positions.size()) colors.resize(positions.size(), Color::white());
    if (!uvs.empty() && uvs.size() != positions.size()) uvs.resize(positions.size(), Vec2(0));
    if (positions.empty()) {
        bounds_ = {};
    } else {
        // Starts from a real vertex; starting from zero would stretch the box to the origin.
        bounds_.min = bounds_.max = positions[0];
        for (const auto& p : positions) {
            bounds_.min = glm::min(bounds_.min, p);
            bounds_.max = glm::max(bounds_.max, p);
        }
    }
    ++version_;
}

} // namespace dw
