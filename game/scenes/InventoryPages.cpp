// The items of the inventory's four tabs. Each item has a button in its tab's
// grid (icon, name, count) and a page that shows while it is the selected
// item: a frame around its button, its details, and for what is converted or
// crafted, one line per input (held/needed, with the missing-item hint) and
// the buttons that make, buy or use it.
#include "game/i18n/LocalizeInventory.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryPressed.h"
#include "game/inventory/InventoryScreen.h"
#include "game/inventory/MenuInventory.h"
#include "game/inventory/RequiredItemShown.h"
#include "game/presentation/Icons.h"
#include "game/scenes/VitalsSceneBuilders.h"
#include "game/shared/InventoryCatalogue.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

namespace game {

using namespace ui;

namespace {

using Labels = LocalizeInventory::Labels;

void addTo(Labels* list, dw::Label& label) {
    if (list) list->push_back(&label);
}

struct TabPage {
    const char* heading;
    // The heading's reference in LocalizeInventory, so that its text can be translated.
    dw::Ref<dw::Label> LocalizeInventory::*title;
};

constexpr TabPage pages[] = {
    {"Collectable items", &LocalizeInventory::collectitemmain},
    {"Useable items", &LocalizeInventory::useitemmain},
    {"Convertible items", &LocalizeInventory::convetitemmain},
    {"Craftable items", &LocalizeInventory::craftableitemmain},
};

// Where the n-th button of a tab's grid sits: three to a row.
dw::Vec2 gridSpot(int n) { return {290.0f + float(n % 3) * 160.0f, 150.0f + float(n / 3) * 170.0f}; }
// The grid steps by 160 and 170, so these sizes leave a gap of 12 both ways. The selection frame
// reaches 5 into it on each side and stays clear of the neighbouring buttons.
constexpr float cellW = 148, cellH = 158;

dw::Button& itemButton(VitalsParts& v, dw::GameObject* page, const InventoryItem& item, int index, int n) {
    const dw::Vec2 at = gridSpot(n);
    dw::Button& b = flatButton(std::string(item.id) + "Item", *page, rect(at.x, at.y, cellW, cellH), slate);
    dw::GameObject* o = &b.gameObject();
    // The slot keeps the pictures a slot can show, and shows its own.
    auto& slot = o->addComponent<Inventory>();
    slot.barrel = Icons::get("barrel");
    slot.wood = Icons::get("wood");
    slot.stone = Icons::get("metal");
    slot.grass = Icons::get("bush");
    slot.rope = Icons::get("rope");
    slot.img = &icon("icon", *o, rect(26, 12, 96, 96), std::string(item.icon));
    slot.image.resize(1);
    dw::Label& name =
        label("name", *o, rect(6, 112, cellW - 12, 40), std::string(item.english), textStyle(22, false, cream));
    addTo(v.texts->names(item.id).grid, name);
    if (item.counter) {
        dw::Label& count = label(std::string(item.countLabel), *o, rect(cellW - 64, 4, 58, 32), "0",
                                 textStyle(26, dw::Label::HAlign::Right, sand));
        count.bold = true;
        v.inventory->showCount(count, *item.counter);
    }
    b.addClick(*v.logic, "pressget", index);
    b.addClick(*v.logic, "itemtoselect", int(item.tab));
    return b;
}

dw::GameObject& hintIcon(dw::GameObject* parent, const Requirement& row, float y) {
    dw::GameObject& h =
        aroundMiddle(panel(std::string(row.hint), *parent, rect(1196, y + 4, 40, 40), warn, false).gameObject());
    label("mark", h, rect(0, 0, 40, 40), "!", textStyle(30, false, cream)).bold = true;
    auto& anim = h.addComponent<dw::Animation>();
    anim.addClip(pulseClip());
    anim.playAutomatically = false;
    anim.unscaledTime = true;
    return h;
}

void requirementRows(VitalsParts& v, dw::GameObject* page, std::span<const InventoryItem> all,
                     const InventoryItem& item) {
    float y = 392;
    for (const Requirement& row : item.requirements) {
        if (!row.counter) continue;
        // An input looks like the item that counts it.
        const InventoryItem* input = catalogue::countedBy(all, *row.counter);
        const std::string english = input ? std::string(input->english) : std::string(row.counter->name);
        if (input) icon("icon", *page, rect(800, y, 48, 48), std::string(input->icon));
        dw::Label& name =
            label("name", *page, rect(860, y, 200, 48), english, textStyle(24, dw::Label::HAlign::Left, cream));
        if (input) addTo(v.texts->names(input->id).page, name);
        dw::Label& need = label(std::string(row.label), *page, rect(1060, y, row.heldOnly ? 80 : 124, 48), "0",
                                textStyle(28, dw::Label::HAlign::Right, cream));
        need.bold = true;
        const int needed = item.needed(row);
        if (row.heldOnly)
            label("needed", *page, rect(1140, y, 44, 48), "/" + std::to_string(needed),
                  textStyle(28, dw::Label::HAlign::Left, cream))
                .bold = true;
        else if (item.recipe)
            v.inventory->showNeed(need, *item.recipe, *row.counter);
        dw::GameObject& hint = hintIcon(page, row, y);
        v.hints->hints.push_back({.icon = &hint,
                                  .counter = row.counter,
                                  .below = needed,
                                  .pulses = item.hintsPulse,
                                  .held = row.heldOnly ? dw::Ref<dw::Label>(&need) : dw::Ref<dw::Label>()});
        y += 60;
    }
}

void caption(dw::Button& b, Labels& list) { list.push_back(b.gameObject().child("text")->getComponent<dw::Label>()); }

// Over the craft button: the clear cover of an owned tool and the lock of a
// tool the quest ladder has not opened yet.
void craftCovers(VitalsParts& v, dw::GameObject* page, const InventoryItem& item) {
    if (!item.ownedOperation.empty()) {
        dw::Button& owned =
            button(std::string(item.id) + "crafted", *page, rect(1050, 634, 196, 56), nullptr, dw::Color(0, 0, 0, 0));
        owned.addClick(*v.logic, std::string(item.ownedOperation));
        owned.gameObject().setActive(false);
        v.inventory->adoptButton(owned);
    }
    if (item.locked) {
        // The quest ladder keeps the torch locked until the third level.
        dw::GameObject& lock =
            panel("unlocktorch", *page, rect(1050, 634, 196, 56), dw::Color(0, 0, 0, 0.8f)).gameObject();
        v.texts->unlocktorch.push_back(
            &label("text", lock, rect(4, 2, 188, 52), "Unlock At Level 3", textStyle(20, false, cream)));
        lock.setActive(false);
    }
}

void buyButton(VitalsParts& v, dw::GameObject* page, const InventoryItem& item) {
    dw::Label& ask = label("doyouwant", *page, rect(800, 250, 332, 48), "Do you want to purchase this item in",
                           textStyle(19, dw::Label::HAlign::Left, dim));
    v.texts->doyouwant.push_back(&ask);
    label("price", *page, rect(1134, 250, 60, 48), std::to_string(item.purchase->price),
          textStyle(28, dw::Label::HAlign::Right, sand))
        .bold = true;
    icon("shell", *page, rect(1198, 254, 40, 40), "shell");
    dw::Button& buy =
        flatButton(std::string(item.buyButton), *page, rect(1040, 302, 206, 52), ui::sea, "Purchase now", 24);
    caption(buy, v.texts->purchasenow);
    buy.addClick(*v.logic, std::string(item.purchase->operation));
    v.inventory->adoptButton(buy);
}

void actionButtons(VitalsParts& v, dw::GameObject* page, const InventoryItem& item) {
    if (item.action == ItemAction::none) return;
    LocalizeInventory& texts = *v.texts;

    if (item.action == ItemAction::use) {
        // Useables have no requirements: the button sits with the details, left of the watch-video button.
        dw::Button& use = flatButton(std::string(item.actionButton), *page, rect(800, 276, 200, 64), sand, "Use", 30);
        caption(use, texts.usebtn);
        use.addClick(*v.logic, std::string(item.operation()));
        return;
    }

    const bool craft = item.action == ItemAction::craft;
    dw::Button& make = flatButton(std::string(item.actionButton), *page, rect(1050, 634, 196, 56), sand,
                                  craft ? "Craft" : "Convert", 28);
    caption(make, craft ? texts.craftbtn : texts.convertbtn);
    make.addClick(*v.logic, std::string(item.operation()));
    v.inventory->adoptButton(make);
    craftCovers(v, page, item);

    if (!item.takeButton.empty()) {
        // Over the craft button, clear of the banner along the bottom of the screen.
        dw::Button& use = flatButton(std::string(item.takeButton), *page, rect(1050, 566, 196, 56), ui::sea, "Use", 28);
        caption(use, texts.usebtn);
        use.addClick(*v.logic, std::string(item.takeOperation));
        use.interactable = false;
        v.inventory->adoptButton(use);
    }

    if (item.purchase && !item.buyButton.empty()) buyButton(v, page, item);
}

// What shows while the item is selected.
dw::GameObject& itemPage(VitalsParts& v, dw::GameObject* page, std::span<const InventoryItem> all,
                         const InventoryItem& item, int n) {
    dw::GameObject& p = group(std::string(item.id) + "Pressed", *page);
    const dw::Vec2 at = gridSpot(n);
    outline("frame", p, rect(at.x - 5, at.y - 5, cellW + 10, cellH + 10), 5, sand);

    icon("icon", p, rect(800, 118, 110, 110), std::string(item.icon));
    dw::Label& name = label("name", p, rect(925, 112, 320, 48), std::string(item.english),
                            textStyle(32, dw::Label::HAlign::Left, cream));
    name.bold = true;
    addTo(v.texts->names(item.id).page, name);
    dw::Label& line = label(std::string(item.description), p, rect(925, 162, 320, 84),
                            std::string(item.englishDescription), textStyle(22, dw::Label::HAlign::Left, dim));
    line.wrap = true;
    if (dw::Ref<dw::Label>* details = v.texts->details(item.description)) *details = &line;

    requirementRows(v, &p, all, item);
    actionButtons(v, &p, item);
    return p;
}

} // namespace

void buildInventoryPages(VitalsParts& v, dw::GameObject& screenPanel, std::span<const InventoryItem> all) {
    std::vector<dw::GameObject*> pressedPages(all.size(), nullptr);
    const int first = int(v.pressed->pressed.size()); // a button selects its page by its place in that list
    for (int tab = 0; tab < 4; ++tab) {
        dw::GameObject& page = group(std::string(tabRow(InventoryTab(tab)).page), screenPanel);
        v.texts->*pages[tab].title =
            &label("heading", page, rect(280, 96, 490, 44), pages[tab].heading, textStyle(28, false, cream));
        (v.texts->*pages[tab].title)->bold = true;
        v.screen->pages.push_back(&page);
        int n = 0;
        for (size_t i = 0; i < all.size(); ++i)
            if (int(all[i].tab) == tab) itemButton(v, &page, all[i], first + int(i), n++);
        // The pages after the buttons, so a selected item's frame draws over its button.
        n = 0;
        for (size_t i = 0; i < all.size(); ++i)
            if (int(all[i].tab) == tab) pressedPages[i] = &itemPage(v, &page, all, all[i], n++);
        page.setActive(tab == 0);
    }
    for (dw::GameObject* p : pressedPages) {
        v.pressed->pressed.push_back(p);
        p->setActive(false);
    }
}

} // namespace game
