#pragma once
// A label that always faces the player: its forward axis points at `FPS` every frame.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class TextLookat : public dw::Component {
    DW_COMPONENT(TextLookat)
public:
    dw::Ref<dw::GameObject> FPS;
    void update() override;
};

} // namespace game
