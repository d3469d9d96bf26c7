#pragma once
// Rides a caught item on the hook: every frame the item sits exactly at the
// hook's hold point. Off until the hook catches the item; with no hook in the
// scene it leaves the item where it is.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

class positionget : public dw::Component {
    DW_COMPONENT(positionget)
public:
    static inline dw::Vec3 destination{0.0f}; // nothing reads it

    void start() override { destination = dw::Vec3(0.0f); }
    void update() override;
};

} // namespace game
