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

void DisabledLook::takeFaces() {
    faces_.clear();
    if (!button) return;
    std::vector<dw::GameObject*> under;
    gatherBelow(button->gameObject(), under);
    for (dw::GameObject* o : under)
        if (auto* img = o->getComponent<dw::Image>()) faces_.push_back({img, img->color});
}

void DisabledLook::lateUpdate() {
    dw::Button* b = button.get();
    if (!b) return;
    const bool usable = b->isInteractable();
    for (const Face& f : faces_)
        if (dw::Image* img = f.image.get()) img->color = usable ? f.normal : faded(f.normal);
}

} // namespace game
