/*
 * Turns a closed loop of points into a curve that can be queried by distance travelled. setPoints
 * walks the loop once and stores the running length at even steps of the curve parameter; locate
 * searches that table to turn a distance back into a segment and parameter, which point and
 * derivative then evaluate.
 */
#include "platform/input/CatmullRom.h"

#include <algorithm>

namespace dw {
namespace {
constexpr int kSamplesPerSegment = 256;
}

void CatmullRomPath::setPoints(std::vector<Vec3> points) {
    points_ = std::move(points);
    table_.clear();
    length_ = 0;
    if (points_.size() < 2) return;
    // The loop closes, so there are as many segments as points. Four points give 4 * 256 + 1 =
    // 1025 table entries.
    const int segments = int(points_.size());
    table_.reserve(size_t(segments) * kSamplesPerSegment + 1);
    table_.push_back(0);
    Vec3 prev = point(0, 0);
    for (int s = 0; s < segments; ++s)
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            Vec3 p = point(s, float(i) / kSamplesPerSegment);
            length_ += glm::length(p - prev);
            table_.push_back(length_);
            prev = p;
        }
}

// Runs from p1 at t = 0 to p2 at t = 1. Adding n before the modulo keeps segment 0 from indexing
// -1.
Vec3 CatmullRomPath::point(int segment, float t) const {
    const int n = int(points_.size());
    const Vec3& p0 = points_[(segment - 1 + n) % n];
    const Vec3& p1 = points_[segment % n];
    const Vec3& p2 = points_[(segment + 1) % n];
    const Vec3& p3 = points_[(segment + 2) % n];
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vec3 CatmullRomPath::derivative(int segment, float t) const {
    const int n = int(points_.size());
    const Vec3& p0 = points_[(segment - 1 + n) % n];
    const Vec3& p1 = points_[segment % n];
    const Vec3& p2 = points_[(segment + 1) % n];
    const Vec3& p3 = points_[(segment + 2) % n];
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                   3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
}

// Needs length_ above zero, as fmod by zero gives NaN; the callers check valid() first.
void CatmullRomPath::locate(float distance, int& segment, float& t) const {
    distance = std::fmod(distance, length_);
    if (distance < 0) distance += length_;
    auto it = std::upper_bound(table_.begin(), table_.end(), distance);
    // Keeps both neighbours inside the table even when rounding leaves distance equal to length_
    // and no entry is greater.
    size_t hi = std::clamp<size_t>(size_t(it - table_.begin()), 1, table_.size() - 1);
    size_t lo = hi - 1;
    float span = table_[hi] - table_[lo];
    float f = span > 0 ? (distance - table_[lo]) / span : 0.0f;
    float sample = float(lo) + f;
    // Sample 384 is segment 1 at t = 0.5. The final sample would land one segment too far, so it
    // becomes the last segment at t = 1.
    segment = std::min(int(sample / kSamplesPerSegment), int(points_.size()) - 1);
    t = sample / kSamplesPerSegment - float(segment);
}

Vec3 CatmullRomPath::positionAt(float distance) const {
    if (points_.empty()) return Vec3(0);
    if (!valid()) return points_.front();
    int s;
    float t;
    locate(distance, s, t);
    return point(s, t);
}

Vec3 CatmullRomPath::tangentAt(float distance) const {
    if (!valid()) return Vec3(0, 0, 1);
    int s;
    float t;
    locate(distance, s, t);
    Vec3 d = derivative(s, t);
    float len = glm::length(d);
    // A cusp (two equal points in a row) has no direction: look a little ahead.
    if (len < 1e-5f) return glm::normalize(positionAt(distance + 0.01f) - positionAt(distance));
    return d / len;
}

} // namespace dw
