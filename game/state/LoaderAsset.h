#pragma once
// Marks the menu's loading panel; it has no behaviour of its own.
#include "platform/core/Component.h"

namespace game {

class LoaderAsset : public dw::Component {
    DW_COMPONENT(LoaderAsset)
};

} // namespace game
