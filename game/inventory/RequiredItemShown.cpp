/*
 * Polls the stored counters on every update and switches each hint icon on while its counter is
 * below the amount written beside it; two labels get the raw counts as text. Nothing is cached, so
 * a counter changed by a craft or purchase is reflected at the next update. Animplay() is
 * independent of that: it starts the animation on a fixed list of icons without looking at the
 * counters.
 */
#include "game/inventory/RequiredItemShown.h"

#include "platform/anim/Animation.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"

#include <string>

namespace game {

namespace {

void showWhile(const dw::Ref<dw::GameObject>& icon, bool on) {
    if (dw::GameObject* g = icon.get()) g->setActive(on);
}

int held(const char* key) { return dw::Prefs::getInt(key); }

void pulse(const dw::Ref<dw::GameObject>& icon) {
    if (dw::GameObject* g = icon.get())
        if (auto* anim = g->getComponent<dw::Animation>()) anim->play();
}

} // namespace

void RequiredItemShown::update() {
    // The keys do not follow the icon names: woodplankitem reads `wood` and ropeitem reads
    // `grass`, while Wooditem further down reads `plank`.
    showWhile(woodplankitem, held("wood") <= 0);
    showWhile(ropeitem, held("grass") <= 0);
    showWhile(metalitem, held("metal") <= 0);

    // These amounts are literals, not read from the recipe table, so a changed recipe needs a
    // change here too. With 4 held the icon shows; with 5 it hides.
    showWhile(woodplankitemspear, held("wood") < 5);
    showWhile(ropeitemspear, held("grass") < 5);
    showWhile(metalitemspear, held("metal") < 5);

    showWhile(Ropefishingitem, held("grass") <= 0);
    showWhile(Metafishinglitem, held("metal") < 2);

    showWhile(woodplankitemtorch, held("wood") < 2);
    showWhile(oilitem, held("oil") < 2);
    showWhile(clothitem, held("cloth") < 2);

    showWhile(bushitem, held("bush") <= 0);
    showWhile(leafitem, held("leaves") <= 0);

    showWhile(Barrelitem, held("barrels") <= 0);
    showWhile(Crateitem, held("crates") <= 0);
    showWhile(Wooditem, held("plank") <= 0);

    showWhile(metalfornail, held("metal") <= 0);
    showWhile(metalforwoodenwall, held("metal") <= 0);

    showWhile(plankforwoodenwall, held("plank") <= 0);
    showWhile(crateforwoodenwall, held("crates") <= 0);
    showWhile(barrelforwoodenwall, held("barrels") <= 0);

    showWhile(raftBarrelitem, held("barrels") <= 0);
    showWhile(raftCrateitem, held("crates") <= 0);
    showWhile(raftWooditem, held("plank") <= 0);

    if (dw::Label* l = fishingRopeText.get()) l->text = std::to_string(held("grass"));
    if (dw::Label* l = fishingMetalText.get()) l->text = std::to_string(held("metal"));
}

void RequiredItemShown::Animplay() {
    for (const auto* icon :
         {&Barrelitem, &Crateitem, &Wooditem, &woodplankitem, &woodplankitemspear, &woodplankitemtorch, &ropeitem,
          &ropeitemspear, &oilitem, &metalitem, &metalitemspear, &clothitem, &bushitem, &leafitem})
        pulse(*icon);
}

} // namespace game
