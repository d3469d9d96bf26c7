#pragma once
// A button target that hides a set of panels at once (closing a screen).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace game {

class PanelOffwhileopen : public dw::Component {
    DW_OPERATIONS(PanelOffwhileopen, DW_OP(paneloff))
public:
    std::vector<dw::Ref<dw::GameObject>> off;

    void paneloff() {
        for (auto& o : off)
            if (auto* g = o.get()) g->setActive(false);
    }
};

} // namespace game
