/*
 * Gathers a control's images with their colours, then recolours them from that record.
 * DisabledLook applies this every frame from its button's state; takeFaces() has to run while the
 * images have their normal colours, since those are what show() restores.
 */
#include "game/presentation/DisabledLook.h"

#include "platform/core/GameObject.h"

namespace game {

namespace {
void gatherBelow(dw::GameObject& o, std::vector<dw::GameObject*>& out) {
    for (dw::GameObject* c : o.children()) {
        out.push_back(c);
        gatherBelow(*c, out);
    }
}
} // namespace

void FadingFaces::take(dw::GameObject& root, bool withRoot) {
    faces_.clear();
    std::vector<dw::GameObject*> under;
    if (withRoot) under.push_back(&root);
    gatherBelow(root, under);
    for (dw::GameObject* o : under)
        if (auto* img = o->getComponent<dw::Image>()) faces_.push_back({img, img->color});
}

void FadingFaces::show(bool faded) const {
    // Starting from the stored colour keeps repeated fading from compounding: alpha 1 stays at
    // 0.55.
    for (const Face& f : faces_)
        if (dw::Image* img = f.image.get()) img->color = faded ? DisabledLook::faded(f.normal) : f.normal;
}

void DisabledLook::takeFaces() {
    if (button)
        faces_.take(button->gameObject(), false);
    else
        faces_.clear();
}

void DisabledLook::lateUpdate() {
    dw::Button* b = button.get();
    if (!b) return;
    faces_.show(!b->isInteractable());
}

} // namespace game
