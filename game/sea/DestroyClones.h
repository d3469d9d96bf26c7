#pragma once
// Clears the sea: every floating copy of the six main kinds at once.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class DestroyClones : public dw::Component {
    DW_OPERATIONS(DestroyClones, DW_OP(DestroyAllClones))
public:
    static inline dw::Ref<DestroyClones> instance;

    // One object per kind, read only for its tag.
    dw::Ref<dw::GameObject> leaves, bush, crate, wood, barrel, metal;

    void awake() override { instance = this; }
    void start() override { instance = this; }

    void DestroyAllClones();
};

} // namespace game
