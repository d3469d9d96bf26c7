#include "game/inventory/RequiredItemShown.h"

#include "game/shared/Keys.h"
#include "platform/anim/Animation.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"

#include <string>

namespace game {

namespace {

void showWhile(const dw::Ref<dw::GameObject>& icon, bool on) {
    if (dw::GameObject* g = icon.get()) g->setActive(on);
}

int held(const Key<int>& key) { return key.get(); }

void pulse(const dw::Ref<dw::GameObject>& icon) {
    if (dw::GameObject* g = icon.get())
        if (auto* anim = g->getComponent<dw::Animation>()) anim->play();
}

} // namespace

void RequiredItemShown::update() {
    showWhile(woodplankitem, held(keys::wood) <= 0);
    showWhile(ropeitem, held(keys::grass) <= 0);
    showWhile(metalitem, held(keys::metal) <= 0);

    showWhile(woodplankitemspear, held(keys::wood) < 5);
    showWhile(ropeitemspear, held(keys::grass) < 5);
    showWhile(metalitemspear, held(keys::metal) < 5);

    showWhile(Ropefishingitem, held(keys::grass) <= 0);
    showWhile(Metafishinglitem, held(keys::metal) < 2);

    showWhile(woodplankitemtorch, held(keys::wood) < 2);
    showWhile(oilitem, held(keys::oil) < 2);
    showWhile(clothitem, held(keys::cloth) < 2);

    showWhile(bushitem, held(keys::bush) <= 0);
    showWhile(leafitem, held(keys::leaves) <= 0);

    showWhile(Barrelitem, held(keys::barrels) <= 0);
    showWhile(Crateitem, held(keys::crates) <= 0);
    showWhile(Wooditem, held(keys::plank) <= 0);

    showWhile(metalfornail, held(keys::metal) <= 0);
    showWhile(metalforwoodenwall, held(keys::metal) <= 0);

    showWhile(plankforwoodenwall, held(keys::plank) <= 0);
    showWhile(crateforwoodenwall, held(keys::crates) <= 0);
    showWhile(barrelforwoodenwall, held(keys::barrels) <= 0);

    showWhile(raftBarrelitem, held(keys::barrels) <= 0);
    showWhile(raftCrateitem, held(keys::crates) <= 0);
    showWhile(raftWooditem, held(keys::plank) <= 0);

    if (dw::Label* l = fishingRopeText.get()) l->text = std::to_string(held(keys::grass));
    if (dw::Label* l = fishingMetalText.get()) l->text = std::to_string(held(keys::metal));
}

void RequiredItemShown::Animplay() {
    for (const auto* icon :
         {&Barrelitem, &Crateitem, &Wooditem, &woodplankitem, &woodplankitemspear, &woodplankitemtorch, &ropeitem,
          &ropeitemspear, &oilitem, &metalitem, &metalitemspear, &clothitem, &bushitem, &leafitem})
        pulse(*icon);
}

} // namespace game
