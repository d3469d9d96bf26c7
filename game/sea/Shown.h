#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

// Shows or hides a scene object the scene may not hold.
using dw::setShown;

} // namespace game
