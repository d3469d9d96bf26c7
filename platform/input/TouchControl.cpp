/*
 * Turns one claimed pointer into a stick vector, a look delta, a jump press or drag messages. Both
 * update and the value readers go through refresh, which does its work on the first call of a
 * frame: it clears per-frame state, then follows the held pointer or looks for a new one to claim.
 * The subclasses only interpret that pointer in track and drop it in resetState.
 */
#include "platform/input/TouchControl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/UIHandOff.h"

namespace dw {
namespace {
bool isSelfOrBelow(const GameObject& o, std::uint64_t id) {
    if (o.id() == id) return true;
    for (auto* c : o.children())
        if (isSelfOrBelow(*c, id)) return true;
    return false;
}
} // namespace

std::optional<Rect> TouchControl::currentArea() const {
    if (area) return area;
    return detail::uiAreaOf(gameObject());
}

bool TouchControl::active() {
    refresh();
    return holding_;
}

void TouchControl::onDisable() {
    holding_ = false;
    resetState();
}

// Only a pointer that landed this frame, inside the area and unowned, qualifies; one that slides
// in from outside never does.
bool TouchControl::accepts(const Pointer& p, const Rect& a) const {
    if (!p.wentDown || p.owner || !a.contains(p.startPosition)) return false;
    // The UI hands every pointer to its topmost target first: the control's own
    // image is fine, anything else (a button over it, an open panel) is not.
    return !p.takenByUI || isSelfOrBelow(gameObject(), p.uiTargetId);
}

void TouchControl::refresh() {
    const auto frame = Time::frameCount();
    if (refreshedFrame_ == frame) return;
    // Marked before the work starts, so a nested read in the same frame returns at once instead of
    // running it again.
    refreshedFrame_ = frame;
    newFrame();
    if (!isActiveAndEnabled()) {
        if (holding_) onDisable();
        return;
    }
    const auto a = currentArea();
    if (holding_) {
        const Pointer* p = Input::pointer(pointerId_);
        // The pointer has vanished, changed owner or lost its area, so there is no final track
        // call and resetState has to end the gesture.
        if (!p || p->owner != this || !a) {
            holding_ = false;
            resetState();
        } else {
            // The lifting frame is still tracked before the hold is dropped, so subclasses see the
            // Ended phase.
            track(*p, *a, false);
            if (p->phase == TouchPhase::Ended) holding_ = false;
        }
        return;
    }
    if (!a) return;
    for (const Pointer& p : Input::pointers()) {
        if (!accepts(p, *a) || !Input::claim(p.id, this)) continue;
        pointerId_ = p.id;
        // A tap can land and lift within one frame. It is then tracked once, with began true and
        // phase Ended, and is not held afterwards.
        holding_ = p.phase != TouchPhase::Ended;
        track(p, *a, true);
        return;
    }
}

Vec2 Joystick::value() {
    refresh();
    return value_;
}

void Joystick::track(const Pointer& p, const Rect& a, bool began) {
    if (began) centre_ = centreOnTouch ? p.startPosition : a.center();
    if (p.phase == TouchPhase::Ended) {
        value_ = Vec2(0);
        return;
    }
    // With radius 0, an area of 200 by 120 gives 60 pixels for full deflection, so a drag of 30 to
    // the right reads 0.5.
    const float r = radius > 0 ? radius : 0.5f * std::min(a.w, a.h);
    if (r <= 0) return;
    Vec2 v = (p.position - centre_) / r;
    v.y = -v.y; // canvas y grows downwards; the stick's y is forwards
    float len = glm::length(v);
    if (len > 1) v /= len;
    // The dead zone cuts off without rescaling: at 0.05, a length of 0.04 reads zero and 0.06
    // stays 0.06.
    value_ = len < deadZone ? Vec2(0) : v;
}

Vec2 LookArea::lookDelta() {
    refresh();
    return delta_;
}

void LookArea::track(const Pointer& p, const Rect&, bool began) {
    // The landing itself is no drag; the movement after it within the frame is.
    delta_ = (began ? p.position - p.startPosition : p.delta) * sensitivity;
}

bool JumpButton::pressed() {
    refresh();
    return pressed_;
}

bool JumpButton::held() {
    refresh();
    // A tap shorter than a frame leaves held_ false, so pressed_ makes it count as held for that
    // frame.
    return held_ || pressed_;
}

void JumpButton::press() {
    refresh();
    pressed_ = true;
    pressedFrame_ = Time::frameCount();
}

// Comparing frame numbers keeps a press for the whole of its frame and drops it at the first
// refresh of a later one.
void JumpButton::newFrame() { pressed_ = pressedFrame_ == Time::frameCount(); }

void JumpButton::track(const Pointer& p, const Rect&, bool began) {
    if (began) {
        pressed_ = true;
        pressedFrame_ = Time::frameCount();
    }
    held_ = p.phase != TouchPhase::Ended;
}

void DragEvents::track(const Pointer& p, const Rect&, bool began) {
    if (began) {
        dragging_ = true;
        // Starting from the landing point lets movement within the landing frame send OnDrag
        // straight after OnBeginDrag.
        last_ = p.startPosition;
        gameObject().sendOperation("OnBeginDrag");
    }
    if (p.position != last_) {
        last_ = p.position;
        gameObject().sendOperation("OnDrag");
    }
    if (p.phase == TouchPhase::Ended) resetState();
}

void DragEvents::resetState() {
    // The flag pairs each OnBeginDrag with a single OnEndDrag, even when onDisable comes after the
    // pointer has already lifted.
    if (!dragging_) return;
    dragging_ = false;
    gameObject().sendOperation("OnEndDrag");
}

} // namespace dw
