#pragma once
// A looping flip-book of objects at 10 frames a second: frame i shows while
// floor(check) is i. In the frame in which `check` passes the last frame no
// frame shows; the next one starts again at the first.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace game {

class AnimateMouse : public dw::Component {
    DW_COMPONENT(AnimateMouse)
public:
    std::vector<dw::Ref<dw::GameObject>> mousetransition;
    float check = 0; // the playback position, in frames

    static constexpr float framesPerSecond = 10;

    void update() override;
};

} // namespace game
