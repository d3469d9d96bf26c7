/*
 * Turns a widget's anchors, pivot and size into a rect inside its parent's, and its Transform into
 * a matrix about the pivot. rectIn comes first, since localMatrix needs the rect it returns.
 * canvasRect has UITree chain both through the parents, then boxes the result.
 */
#include "platform/ui/UIRect.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UITree.h"

#include <algorithm>

namespace dw {

Vec2 UIRect::anchorPoint(Anchor a) {
    const int i = int(a);
    // The enum runs row by row, three to a row: Right is 5, so column 2 and row 1 give (1, 0.5).
    return {float(i % 3) * 0.5f, float(i / 3) * 0.5f};
}

UIRect& UIRect::fill(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    // With the pivot in the middle, uneven margins shift the centre by half their difference. In a
    // parent 200 wide, left 10 and right 30 give a width of 160 centred on 90, so it spans 10 to
    // 170.
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
    return *this;
}

UIRect& UIRect::anchored(Anchor anchor, Vec2 pos, Vec2 size) {
    anchorMin = anchorMax = pivot = anchorPoint(anchor);
    anchoredPosition = pos;
    sizeDelta = size;
    return *this;
}

Rect UIRect::rectIn(const Rect& parent) const {
    const Vec2 lo = parent.min() + anchorMin * parent.size();
    const Vec2 hi = parent.min() + anchorMax * parent.size();
    const Vec2 size = hi - lo + sizeDelta;
    const Vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;
    const Vec2 origin = pivotAt - pivot * size;
    return {origin.x, origin.y, size.x, size.y};
}

glm::mat3 UIRect::localMatrix(const Rect& own) const {
    const Vec3 s = transform().localScale();
    const Quat q = transform().localRotation();
    const bool plain = s.x == 1 && s.y == 1 && q.x == 0 && q.y == 0 && q.z == 0;
    if (plain) return glm::mat3(1.0f);
    const Vec2 p = own.min() + pivot * own.size();
    // Anticlockwise on a y-down screen is a negative angle in these coordinates.
    const float a = -glm::radians(math::eulerDegrees(q).z);
    const float c = std::cos(a), sn = std::sin(a);
    glm::mat3 toPivot(1.0f), back(1.0f), rs(1.0f);
    toPivot[2] = glm::vec3(p, 1);
    back[2] = glm::vec3(-p, 1);
    rs[0] = glm::vec3(c * s.x, sn * s.x, 0);
    rs[1] = glm::vec3(-sn * s.y, c * s.y, 0);
    // Applied right to left: the pivot moves to the origin, scale and then rotation act there, and
    // the pivot moves back.
    return toPivot * rs * back;
}

Rect UIRect::canvasRect() const {
    Rect r;
    glm::mat3 m(1.0f);
    UITree::resolve(gameObject(), r, m);
    // The bounds start inside out so that the first corner sets both.
    Vec2 lo(1e30f), hi(-1e30f);
    for (Vec2 c : {r.min(), Vec2(r.x + r.w, r.y), r.max(), Vec2(r.x, r.y + r.h)}) {
        Vec2 p = Vec2(m * glm::vec3(c, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace dw
