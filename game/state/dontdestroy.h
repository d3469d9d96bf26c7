#pragma once
// Marks an object to be kept across scene loads, once something asks for it.
#include "platform/core/Component.h"

namespace game {

class dontdestroy : public dw::Component {
    DW_COMPONENT(dontdestroy)
public:
    static inline dw::Ref<dontdestroy> _instance;
    // The first dontdestroy of the scene, its object now kept across loads; or none.
    static dontdestroy* Instance();
};

} // namespace game
