/*
 * Works out where each shown widget lies and passes it to a callback in draw order. visit starts
 * at each root canvas, and walk carries the rect, matrix and group state down from there. resolve
 * climbs from one object to its canvas and applies the same rect and matrix steps on the way back,
 * so a layout change in one must be made in the other.
 */
#include "platform/ui/UITree.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace dw {

namespace {
Rect canvasRectOf(const GameObject& o) {
    const UISystem* ui = o.world().system<UISystem>();
    const Vec2 size = ui ? ui->canvasSize() : UISystem::referenceSize;
    return {0, 0, size.x, size.y};
}
} // namespace

void UITree::visit(const UISystem& ui, const std::function<void(const UIVisit&)>& fn) {
    const Rect full{0, 0, ui.canvasSize().x, ui.canvasSize().y};
    for (Canvas* c : ui.canvasesInOrder()) {
        const GameObject& o = c->gameObject();
        UIGroupState group;
        // walk starts at the canvas, so groups above it have to be gathered here. Multiplying and
        // and-ing give the same result in either direction.
        for (const GameObject* p = o.parent(); p; p = p->parent())
            for (auto* g : p->getComponents<CanvasGroup>())
                if (g->enabled()) {
                    group.alpha *= g->alpha;
                    group.interactable = group.interactable && g->interactable;
                    group.blocksRaycasts = group.blocksRaycasts && g->blocksRaycasts;
                }
        walk(o, full, glm::mat3(1.0f), group, true, full, fn);
    }
}

// `group` is passed by value, so what one child's groups change doesn't leak into its siblings.
void UITree::walk(const GameObject& o, const Rect& parentRect, const glm::mat3& parentM, UIGroupState group,
                  bool isCanvasRoot, const Rect& canvasRect, const std::function<void(const UIVisit&)>& fn) {
    if (!o.activeSelf() || o.isDestroyed()) return;
    Rect rect = parentRect;
    glm::mat3 m = parentM;
    // A root canvas takes the full canvas rect, and a UIRect on the same object is ignored.
    if (isCanvasRoot) {
        rect = canvasRect;
    } else if (const UIRect* r = o.getComponent<UIRect>()) {
        rect = r->rectIn(parentRect);
        // Scale and rotation gather only in the matrix. Child rects are still laid out against the
        // plain, unturned `rect`.
        m = parentM * r->localMatrix(rect);
    }
    for (auto* g : o.getComponents<CanvasGroup>())
        if (g->enabled()) {
            // Alpha 0.5 inside alpha 0.5 gives 0.25, and a flag switched off above can't be
            // switched on again below.
            group.alpha *= g->alpha;
            group.interactable = group.interactable && g->interactable;
            group.blocksRaycasts = group.blocksRaycasts && g->blocksRaycasts;
        }
    for (auto* g : o.getComponents<Graphic>())
        if (g->enabled()) fn(UIVisit{*g, rect, m, group});
    for (const GameObject* ch : o.children()) walk(*ch, rect, m, group, false, canvasRect, fn);
}

bool UITree::resolve(const GameObject& o, Rect& rect, glm::mat3& m) {
    if (const Canvas* c = o.getComponent<Canvas>(); c && c->isRoot()) {
        rect = canvasRectOf(o);
        m = glm::mat3(1.0f);
        return true;
    }
    bool underCanvas = false;
    if (o.parent()) {
        underCanvas = resolve(*o.parent(), rect, m);
    } else {
        // The topmost object without a root canvas starts from the whole canvas, and false travels
        // back down through underCanvas.
        rect = canvasRectOf(o);
        m = glm::mat3(1.0f);
    }
    if (const UIRect* r = o.getComponent<UIRect>()) {
        // `rect` holds the parent's rect until this line. It must be replaced first, because
        // localMatrix takes the pivot from the widget's own rect.
        rect = r->rectIn(rect);
        m = m * r->localMatrix(rect);
    }
    return underCanvas;
}

} // namespace dw
