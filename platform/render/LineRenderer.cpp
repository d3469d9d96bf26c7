/*
 * Stores a line's points as given and converts them only when worldPoints is called. Flipping
 * useWorldSpace therefore reinterprets the stored numbers; it does not convert them.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <string>

namespace dw {

void LineRenderer::setPositionCount(int n) {
    if (n < 0) {
        log("a line cannot have " + std::to_string(n) + " points; it keeps " + std::to_string(points_.size()));
        return;
    }
    // Shrinking drops points from the end and growing keeps the existing ones; 0 is accepted and
    // leaves the line empty.
    points_.resize(std::size_t(n), Vec3(0));
}

void LineRenderer::setPosition(int index, const Vec3& p) {
    if (index < 0 || index >= positionCount()) {
        log("line on \"" + gameObject().name() + "\" has no point " + std::to_string(index) + " (it has " +
            std::to_string(points_.size()) + ")");
        return;
    }
    points_[std::size_t(index)] = p;
}

Vec3 LineRenderer::position(int index) const {
    // Unlike setPosition, a bad index is not logged here; the caller just gets the origin.
    if (index < 0 || index >= positionCount()) return Vec3(0);
    return points_[std::size_t(index)];
}

void LineRenderer::setPositions(const std::vector<Vec3>& points) { points_ = points; }

std::vector<Vec3> LineRenderer::worldPoints() const {
    if (useWorldSpace) return points_;
    std::vector<Vec3> out;
    out.reserve(points_.size());
    for (const auto& p : points_) out.push_back(transform().transformPoint(p));
    return out;
}

} // namespace dw
