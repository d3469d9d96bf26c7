#pragma once
// Turns about its own axes by (x, y, z) x speed degrees a frame.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class Rotate : public dw::Component {
    DW_COMPONENT(Rotate)
public:
    float x = 0, y = 0, z = 0;
    float speed = 0;
    void update() override;
};

} // namespace game
