/*
 * Keeps a canvas registered with its world's UISystem while it is enabled, and finds by walking up
 * the parents whether another canvas encloses it.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UISystem.h"

namespace dw {

void Canvas::onEnable() { UISystem::of(gameObject().world()).addCanvas(*this); }
void Canvas::onDisable() {
    if (auto* ui = gameObject().world().system<UISystem>()) ui->removeCanvas(*this);
}

bool Canvas::isRoot() const {
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

} // namespace dw
