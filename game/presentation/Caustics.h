#pragma once
// The caustic light pattern that sunlight through the waves throws under the
// sea: a web of bright lines, seamless when tiled, white with the brightness
// in its alpha so it lights what is under it.
#include "platform/ui/DrawList.h"

namespace game::Caustics {

dw::SpritePtr pattern(); // 128 x 128, built once

} // namespace game::Caustics
