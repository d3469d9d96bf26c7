/*
 * Walks from the object up through its parents; the first enabled group that forbids it settles
 * the answer as no, and a chain with no such group allows it.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace dw {

bool CanvasGroup::allowsInteraction(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        for (auto* g : p->getComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

bool CanvasGroup::allowsTouches(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        for (auto* g : p->getComponents<CanvasGroup>())
            if (g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

} // namespace dw
