/*
 * Forwards pointer events and coordinate queries to the current world's UISystem. With no world or
 * no UI, a press counts as not taken, moves and lifts are dropped, and the queries return nothing
 * so the caller can fall back.
 */
#include "platform/input/UIHandOff.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace dw::detail {
namespace {

UISystem* ui() {
    World* w = World::currentOrNull();
    return w ? w->system<UISystem>() : nullptr;
}

// The UI reads -1 as "any pointer": give it the mouse as 0 and fingers from 1 up.
int uiId(int id) { return id == Input::kMouse ? 0 : (id & 0x3fffffff) + 1; }

} // namespace

bool uiPointerDown(int id, Vec2 pos, std::uint64_t& targetId) {
    UISystem* s = ui();
    if (!s) return false;
    // The target is looked up before the press is delivered, since handling the press may change
    // what lies under the point.
    Graphic* hit = s->hitTest(pos);
    if (!s->pointerDown(pos, uiId(id))) return false;
    // Id 0 means the UI took the press though the hit test found no graphic; when the press is
    // refused, targetId is left untouched.
    targetId = hit ? hit->gameObject().id() : 0;
    return true;
}

void uiPointerMove(int id, Vec2 pos) {
    if (UISystem* s = ui()) s->pointerMove(pos, uiId(id));
}

void uiPointerUp(int id, Vec2 pos) {
    if (UISystem* s = ui()) s->pointerUp(pos, uiId(id));
}

std::optional<Rect> uiAreaOf(const GameObject& control) {
    if (auto* r = control.getComponent<UIRect>()) return r->canvasRect();
    return std::nullopt;
}

std::optional<Vec2> uiScreenToCanvas(Vec2 screenPx) {
    if (UISystem* s = ui()) return s->screenToCanvas(screenPx);
    return std::nullopt;
}

std::optional<Vec2> uiScreenSize() {
    if (UISystem* s = ui()) return s->screenSize();
    return std::nullopt;
}

} // namespace dw::detail
