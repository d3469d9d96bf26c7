// Touch routing of UISystem.
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITree.h"

namespace dw {

namespace {
// The button a touch on `g` presses: on its object or the nearest one above it.
Button* buttonFor(Graphic* g) {
    // A disabled Button is passed over and the search goes on upwards. One that is enabled but not
    // interactable is still returned and then refused by usable(), so the touch does not fall
    // through to a button further up.
    for (GameObject* o = g ? &g->gameObject() : nullptr; o; o = o->parent())
        if (Button* b = o->getComponent<Button>(); b && b->enabled()) return b;
    return nullptr;
}
bool usable(Button* b) { return b && b->isActiveAndEnabled() && b->isInteractable(); }
} // namespace

Graphic* UISystem::hitTest(Vec2 canvasPos) const {
    return UITree::topmost(*this, [&](const UIVisit& v) {
        // The rect lies in layout space, so the point is taken back there; a turned widget is hit
        // by its drawn shape, not its bounding box.
        return v.rect.contains(Vec2(glm::inverse(v.toCanvas) * glm::vec3(canvasPos, 1.0f)));
    });
}

bool UISystem::pointerOverUI(Vec2 canvasPos) const { return hitTest(canvasPos) != nullptr; }

bool UISystem::capturedPointer(int pointerId) const {
    return pointerId == anyPointer ? !presses_.empty() : presses_.count(pointerId) > 0;
}

bool UISystem::pointerDown(Vec2 canvasPos, int pointerId) {
    Graphic* hit = hitTest(canvasPos);
    if (!hit) return false;
    // The entry is made even when no usable button follows, so a touch on a plain panel stays
    // captured until its up.
    Press& p = presses_[pointerId];
    if (Button* old = p.button.get()) old->release(false); // a lost up: let go first
    p.button = nullptr;
    Button* b = buttonFor(hit);
    if (usable(b)) {
        p.button = b;
        b->press();
    }
    return true;
}

bool UISystem::pointerUp(Vec2 canvasPos, int pointerId) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return false;
    Ref<Button> pressed = it->second.button;
    // Erased before release() runs, so whatever that sets off already finds this finger free.
    presses_.erase(it);
    if (Button* b = pressed.get()) {
        const bool inside = buttonFor(hitTest(canvasPos)) == b && usable(b);
        b->release(inside);
    }
    return true;
}

bool UISystem::pointerMove(Vec2, int pointerId) { return capturedPointer(pointerId); }

} // namespace dw
