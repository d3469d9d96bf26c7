#pragma once
// A pulsing depth scale with a bobbing height. The z scale grows by `speed` a
// second and shrinks again, each way for about 4 s, within 1 and 1000; the
// object rises towards a point 1 above it and sinks back towards height 1
// (never while at or below 0), each way for about half a second.
//
// Each phase ends through a timed call (`comebackbool`, `comebackbooloff`,
// `upbool`, `upbooloff`). A phase keeps one call of its switch pending, not one
// a frame: with the clock stopped the calls would pile up without end.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

class ScaleObj : public dw::Component {
    DW_OPERATIONS(ScaleObj, DW_OP(comebackbool), DW_OP(comebackbooloff), DW_OP(upbool), DW_OP(upbooloff))
public:
    dw::Vec3 temp{0.0f}; // the last scale written
    float speed = 1;     // z scale units a second
    float speedposition = 1;
    bool comeback = false; // shrinking
    bool up = false;       // sinking

    static constexpr float maxDepth = 1000, minDepth = 1;
    static constexpr float pulseSeconds = 4, bobSeconds = 0.5f;

    void update() override;

    void comebackbool() { comeback = true; }
    void comebackbooloff() { comeback = false; }
    void upbool() { up = true; }
    void upbooloff() { up = false; }

private:
    void switchLater(const char* op, float seconds);
};

} // namespace game
