/*
 * Moves the texture's alpha by game-clock time each time it draws the overlay, held between 0 and
 * 1.
 */
#include "game/state/fadescript.h"

#include "platform/core/Time.h"
#include "platform/ui/UI.h"

namespace game {

void fadescript::onOverlay() {
    // At 0.8 per second the way from 1 to 0 takes 1.25 s.
    alpha += fadeDir * fadeSpeed * dw::Time::deltaTime();
    alpha = dw::math::clamp01(alpha);
    dw::UI::drawOverlay(myGUITexture, dw::Color(1, 1, 1, alpha), drawDepth);
}

void fadescript::Fade() {
    drawDepth = -1000;
    alpha = 1;
    fadeDir = -1;
}

} // namespace game
