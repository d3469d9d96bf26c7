#pragma once
// A line through two or more points, drawn as a flat ribbon that turns to face
// the camera: a rope, a fishing line, a cable.
#include "platform/core/Component.h"

#include <vector>

namespace dw {

class LineRenderer : public Component {
    DW_COMPONENT(LineRenderer)
public:
    float startWidth = 0.03f;
    float endWidth = 0.03f;
    Color startColor{0.55f, 0.42f, 0.25f};
    Color endColor{0.55f, 0.42f, 0.25f};
    bool useWorldSpace = true; // otherwise the points move with the object

    int positionCount() const { return int(points_.size()); }
    void setPositionCount(int n); // new points start at the origin
    // Index out of range: logged, nothing changes.
    void setPosition(int index, const Vec3& p);
    Vec3 position(int index) const;
    void setPositions(const std::vector<Vec3>& points);
    void setWidth(float w) { startWidth = endWidth = w; }
    void setColor(const Color& c) { startColor = endColor = c; }

    // The points in world space, as drawn.
    std::vector<Vec3> worldPoints() const;

private:
    std::vector<Vec3> points_{Vec3(0), Vec3(0, 0, 1)};
};

} // namespace dw
