/*
 * Gives the widgets under the shown canvases their rect, matrix and group state, each worked out
 * from the parent's on the way down. The forward walk serves visit and the backward one topmost;
 * both place objects with placeWithin and gather groups with applyGroups, so a touch is tested
 * against the layout that is drawn. For a single object, resolve climbs to the canvas first and
 * applies the same UIRect steps on the way back, without any group state.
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
    // A world that has no UI system yet is laid out at the reference size.
    const UISystem* ui = o.world().system<UISystem>();
    const Vec2 size = ui ? ui->canvasSize() : UISystem::referenceSize;
    return {0, 0, size.x, size.y};
}
} // namespace

namespace {
void applyGroups(const GameObject& o, UIGroupState& group) {
    for (const auto& c : o.components())
        if (auto* g = componentCast<CanvasGroup>(c.get()); g && !c->isDestroyed() && g->enabled()) {
            // Alphas multiply, so 0.5 inside 0.5 draws at 0.25. The two flags can only go from
            // true to false: a group cannot switch back on what one above it switched off.
            group.alpha *= g->alpha;
            group.interactable = group.interactable && g->interactable;
            group.blocksRaycasts = group.blocksRaycasts && g->blocksRaycasts;
        }
}

UIGroupState groupAbove(const GameObject& canvasObject) {
    UIGroupState group;
    // Starts at the parent because the walk applies the canvas object's own groups itself;
    // counting them here too would square their alpha. Going from the inside out gives the same
    // result as from the outside in.
    for (const GameObject* p = canvasObject.parent(); p; p = p->parent()) applyGroups(*p, group);
    return group;
}
} // namespace

void UITree::visit(const UISystem& ui, const std::function<void(const UIVisit&)>& fn) {
    const Rect full{0, 0, ui.canvasSize().x, ui.canvasSize().y};
    for (Canvas* c : ui.canvasesInOrder()) {
        const GameObject& o = c->gameObject();
        walk(o, full, glm::mat3(1.0f), groupAbove(o), true, full, fn);
    }
}

Graphic* UITree::topmost(const UISystem& ui, const std::function<bool(const UIVisit&)>& hits) {
    const Rect full{0, 0, ui.canvasSize().x, ui.canvasSize().y};
    const std::vector<Canvas*> canvases = ui.canvasesInOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const GameObject& o = (*it)->gameObject();
        if (Graphic* g = walkBack(o, full, glm::mat3(1.0f), groupAbove(o), true, full, hits)) return g;
    }
    return nullptr;
}

namespace {
// An object's rect and matrix within its parent's (a canvas's root takes the canvas's rect).
void placeWithin(const GameObject& o, const Rect& parentRect, const glm::mat3& parentM, bool isCanvasRoot,
                 const Rect& canvasRect, Rect& rect, glm::mat3& m) {
    // The caller must pass rect and m already holding the parent's values: an object without a
    // UIRect leaves both untouched and so fills its parent. A canvas root keeps the matrix it was
    // given, and a UIRect on its own object is not consulted.
    if (isCanvasRoot) {
        rect = canvasRect;
    } else if (const UIRect* r = o.getComponent<UIRect>()) {
        rect = r->rectIn(parentRect);
        // The widget's own scale and turn act first, about its pivot in layout space, and the
        // parents' follow. The rect itself stays unturned, so children are laid out against a
        // plain upright rect.
        m = parentM * r->localMatrix(rect);
    }
}
} // namespace

void UITree::walk(const GameObject& o, const Rect& parentRect, const glm::mat3& parentM, UIGroupState group,
                  bool isCanvasRoot, const Rect& canvasRect, const std::function<void(const UIVisit&)>& fn) {
    if (!o.activeSelf() || o.isDestroyed()) return;
    Rect rect = parentRect;
    glm::mat3 m = parentM;
    placeWithin(o, parentRect, parentM, isCanvasRoot, canvasRect, rect, m);
    // The group state is this call's own copy, so what is folded in here reaches the object's
    // widgets and its subtree but not its siblings.
    applyGroups(o, group);
    for (const auto& c : o.components())
        if (auto* g = componentCast<Graphic>(c.get()); g && !c->isDestroyed() && g->enabled())
            fn(UIVisit{*g, rect, m, group});
    for (const GameObject* ch : o.children()) walk(*ch, rect, m, group, false, canvasRect, fn);
}

// walk() backwards: children last to first before the object's own widgets,
// each object's widgets last to first. A subtree under a group that blocks no
// raycasts has nothing to hit and is skipped whole.
Graphic* UITree::walkBack(const GameObject& o, const Rect& parentRect, const glm::mat3& parentM, UIGroupState group,
                          bool isCanvasRoot, const Rect& canvasRect, const std::function<bool(const UIVisit&)>& hits) {
    if (!o.activeSelf() || o.isDestroyed()) return nullptr;
    applyGroups(o, group);
    if (!group.blocksRaycasts) return nullptr;
    // Most of what is walked is labels and hidden panels: a place is worked out
    // only for an object with something below it or a widget that takes touches.
    const auto& comps = o.components();
    const auto& children = o.children();
    bool takesTouches = false;
    for (const auto& c : comps)
        if (auto* g = componentCast<Graphic>(c.get()); g && !c->isDestroyed() && g->enabled() && g->raycastTarget)
            takesTouches = true;
    if (!takesTouches && children.empty()) return nullptr;
    Rect rect = parentRect;
    glm::mat3 m = parentM;
    placeWithin(o, parentRect, parentM, isCanvasRoot, canvasRect, rect, m);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* g = walkBack(**it, rect, m, group, false, canvasRect, hits)) return g;
    // An object placed only for the sake of its children ends here once none of them was hit.
    if (!takesTouches) return nullptr;
    for (auto it = comps.rbegin(); it != comps.rend(); ++it)
        if (auto* g = componentCast<Graphic>(it->get());
            g && !(*it)->isDestroyed() && g->enabled() && g->raycastTarget && hits(UIVisit{*g, rect, m, group}))
            return g;
    return nullptr;
}

// Hidden objects are not skipped here, so a widget can be measured before it is shown.
bool UITree::resolve(const GameObject& o, Rect& rect, glm::mat3& m) {
    // Only a root canvas ends the climb; a nested one is laid out like any other object, as in the
    // walk.
    if (const Canvas* c = o.getComponent<Canvas>(); c && c->isRoot()) {
        rect = canvasRectOf(o);
        m = glm::mat3(1.0f);
        return true;
    }
    bool underCanvas = false;
    if (o.parent()) {
        // The parent's rect and matrix come back in the same two variables, and the UIRect step
        // below narrows them to this object.
        underCanvas = resolve(*o.parent(), rect, m);
    } else {
        rect = canvasRectOf(o);
        m = glm::mat3(1.0f);
    }
    if (const UIRect* r = o.getComponent<UIRect>()) {
        // The rect has to be replaced first, since localMatrix finds the pivot on the widget's own
        // rect.
        rect = r->rectIn(rect);
        m = m * r->localMatrix(rect);
    }
    return underCanvas;
}

} // namespace dw
