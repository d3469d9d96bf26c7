#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

// Shows or hides a scene object the scene may not hold.
inline void setShown(const dw::Ref<dw::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace game
