/*
 * Fills the inventory screen's labels with the chosen language's texts every frame. The index is
 * read and checked once. The item names then go through a local table, because each text fills two
 * lists, and the other labels are written one by one through putText, which takes a single label
 * or a whole list. Nothing is remembered between frames.
 */
#include "game/i18n/LocalizeInventory.h"

#include "game/i18n/InventoryTexts.h"
#include "game/i18n/LocalizedLabels.h"

namespace game {

void LocalizeInventory::update() {
    namespace T = InventoryTexts;
    const int lang = languageIndex();
    // Eight languages, 0 to 7. Leaving here means that an index such as -1 or 8 touches no label
    // at all.
    if (lang < 0 || lang > 7) return;

    // Holds addresses only, so building the table every frame copies no list. The pointers lead to
    // this component's own fields and are dropped when the call ends.
    struct ItemName {
        Labels* a;
        Labels* b;
        const Texts* texts;
    };
    // Each row ties both lists of an item to one text: twenty rows for forty lists. The fields
    // share one type, so a wrong pairing would still compile.
    const ItemName names[] = {{&wood, &woodx, &T::wood},
                              {&bush, &bushx, &T::bush},
                              {&leave, &leavex, &T::leave},
                              {&metal, &metalx, &T::metal},
                              {&barrel, &barrelx, &T::barrel},
                              {&cloth, &clothx, &T::cloth},
                              {&oilcan, &oilcanx, &T::oilcan},
                              {&create, &createx, &T::create},
                              {&foodcan, &foodcanx, &T::foodcan},
                              {&waterbottle, &waterbottlex, &T::waterbottle},
                              {&toolkit, &toolkitx, &T::toolkit},
                              {&woodenplank, &woodenplankx, &T::woodenplank},
                              {&rope, &ropex, &T::rope},
                              {&spear, &spearx, &T::spear},
                              {&hammer, &hammerx, &T::hammer},
                              {&torch, &torchx, &T::torch},
                              {&nails, &nailsx, &T::nails},
                              {&raftpiece, &raftpiecex, &T::raftpiece},
                              {&woodenwall, &woodenwallx, &T::woodenwall},
                              {&fishingspear, &fishingspearx, &T::fishingspear}};
    for (const ItemName& n : names) {
        putText(*n.a, *n.texts, lang);
        putText(*n.b, *n.texts, lang);
    }

    putText(inventoryname, T::inventoryname, lang);
    putText(craftbtn, T::craftbtn, lang);
    putText(convertbtn, T::convertbtn, lang);
    putText(usebtn, T::usebtn, lang);
    putText(purchasenow, T::purchasenow, lang);
    putText(doyouwant, T::doyouwant, lang);
    putText(notenoughresources, T::notenoughresources, lang);
    putText(novideoaviable, T::novideoaviable, lang);
    putText(unlocktorch, T::unlocktorch, lang);

    // Two sets of four headings, each with its own rows: rewording collectitemmain does not change
    // collectitem.
    putText(collectitemmain, T::collectitemmain, lang);
    putText(convetitemmain, T::convetitemmain, lang);
    putText(useitemmain, T::useitemmain, lang);
    putText(craftableitemmain, T::craftableitemmain, lang);
    putText(collectitem, T::collectitem, lang);
    putText(convetitem, T::convetitem, lang);
    putText(useitem, T::useitem, lang);
    putText(craftableitem, T::craftableitem, lang);

    putText(Detailitems, T::Detailitems, lang);
    putText(RequiredItems, T::RequiredItems, lang);
    // The item lines are single labels outside the table above, so a new item needs a row there
    // for its name and a call here for its line.
    putText(Dwood, T::Dwood, lang);
    putText(Dbarrel, T::Dbarrel, lang);
    putText(Dcrate, T::Dcrate, lang);
    putText(Dbush, T::Dbush, lang);
    putText(Dmetal, T::Dmetal, lang);
    putText(Dleaf, T::Dleaf, lang);
    putText(Doilcan, T::Doilcan, lang);
    putText(Dcloth, T::Dcloth, lang);
    putText(Dfoodcan, T::Dfoodcan, lang);
    putText(Dtoolkit, T::Dtoolkit, lang);
    putText(Dwaterbottle, T::Dwaterbottle, lang);
    putText(Drope, T::Drope, lang);
    putText(Dhammer, T::Dhammer, lang);
    putText(Dtorch, T::Dtorch, lang);
    putText(Dspear, T::Dspear, lang);
    putText(Dwoodenplank, T::Dwoodenplank, lang);
    putText(Dnails, T::Dnails, lang);
    putText(Draftpiece, T::Draftpiece, lang);
    putText(Dwoodenwall, T::Dwoodenwall, lang);
    putText(Dfishingspear, T::Dfishingspear, lang);
}

} // namespace game
