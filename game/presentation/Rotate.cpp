/*
 * Applies a fixed turn on each update, independent of frame time.
 */
#include "game/presentation/Rotate.h"

namespace game {

void Rotate::update() { transform().rotate(dw::Vec3(x * speed, y * speed, z * speed)); }

} // namespace game
