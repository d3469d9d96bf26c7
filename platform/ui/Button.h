#pragma once
// A pressable widget. It takes touches through its graphic (the Image on its
// object unless told otherwise) and answers through three lists of actions,
// each an operation sent by name to a target object: pointer-down when pressed,
// pointer-up when released, click when released over the button it was
// pressed on. Nothing happens while its object is hidden, while it (or a
// CanvasGroup above it) is not interactable, or while its graphic ignores touches.
// A button that is not interactable shows its disabled colour.
#include "platform/core/GameObject.h"
#include "platform/core/Operations.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

#include <string>
#include <vector>

namespace dw {

struct UIAction {
    Ref<GameObject> target;
    std::string operation;
    OpArg arg;
};

class Button : public Component {
    DW_COMPONENT(Button)
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic; // null: the first graphic on this object
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<UIAction> onClick, onPointerDown, onPointerUp;

    Button& addClick(GameObject& target, std::string operation, OpArg arg = {});
    Button& addPointerDown(GameObject& target, std::string operation, OpArg arg = {});
    Button& addPointerUp(GameObject& target, std::string operation, OpArg arg = {});

    // Presses and releases the button as a player would (code and the scenario
    // runner); false, with a log line, when the player could not have.
    bool click();

    Graphic* graphic() const;
    bool isInteractable() const; // its own flag and every CanvasGroup above it
    bool takesTouches() const;   // shown, with a graphic that takes touches
    bool held() const { return held_; }
    Color tint() const; // what the graphic's colour is multiplied by now

private:
    friend class UISystem;
    void press();
    void release(bool inside);
    void dispatch(const std::vector<UIAction>& actions, const char* what);

    bool held_ = false;
};

} // namespace dw
