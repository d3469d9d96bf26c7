#pragma once
// The UI sees every pointer before the world does. These pass a pointer's
// events to the UI and report whether the UI took it (a button, a panel that
// blocks touches); the world then leaves that pointer alone.
#include "platform/core/Math.h"

namespace dw::detail {
bool uiPointerDown(int id, Vec2 canvasPos); // true: the UI took it
void uiPointerMove(int id, Vec2 canvasPos);
void uiPointerUp(int id, Vec2 canvasPos);
} // namespace dw::detail
