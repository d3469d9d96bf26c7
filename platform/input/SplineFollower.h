#pragma once
// Moves its object round a closed path (Catmull-Rom through world points) at a
// steady speed, facing along the path. A creature patrols its circuit with this;
// pause() holds it where it is for as long as needed and resume() goes on from
// the same spot on the path. If the object was moved off the path meanwhile,
// it swims back to that spot at rejoinSpeed first (0 jumps straight there),
// by way of the points rejoinVia gives when it is set (to keep round an
// obstacle), else in a straight line.
#include "platform/core/Component.h"
#include "platform/input/CatmullRom.h"

#include <functional>
#include <vector>

namespace dw {

class SplineFollower : public Component {
    DW_OPERATIONS(SplineFollower, DW_OP(pause), DW_OP(resume))
public:
    float speed = 2;         // units per second along the path
    float startProgress = 0; // where on the loop to begin, 0..1
    bool faceAlongPath = true;
    float rejoinSpeed = 0; // units per second back to the path after a resume; 0 jumps
    // The point to head for next on the way from `here` back to `spot` on the path.
    std::function<Vec3(const Vec3& here, const Vec3& spot)> rejoinVia;

    void setPoints(std::vector<Vec3> worldPoints);
    const CatmullRomPath& path() const { return path_; }

    void pause() { paused_ = true; }
    void resume();
    bool isPaused() const { return paused_; }
    bool isRejoining() const { return rejoining_; }

    float progress() const; // 0..1 round the loop
    float distance() const { return distance_; }
    void setProgress(float p); // jumps there and places the object

    void start() override;
    void update() override;

private:
    void place();

    CatmullRomPath path_;
    float distance_ = 0;
    bool paused_ = false;
    bool placed_ = false;
    bool rejoining_ = false;
};

} // namespace dw
