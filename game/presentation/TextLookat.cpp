/*
 * Turns the label toward `FPS`, leaving its rotation alone while that is empty.
 */
#include "game/presentation/TextLookat.h"

namespace game {

void TextLookat::update() {
    if (FPS) transform().lookAt(FPS->transform().position());
}

} // namespace game
