/*
 * Hit-tests the middle of the control's canvas rectangle after the updates and, when the answer
 * flips, recolours the images gathered by takeFaces().
 */
#include "game/presentation/CoveredLook.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace game {

namespace {
bool within(const dw::GameObject* o, const dw::GameObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}
} // namespace

void CoveredLook::takeFaces() { faces_.take(gameObject(), true); }

void CoveredLook::lateUpdate() {
    const auto* r = gameObject().getComponent<dw::UIRect>();
    if (!r) return;
    const dw::Rect area = r->canvasRect();
    const dw::Graphic* top = dw::UI::system().hitTest(area.min() + area.size() * 0.5f);
    // A hit on the control's own child counts as the control, and no hit at all counts as
    // uncovered.
    const bool covered = top && !within(&top->gameObject(), gameObject());
    if (covered == covered_) return;
    covered_ = covered;
    faces_.show(covered);
}

} // namespace game
