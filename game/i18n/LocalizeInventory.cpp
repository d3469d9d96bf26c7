/*
 * Fills the inventory screen with the help of two tables that tie an item's text ids to label
 * fields and rows of texts. The tables hold member pointers, so one constant table serves every
 * instance, and a field is reached by applying the pointer to this. update resolves the
 * catalogue's ids once, then writes names and details on each pass, followed by the screen's own
 * buttons, notices and headings. names and details search the same tables to hand out the fields
 * by id.
 */
#include "game/i18n/LocalizeInventory.h"

#include "game/i18n/InventoryTexts.h"
#include "game/i18n/LocalizedLabels.h"
#include "game/shared/InventoryCatalogue.h"

#include <array>
#include <cstddef>
#include <utility>

namespace game {

namespace {

namespace T = InventoryTexts;
using L = LocalizeInventory;

// The texts' rows of the items' names and details, by the ids the inventory's
// catalogue gives them, with the labels they go into.
struct NameRow {
    std::string_view id;
    L::Labels L::*grid;
    L::Labels L::*page;
    const Texts* texts;
};
// Rows are found by id, so their order is free, but an id has to be spelled as the catalogue
// spells it: an item whose id has no row gets no name written.
constexpr NameRow nameRows[] = {
    {"wood", &L::wood, &L::woodx, &T::wood},
    {"bush", &L::bush, &L::bushx, &T::bush},
    {"leave", &L::leave, &L::leavex, &T::leave},
    {"metal", &L::metal, &L::metalx, &T::metal},
    {"barrel", &L::barrel, &L::barrelx, &T::barrel},
    {"cloth", &L::cloth, &L::clothx, &T::cloth},
    {"oilcan", &L::oilcan, &L::oilcanx, &T::oilcan},
    {"create", &L::create, &L::createx, &T::create},
    {"foodcan", &L::foodcan, &L::foodcanx, &T::foodcan},
    {"waterbottle", &L::waterbottle, &L::waterbottlex, &T::waterbottle},
    {"toolkit", &L::toolkit, &L::toolkitx, &T::toolkit},
    {"woodenplank", &L::woodenplank, &L::woodenplankx, &T::woodenplank},
    {"rope", &L::rope, &L::ropex, &T::rope},
    {"spear", &L::spear, &L::spearx, &T::spear},
    {"hammer", &L::hammer, &L::hammerx, &T::hammer},
    {"torch", &L::torch, &L::torchx, &T::torch},
    {"nails", &L::nails, &L::nailsx, &T::nails},
    {"raftpiece", &L::raftpiece, &L::raftpiecex, &T::raftpiece},
    {"woodenwall", &L::woodenwall, &L::woodenwallx, &T::woodenwall},
    {"fishingspear", &L::fishingspear, &L::fishingspearx, &T::fishingspear},
};

// Like NameRow, but a details text goes into a single label instead of two lists.
struct DetailsRow {
    std::string_view id;
    dw::Ref<dw::Label> L::*label;
    const Texts* texts;
};
constexpr DetailsRow detailsRows[] = {
    {"Dwood", &L::Dwood, &T::Dwood},
    {"Dbarrel", &L::Dbarrel, &T::Dbarrel},
    {"Dcrate", &L::Dcrate, &T::Dcrate},
    {"Dbush", &L::Dbush, &T::Dbush},
    {"Dmetal", &L::Dmetal, &T::Dmetal},
    {"Dleaf", &L::Dleaf, &T::Dleaf},
    {"Doilcan", &L::Doilcan, &T::Doilcan},
    {"Dcloth", &L::Dcloth, &T::Dcloth},
    {"Dfoodcan", &L::Dfoodcan, &T::Dfoodcan},
    {"Dtoolkit", &L::Dtoolkit, &T::Dtoolkit},
    {"Dwaterbottle", &L::Dwaterbottle, &T::Dwaterbottle},
    {"Drope", &L::Drope, &T::Drope},
    {"Dhammer", &L::Dhammer, &T::Dhammer},
    {"Dtorch", &L::Dtorch, &T::Dtorch},
    {"Dspear", &L::Dspear, &T::Dspear},
    {"Dwoodenplank", &L::Dwoodenplank, &T::Dwoodenplank},
    {"Dnails", &L::Dnails, &T::Dnails},
    {"Draftpiece", &L::Draftpiece, &T::Draftpiece},
    {"Dwoodenwall", &L::Dwoodenwall, &T::Dwoodenwall},
    {"Dfishingspear", &L::Dfishingspear, &T::Dfishingspear},
};

// The result points into the constant table, so it stays valid and can be kept, as update does.
// Null means that no row has this id.
const NameRow* nameRow(std::string_view id) {
    for (const auto& r : nameRows)
        if (r.id == id) return &r;
    return nullptr;
}
const DetailsRow* detailsRow(std::string_view id) {
    for (const auto& r : detailsRows)
        if (r.id == id) return &r;
    return nullptr;
}

} // namespace

// Gives both lists or neither. names("rope") returns the addresses of rope and ropex in this
// object, so the pointers must not outlive it.
LocalizeInventory::NameLabels LocalizeInventory::names(std::string_view id) {
    const NameRow* r = nameRow(id);
    if (!r) return {nullptr, nullptr};
    return {&(this->*r->grid), &(this->*r->page)};
}

// Returns the address of the field: null means an unknown id, while a known id gives a pointer
// even if the reference in the field is empty.
dw::Ref<dw::Label>* LocalizeInventory::details(std::string_view description) {
    const DetailsRow* r = detailsRow(description);
    return r ? &(this->*r->label) : nullptr;
}

void LocalizeInventory::update() {
    const int lang = languageIndex();
    if (lang < 0 || lang > 7) return;

    // The catalogue's items never change: their rows are found once.
    static const auto rows = [] {
        // One pair per catalogue item, name row first and details row second; either is null when
        // its id has no row. All instances share the result, which works because it holds rows and
        // no labels.
        std::array<std::pair<const NameRow*, const DetailsRow*>, catalogue::items.size()> r{};
        for (std::size_t i = 0; i < r.size(); ++i)
            r[i] = {nameRow(catalogue::items[i].id), detailsRow(catalogue::items[i].description)};
        return r;
    }();
    for (const auto& [n, d] : rows) {
        if (n) {
            putText(this->*n->grid, *n->texts, lang);
            putText(this->*n->page, *n->texts, lang);
        }
        if (d) putText(this->*d->label, *d->texts, lang);
    }

    // These texts belong to the screen and not to an item, so they are written field by field and
    // not through the tables.
    putText(inventoryname, T::inventoryname, lang);
    putText(craftbtn, T::craftbtn, lang);
    putText(convertbtn, T::convertbtn, lang);
    putText(usebtn, T::usebtn, lang);
    putText(purchasenow, T::purchasenow, lang);
    putText(doyouwant, T::doyouwant, lang);
    putText(notenoughresources, T::notenoughresources, lang);
    putText(novideoaviable, T::novideoaviable, lang);
    putText(unlocktorch, T::unlocktorch, lang);

    // The four headings exist twice, with and without main, and each reads a row of its own, so
    // the wording of the two can differ.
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
}

} // namespace game
