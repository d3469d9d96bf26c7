#pragma once
// A closed Catmull-Rom curve through a list of points, measured by arc length
// so that a follower can move along it at a steady speed.
#include "platform/core/Math.h"

#include <vector>

namespace dw {

class CatmullRomPath {
public:
    CatmullRomPath() = default;
    explicit CatmullRomPath(std::vector<Vec3> points) { setPoints(std::move(points)); }

    void setPoints(std::vector<Vec3> points);
    const std::vector<Vec3>& points() const { return points_; }
    bool valid() const { return points_.size() >= 2 && length_ > 0; }
    float length() const { return length_; }

    // Position and unit tangent at a distance along the loop (wrapped into [0, length)).
    Vec3 positionAt(float distance) const;
    Vec3 tangentAt(float distance) const;

private:
    Vec3 point(int segment, float t) const;
    Vec3 derivative(int segment, float t) const;
    // The segment and curve parameter at a distance, from the arc-length table.
    void locate(float distance, int& segment, float& t) const;

    std::vector<Vec3> points_;
    std::vector<float> table_; // cumulative length at each sample
    float length_ = 0;
};

} // namespace dw
