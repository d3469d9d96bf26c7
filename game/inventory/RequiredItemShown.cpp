/*
 * Polls every hint's counter each frame to refresh its icon and count label, and plays the icons'
 * animations on request.
 */
#include "game/inventory/RequiredItemShown.h"

#include "game/shared/Keys.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Label.h"

#include <string>

namespace game {

void RequiredItemShown::update() {
    for (const Hint& h : hints) {
        const int held = h.counter->get();
        // With below = 3, holding 2 shows the icon and holding 3 hides it.
        if (dw::GameObject* g = h.icon.get()) g->setActive(held < h.below);
        if (dw::Label* l = h.held.get()) l->text = std::to_string(held);
    }
}

void RequiredItemShown::Animplay() {
    for (const Hint& h : hints)
        if (dw::GameObject* g = h.icon.get(); g && h.pulses)
            if (auto* anim = g->getComponent<dw::Animation>()) anim->play();
}

} // namespace game
