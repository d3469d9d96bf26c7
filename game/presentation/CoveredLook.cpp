#include "game/presentation/CoveredLook.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace game {

namespace {
void gatherWithSelf(dw::GameObject& o, std::vector<dw::GameObject*>& out) {
    out.push_back(&o);
    for (dw::GameObject* c : o.children()) gatherWithSelf(*c, out);
}

bool within(const dw::GameObject* o, const dw::GameObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}
} // namespace

void CoveredLook::takeFaces() {
    faces_.clear();
    std::vector<dw::GameObject*> under;
    gatherWithSelf(gameObject(), under);
    for (dw::GameObject* o : under)
        if (auto* img = o->getComponent<dw::Image>()) faces_.push_back({img, img->color});
}

void CoveredLook::lateUpdate() {
    const auto* r = gameObject().getComponent<dw::UIRect>();
    if (!r) return;
    const dw::Rect area = r->canvasRect();
    const dw::Graphic* top = dw::UI::system().hitTest(area.min() + area.size() * 0.5f);
    const bool covered = top && !within(&top->gameObject(), gameObject());
    if (covered == covered_) return;
    covered_ = covered;
    for (const Face& f : faces_)
        if (dw::Image* img = f.image.get()) img->color = covered ? DisabledLook::faded(f.normal) : f.normal;
}

} // namespace game
