#pragma once
// Locates the scene's consent dialog.
#include "platform/core/Component.h"

namespace game {

class ModalDialog : public dw::Component {
    DW_COMPONENT(ModalDialog)
public:
    static inline dw::Ref<ModalDialog> dialog;
    // The first active dialog of the scene, or none (with a log line).
    static ModalDialog* Instance();
};

} // namespace game
