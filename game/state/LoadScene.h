#pragma once
// A button target that moves on to the next scene by build index.
#include "platform/core/Component.h"

namespace game {

class LoadScene : public dw::Component {
    DW_OPERATIONS(LoadScene, DW_OP(Nextbutton))
public:
    void Nextbutton();
};

} // namespace game
