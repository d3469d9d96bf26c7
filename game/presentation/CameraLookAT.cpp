/*
 * Steps by a fixed angle per update, so speed follows frame rate.
 */
#include "game/presentation/CameraLookAT.h"

namespace game {

void CameraLookAT::update() {
    if (lookTarget) transform().rotateAround(lookTarget->transform().position(), dw::Vec3(0, 1, 0), degreesPerFrame);
}

} // namespace game
