#pragma once
// Circles `lookTarget`: 0.5 degrees a frame about the world up axis through it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class CameraLookAT : public dw::Component {
    DW_COMPONENT(CameraLookAT)
public:
    dw::Ref<dw::GameObject> lookTarget;
    static constexpr float degreesPerFrame = 0.5f;
    void update() override;
};

} // namespace game
