#include "platform/anim/AlphaHandOff.h"

namespace dw::detail {
void setAlpha(GameObject&, float) {}
} // namespace dw::detail
