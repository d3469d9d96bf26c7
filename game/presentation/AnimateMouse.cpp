#include "game/presentation/AnimateMouse.h"

#include "platform/core/Time.h"

#include <cmath>

namespace game {

namespace {
// The page under the play head. Sixths of a page added up in floats fall a
// hair short of a whole page; the nudge keeps each page on for its 6 frames.
int page(float check) { return int(std::floor(check + 1e-4f)); }
} // namespace

void AnimateMouse::update() {
    if (page(check) < int(mousetransition.size()))
        check += framesPerSecond * dw::Time::deltaTime();
    else
        check = 0;
    const int shown = page(check);
    for (std::size_t i = 0; i < mousetransition.size(); ++i) dw::setShown(mousetransition[i], int(i) == shown);
}

} // namespace game
