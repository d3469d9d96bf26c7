#include "platform/input/UIHandOff.h"

namespace dw::detail {
bool uiPointerDown(int, Vec2) { return false; }
void uiPointerMove(int, Vec2) {}
void uiPointerUp(int, Vec2) {}
} // namespace dw::detail
