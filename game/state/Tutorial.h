#pragma once
// Marks the intro story's panel as the game's opening tutorial; no behaviour.
#include "platform/core/Component.h"

namespace game {

class Tutorial : public dw::Component {
    DW_COMPONENT(Tutorial)
};

} // namespace game
