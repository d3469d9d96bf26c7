#include "platform/anim/AlphaHandOff.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace dw::detail {

void setAlpha(GameObject& target, float alpha) {
    // A group fades the whole subtree at once and leaves each widget's own colour alone.
    if (auto* group = target.getComponent<CanvasGroup>()) {
        group->alpha = alpha;
        return;
    }
    for (auto* g : target.getComponents<Graphic>()) g->color.a = alpha;
}

} // namespace dw::detail
