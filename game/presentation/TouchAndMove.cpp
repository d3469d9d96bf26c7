/*
 * Moves an element in two ways, chosen by `draging`: during a drag only the events place it,
 * otherwise each frame eases it toward its slot or its start. Both go through the same position
 * helpers, so they agree on the coordinates.
 */
#include "game/presentation/TouchAndMove.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/UIRect.h"

namespace game {

namespace {
dw::Vec3 pointer() {
    const dw::Vec2 p = dw::Input::pointerPosition();
    return {p.x, p.y, 0.0f};
}
} // namespace

dw::Vec3 TouchAndMove::positionOf(const dw::GameObject& o) {
    if (auto* r = o.getComponent<dw::UIRect>()) return {r->anchoredPosition.x, r->anchoredPosition.y, 0.0f};
    return o.transform().position();
}

dw::Vec3 TouchAndMove::position() const { return positionOf(gameObject()); }

void TouchAndMove::setPosition(const dw::Vec3& p) {
    if (auto* r = gameObject().getComponent<dw::UIRect>())
        r->anchoredPosition = {p.x, p.y};
    else
        transform().setPosition(p);
}

void TouchAndMove::start() { startingPosition = position(); }

void TouchAndMove::update() {
    if (draging) return;
    const dw::Vec3 to = fit && target ? positionOf(*target) : startingPosition;
    // From 100 away the gap shrinks to 70, then 49.
    setPosition(dw::math::lerp(position(), to, glidePerFrame));
}

void TouchAndMove::OnBeginDrag() {
    initPos = position();
    // Keeps the grab point: pointer 110 on an element at 100 gives 10, so pointer 150 places it at
    // 140.
    delta = pointer() - initPos;
    dw::log("OnBeginDrag called.");
    draging = true;
}

void TouchAndMove::OnDrag() {
    setPosition(pointer() - delta);
    dw::log("OnDrag called.");
}

void TouchAndMove::OnEndDrag() {
    draging = false;
    // Decided only at the drop; exactly 50 away does not fit.
    fit = target && dw::math::distance(position(), positionOf(*target)) < snapDistance;
    dw::log("OnEndDrag called.");
}

} // namespace game
