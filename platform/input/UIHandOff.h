#pragma once
// The UI sees every pointer before the world does. These pass a pointer's
// events to the UI and report whether the UI took it (a button, a panel that
// blocks touches); the world then leaves that pointer alone.
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <optional>

namespace dw {
class GameObject;
}

namespace dw::detail {
// True if the UI took the pointer; `targetId` is then the id of the object that took it.
bool uiPointerDown(int id, Vec2 canvasPos, std::uint64_t& targetId);
void uiPointerMove(int id, Vec2 canvasPos);
void uiPointerUp(int id, Vec2 canvasPos);
// The canvas rectangle a touch control covers; none if its object has no UI area
// or is not on an active canvas.
std::optional<Rect> uiAreaOf(const GameObject& control);
// The UI's own screen scaling, when there is a UI.
std::optional<Vec2> uiScreenToCanvas(Vec2 screenPx);
std::optional<Vec2> uiScreenSize();
} // namespace dw::detail
