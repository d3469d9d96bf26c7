#pragma once
// Walks the widgets of the shown canvases in draw order: canvases by sort
// order, then each tree depth first, parents before children, earlier
// siblings before later ones (so later ones are drawn on top). Hidden objects
// and their subtrees are skipped. Drawing, hit tests and layout queries share
// this walk so they always agree on where a widget is.
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

#include <functional>
#include <vector>

namespace dw {

class Canvas;
class GameObject;
class UISystem;

struct UIGroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

struct UIVisit {
    Graphic& graphic;
    const Rect& rect;          // in the widget's layout space
    const glm::mat3& toCanvas; // layout space to canvas pixels
    const UIGroupState& group;
};

class UITree {
public:
    static void visit(const UISystem& ui, const std::function<void(const UIVisit&)>& fn);
    // The same walk backwards, topmost widget first, over the widgets that take
    // touches (raycast targets under groups that block raycasts): the first for
    // which `hits` holds, or null. Stops there, so a touch on a widget drawn
    // late costs no walk of what lies under it.
    static Graphic* topmost(const UISystem& ui, const std::function<bool(const UIVisit&)>& hits);
    // The rect and transform of `o` as the walk would find them. False when `o`
    // is under no canvas (it then lays out against the whole canvas).
    static bool resolve(const GameObject& o, Rect& rect, glm::mat3& toCanvas);

private:
    static void walk(const GameObject& o, const Rect& parentRect, const glm::mat3& parentM, UIGroupState group,
                     bool isCanvasRoot, const Rect& canvasRect, const std::function<void(const UIVisit&)>& fn);
    static Graphic* walkBack(const GameObject& o, const Rect& parentRect, const glm::mat3& parentM,
                             UIGroupState group, bool isCanvasRoot, const Rect& canvasRect,
                             const std::function<bool(const UIVisit&)>& hits);
};

} // namespace dw
