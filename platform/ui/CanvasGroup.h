#pragma once
// Settings for a whole subtree: its alpha multiplies every widget below, and
// it can make every button below unusable or let touches pass through.
#include "platform/core/Component.h"

namespace dw {

class GameObject;

class CanvasGroup : public Component {
    DW_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // What the groups on `o` and above it allow (enabled groups only).
    static bool allowsInteraction(const GameObject& o);
    static bool allowsTouches(const GameObject& o);
};

} // namespace dw
