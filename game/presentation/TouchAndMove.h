#pragma once
// Drag and drop of a screen element that snaps into its slot: dropped within
// 50 of the slot it glides in (0.3 of the remaining way a frame), otherwise it
// glides back to where it started. The element's drag events reach the three
// drag operations by name. Positions are the element's canvas position when it
// has a UIRect (pointer coordinates), else its world position.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace game {

class TouchAndMove : public dw::Component {
    DW_OPERATIONS(TouchAndMove, DW_OP(OnBeginDrag), DW_OP(OnDrag), DW_OP(OnEndDrag))
public:
    dw::Ref<dw::GameObject> target; // the slot
    dw::Vec3 startingPosition{0.0f};
    dw::Vec3 initPos{0.0f}, delta{0.0f};
    bool fit = false;
    bool draging = false;

    static constexpr float snapDistance = 50;
    static constexpr float glidePerFrame = 0.3f;

    void start() override;
    void update() override;

    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();

    dw::Vec3 position() const;
    void setPosition(const dw::Vec3& p);

private:
    static dw::Vec3 positionOf(const dw::GameObject& o);
};

} // namespace game
