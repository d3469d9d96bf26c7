#pragma once
// The inventory screen's localizer: every frame it writes the chosen
// language's texts into the screen's labels (a list field gets the same text
// in each of its labels). A language index outside 0..7 leaves them as they are.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

#include <string_view>
#include <vector>

namespace game {

class LocalizeInventory : public dw::Component {
    DW_COMPONENT(LocalizeInventory)
public:
    using Labels = std::vector<dw::Ref<dw::Label>>;

    // Item names: each item has two lists that always read the same.
    Labels wood, woodx, bush, bushx, leave, leavex, metal, metalx, barrel, barrelx, cloth, clothx, oilcan, oilcanx,
        create, createx, foodcan, foodcanx, waterbottle, waterbottlex, toolkit, toolkitx, woodenplank, woodenplankx,
        rope, ropex, spear, spearx, hammer, hammerx, torch, torchx;
    // The screen's own items beyond those.
    Labels nails, nailsx, raftpiece, raftpiecex, woodenwall, woodenwallx, fishingspear, fishingspearx;

    // Buttons, title and notices.
    dw::Ref<dw::Label> inventoryname;
    Labels craftbtn, convertbtn, usebtn, purchasenow, doyouwant, notenoughresources, novideoaviable, unlocktorch;

    // Tab headings.
    dw::Ref<dw::Label> collectitemmain, convetitemmain, useitemmain, craftableitemmain;
    dw::Ref<dw::Label> collectitem, convetitem, useitem, craftableitem;

    // The cover panes and one line per item.
    dw::Ref<dw::Label> Detailitems, RequiredItems;
    dw::Ref<dw::Label> Dwood, Dbarrel, Dcrate, Dbush, Dmetal, Dleaf, Doilcan, Dcloth, Dfoodcan, Dtoolkit, Dwaterbottle,
        Drope, Dhammer, Dtorch, Dspear, Dwoodenplank;
    dw::Ref<dw::Label> Dnails, Draftpiece, Dwoodenwall, Dfishingspear;

    // An item's labels by the ids of its texts' rows (an inventory item's id
    // and description): the two name lists, or null for an unknown id.
    struct NameLabels {
        Labels* grid;
        Labels* page;
    };
    NameLabels names(std::string_view id);
    dw::Ref<dw::Label>* details(std::string_view description);

    void update() override;
};

} // namespace game
