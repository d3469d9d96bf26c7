#pragma once
// The fishing rod: dragging sideways turns the rod's hinge (the spring's
// target moves by the drag, 50 degrees per unit of "Mouse X" a second), and
// the fishing line's lower end hangs at the height of the hinge.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace dw {
class HingeJoint;
class LineRenderer;
} // namespace dw

namespace game {

class FishingRodControl : public dw::Component {
    DW_COMPONENT(FishingRodControl)
public:
    static constexpr float kSwing = 50; // target degrees per unit of the axis, per second

    dw::Ref<dw::GameObject> fishingRod;
    dw::Ref<dw::HingeJoint> hinge;          // found on the rod at creation
    dw::Ref<dw::LineRenderer> lineRenderer; // the first line in the rod or its children, found at creation

    void start() override;
    void update() override;
};

} // namespace game
