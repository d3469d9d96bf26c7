#pragma once
// The touch-controls kit: on-screen controls that each take one pointer (a
// finger, or the mouse) that goes down inside their area and follow it until
// it lifts. A pointer the UI gave to some other object (a button, a panel over
// the control) is left alone. State is worked out once per frame, on first
// read, so it does not matter whether a reader ticks before the control.
#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/ui/Rect.h"

#include <optional>

namespace dw {

class TouchControl : public Component {
public:
    // The area in canvas pixels; without it, the object's UI rectangle.
    std::optional<Rect> area;

    std::optional<Rect> currentArea() const;
    bool active(); // a pointer is on the control this frame
    int pointerId() const { return pointerId_; }

    void update() override { refresh(); }
    void onDisable() override;

protected:
    void refresh();
    virtual void newFrame() {}     // clears what lasts one frame
    virtual void resetState() = 0; // the pointer is gone
    // The control's pointer this frame: `began` on the frame it was taken; its
    // phase is Ended on the frame it lifts.
    virtual void track(const Pointer& p, const Rect& area, bool began) = 0;

private:
    bool accepts(const Pointer& p, const Rect& area) const;

    int pointerId_ = 0;
    bool holding_ = false;
    std::uint64_t refreshedFrame_ = 0;
};

// An on-screen stick: the drag from the centre of its area, as a vector of at
// most length 1 (x right, y up). Lifting the finger returns it to zero.
class Joystick : public TouchControl {
    DW_COMPONENT(Joystick)
public:
    float radius = 0; // drag for full deflection; 0: half the area's shorter side
    float deadZone = 0.05f;
    bool centreOnTouch = false; // the stick's centre is where the finger lands

    Vec2 value();

protected:
    void resetState() override { value_ = Vec2(0); }
    void track(const Pointer& p, const Rect& area, bool began) override;

private:
    Vec2 value_{0};
    Vec2 centre_{0};
};

// Drag to turn: this frame's drag as (yaw, pitch) degrees; right and down are positive.
class LookArea : public TouchControl {
    DW_COMPONENT(LookArea)
public:
    float sensitivity = 0.15f; // degrees per canvas pixel

    Vec2 lookDelta();

protected:
    void newFrame() override { delta_ = Vec2(0); }
    void resetState() override { delta_ = Vec2(0); }
    void track(const Pointer& p, const Rect& area, bool began) override;

private:
    Vec2 delta_{0};
};

// The jump button: pressed on the frame a pointer lands on it. A UI button
// can reach it by name too (press).
class JumpButton : public TouchControl {
    DW_OPERATIONS(JumpButton, DW_OP(press))
public:
    bool pressed(); // this frame
    bool held();
    void press();

protected:
    void newFrame() override;
    void resetState() override { held_ = false; }
    void track(const Pointer& p, const Rect& area, bool began) override;

private:
    bool pressed_ = false, held_ = false;
    std::uint64_t pressedFrame_ = 0;
};

// The drag events of a screen element: a pointer that lands on it sends
// "OnBeginDrag" to its object, "OnDrag" on each frame it has moved, and
// "OnEndDrag" when it lifts; a drag cut short (the element hidden or switched
// off, the pointer taken away) ends with "OnEndDrag" too, so the element never
// stays in mid-drag.
class DragEvents : public TouchControl {
    DW_COMPONENT(DragEvents)
public:
    bool dragging() const { return dragging_; }

protected:
    void resetState() override;
    void track(const Pointer& p, const Rect& area, bool began) override;

private:
    bool dragging_ = false;
    Vec2 last_{0};
};

} // namespace dw
