/*
 * Turns presses into operations sent by name to target objects. A press marks the button held and
 * sends pointer-down; a release clears the mark, sends pointer-up and then, if it ended inside,
 * click. click() runs the same press and release after checking that a player could reach the
 * button.
 */
#include "platform/ui/Button.h"

#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"

namespace dw {

Button& Button::addClick(GameObject& target, std::string operation, OpArg arg) {
    onClick.push_back({&target, std::move(operation), std::move(arg)});
    return *this;
}
Button& Button::addPointerDown(GameObject& target, std::string operation, OpArg arg) {
    onPointerDown.push_back({&target, std::move(operation), std::move(arg)});
    return *this;
}
Button& Button::addPointerUp(GameObject& target, std::string operation, OpArg arg) {
    onPointerUp.push_back({&target, std::move(operation), std::move(arg)});
    return *this;
}

Graphic* Button::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().getComponent<Graphic>();
}

bool Button::isInteractable() const { return interactable && CanvasGroup::allowsInteraction(gameObject()); }

bool Button::takesTouches() const {
    // The graphic may sit on another object, so its own enabled state and canvas groups are
    // checked apart from the button's.
    Graphic* g = graphic();
    return isActiveAndEnabled() && g && g->raycastTarget && g->isActiveAndEnabled() &&
           CanvasGroup::allowsTouches(g->gameObject());
}

Color Button::tint() const {
    // Tested before held_, so a button disabled in mid-press shows the disabled colour at once.
    if (!isInteractable()) return disabledColor;
    return held_ ? pressedColor : normalColor;
}

bool Button::click() {
    if (!isActiveAndEnabled() || !isInteractable() || !takesTouches()) {
        log("button " + gameObject().name() + " cannot be pressed now (hidden, not interactable or not touchable)");
        return false;
    }
    press();
    // The press itself may have hidden or disabled the button: then the
    // finger lifts off something else and there is no click.
    release(isActiveAndEnabled() && isInteractable() && takesTouches());
    return true;
}

void Button::press() {
    held_ = true;
    dispatch(onPointerDown, "pointer-down");
}

void Button::release(bool inside) {
    // Cleared before the operations run, so they see the button as up. Pointer-up goes out even
    // when `inside` is false.
    held_ = false;
    dispatch(onPointerUp, "pointer-up");
    if (inside) dispatch(onClick, "click");
}

void Button::dispatch(const std::vector<UIAction>& actions, const char* what) {
    // A copy: an operation may rewire this very button.
    const std::vector<UIAction> list = actions;
    for (const UIAction& a : list) {
        // The target is looked up at its turn, so one that an earlier action destroyed is logged
        // and skipped.
        if (GameObject* t = a.target.get())
            t->sendOperation(a.operation, a.arg);
        else
            log("button " + gameObject().name() + ": the " + what + " target of " + a.operation + " is gone");
    }
}

} // namespace dw
