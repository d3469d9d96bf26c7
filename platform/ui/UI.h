#pragma once
// Short forms for the running world's UI: UI::setScreenSize(w, h) on resize,
// UI::drawOverlay(...) from onOverlay(), UI::buildDrawList() when rendering.
#include "platform/ui/UISystem.h"

namespace dw::UI {

inline UISystem& system() { return UISystem::of(World::current()); }
inline void setScreenSize(int width, int height) { system().setScreenSize(width, height); }
inline Vec2 screenToCanvas(Vec2 screenPx) { return system().screenToCanvas(screenPx); }
inline UIDrawList& buildDrawList() { return system().buildDrawList(); }
inline void drawOverlay(SpritePtr sprite, Color color, int depth = 0) {
    system().drawOverlay(std::move(sprite), color, depth);
}
inline float overlayAlpha() { return system().overlayAlpha(); }
inline bool pointerOverUI(Vec2 canvasPos) { return system().pointerOverUI(canvasPos); }
inline bool capturedPointer() { return system().capturedPointer(); }

} // namespace dw::UI
