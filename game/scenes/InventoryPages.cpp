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
#include "game/shared/Recipes.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

namespace game {

using namespace ui;

namespace {

using Labels = LocalizeInventory::Labels;
using LabelRef = dw::Ref<dw::Label>;
using ButtonRef = dw::Ref<dw::Button>;
using ObjectRef = dw::Ref<dw::GameObject>;

// What an input of a recipe is called and looks like.
struct Input {
    const char* icon;
    Labels LocalizeInventory::*name;
    const char* english;
};
constexpr Input woodIn{"wood", &LocalizeInventory::woodenplankx, "woodenplank"};
constexpr Input ropeIn{"rope", &LocalizeInventory::ropex, "rope"};
constexpr Input metalIn{"metal", &LocalizeInventory::metalx, "metal"};
constexpr Input oilIn{"oil", &LocalizeInventory::oilcanx, "oilcan"};
constexpr Input clothIn{"cloth", &LocalizeInventory::clothx, "cloth"};
constexpr Input crateIn{"crate", &LocalizeInventory::createx, "crate"};
constexpr Input plankIn{"plank", &LocalizeInventory::woodx, "wood"};
constexpr Input barrelIn{"barrel", &LocalizeInventory::barrelx, "barrel"};
constexpr Input bushIn{"bush", &LocalizeInventory::bushx, "bush"};
constexpr Input leafIn{"leaves", &LocalizeInventory::leavex, "leaf"};

// One line of a recipe: the input, the label of held/needed and the hint
// icon shown while too few are held. The fishing spear's lines show the count
// from the hints' own labels, with the needed count after it.
struct Row {
    Input input;
    const char* labelName;
    LabelRef MenuInventory::*need = nullptr;
    LabelRef RequiredItemShown::*count = nullptr;
    std::string needed = "";
    const char* hintName = "";
    ObjectRef RequiredItemShown::*hint = nullptr;
};

enum class Action { None, Craft, Convert, Use };

struct Item {
    const char* id;
    int category; // 0 collectable, 1 useable, 2 convertible, 3 craftable
    const char* icon;
    Labels LocalizeInventory::*name;
    Labels LocalizeInventory::*namex;
    const char* english;
    LabelRef LocalizeInventory::*description;
    const char* descriptionName;
    const char* englishDescription;
    LabelRef MenuInventory::*count = nullptr;
    const char* countName = "";
    std::vector<Row> rows = {};
    // The main button: craft, convert or use, and its operation.
    Action action = Action::None;
    const char* actionName = "";
    const char* actionOperation = "";
    ButtonRef MenuInventory::*actionField = nullptr;
    // Buying it with shells.
    const char* buyName = "";
    const char* buyOperation = "";
    int price = 0;
    ButtonRef MenuInventory::*buyField = nullptr;
    // Taking a tool in hand.
    const char* useName = "";
    const char* useOperation = "";
    ButtonRef MenuInventory::*useField = nullptr;
    // Once the tool is owned its craft button is greyed; a press there gives
    // the already-crafted notice through a clear cover over it.
    const char* ownedOperation = "";
    ButtonRef MenuInventory::*ownedField = nullptr;
};

using L = LocalizeInventory;
using M = MenuInventory;
using R = RequiredItemShown;

const std::vector<Item>& items() {
    static const std::vector<Item> all = {
        // --- collectable
        {"wood", 0, "plank", &L::wood, &L::woodx, "wood", &L::Dwood, "Dwood", "use for making wooden plank.",
         &M::WoodplankValues, "WoodplankValues"},
        {"bush", 0, "bush", &L::bush, &L::bushx, "bush", &L::Dbush, "Dbush", "Use for making rope.", &M::BushesValues,
         "BushesValues"},
        {"leave", 0, "leaves", &L::leave, &L::leavex, "leaf", &L::Dleaf, "Dleaf", "use for making rope.",
         &M::LeavesValues, "LeavesValues"},
        {"metal", 0, "metal", &L::metal, &L::metalx, "metal", &L::Dmetal, "Dmetal",
         "use for manufecture of items and shelter purpose.", &M::MetalValues, "MetalValues"},
        {"barrel", 0, "barrel", &L::barrel, &L::barrelx, "barrel", &L::Dbarrel, "Dbarrel",
         "use for making wooden plank", &M::BarrelValues, "BarrelValues"},
        {"cloth", 0, "cloth", &L::cloth, &L::clothx, "cloth", &L::Dcloth, "Dcloth", "use for shelter purpose.",
         &M::ClothValues, "ClothValues"},
        {"oilcan", 0, "oil", &L::oilcan, &L::oilcanx, "oilcan", &L::Doilcan, "Doilcan", "use for flame.",
         &M::OilcaneValues, "OilcaneValues"},
        {"create", 0, "crate", &L::create, &L::createx, "crate", &L::Dcrate, "Dcrate", "use for making wooden plank.",
         &M::CratesValues, "CratesValues"},
        // --- useable
        {"foodcan",
         1,
         "food",
         &L::foodcan,
         &L::foodcanx,
         "foodcan",
         &L::Dfoodcan,
         "Dfoodcan",
         "use for refill hunger.",
         &M::SeaFoodValues,
         "SeaFoodValues",
         {},
         Action::Use,
         "usefood",
         "Useoffoodpack"},
        {"waterbottle",
         1,
         "bottle",
         &L::waterbottle,
         &L::waterbottlex,
         "waterbottle",
         &L::Dwaterbottle,
         "Dwaterbottle",
         "use for refill thirst.",
         &M::WaterBottleValues,
         "WaterBottleValues",
         {},
         Action::Use,
         "usewater",
         "UseofWaterbottle"},
        {"toolkit",
         1,
         "medikit",
         &L::toolkit,
         &L::toolkitx,
         "toolkit",
         &L::Dtoolkit,
         "Dtoolkit",
         "use for repair raft.",
         &M::MedicValues,
         "MedicValues",
         {},
         Action::Use,
         "usetoolkit",
         "Useofhealthkit"},
        // --- convertible
        {"woodenplank",
         2,
         "wood",
         &L::woodenplank,
         &L::woodenplankx,
         "woodenplank",
         &L::Dwoodenplank,
         "Dwoodenplank",
         "use for building purpose.",
         &M::WoodValues,
         "WoodValues",
         {{crateIn, "CratesValuesinconversion", &M::CratesValuesinconversion, nullptr, "", "Crateitem", &R::Crateitem},
          {plankIn, "WoodplankValuesinconversion", &M::WoodplankValuesinconversion, nullptr, "", "Wooditem",
           &R::Wooditem},
          {barrelIn, "BarrelValuesinconversion", &M::BarrelValuesinconversion, nullptr, "", "Barrelitem",
           &R::Barrelitem}},
         Action::Convert,
         "convertwood",
         "WoodConvert",
         nullptr,
         "purchasewood",
         "PurchaseWoodplanl",
         purchase("PurchaseWoodplanl").price},
        {"rope",
         2,
         "rope",
         &L::rope,
         &L::ropex,
         "rope",
         &L::Drope,
         "Drope",
         "use for building purpose.",
         &M::GrassValues,
         "GrassValues",
         {{bushIn, "BushesValuesinconversion", &M::BushesValuesinconversion, nullptr, "", "bushitem", &R::bushitem},
          {leafIn, "LeavesValuesinconverion", &M::LeavesValuesinconverion, nullptr, "", "leafitem", &R::leafitem}},
         Action::Convert,
         "convertrope",
         "GrassConvert",
         nullptr,
         "purchaserope",
         "Purchaserope",
         purchase("Purchaserope").price},
        {"nails",
         2,
         "nail",
         &L::nails,
         &L::nailsx,
         "nails",
         &L::Dnails,
         "Dnails",
         "use for building raft.",
         &M::nailValues,
         "nailValues",
         {{metalIn, "Nailconvertvalue", &M::Nailconvertvalue, nullptr, "", "metalfornail", &R::metalfornail}},
         Action::Convert,
         "convertnails",
         "NailsConvert"},
        {"raftpiece",
         2,
         "raftpiece",
         &L::raftpiece,
         &L::raftpiecex,
         "raft piece",
         &L::Draftpiece,
         "Draftpiece",
         "use for building raft floors.",
         &M::raftpiececonvertvalue,
         "raftpiececonvertvalue",
         {{barrelIn, "raftpieceBarrelValuesinconversion", &M::raftpieceBarrelValuesinconversion, nullptr, "",
           "raftBarrelitem", &R::raftBarrelitem},
          {crateIn, "raftpieceCratesValuesinconversion", &M::raftpieceCratesValuesinconversion, nullptr, "",
           "raftCrateitem", &R::raftCrateitem},
          {plankIn, "raftpieceWoodplankValuesinconversion", &M::raftpieceWoodplankValuesinconversion, nullptr, "",
           "raftWooditem", &R::raftWooditem}},
         Action::Convert,
         "convertraftpiece",
         "RaftPieceConvert"},
        {"woodenwall",
         2,
         "woodenwall",
         &L::woodenwall,
         &L::woodenwallx,
         "wooden wall",
         &L::Dwoodenwall,
         "Dwoodenwall",
         "use for building raft walls.",
         &M::woodenwallValues,
         "woodenwallValues",
         {{metalIn, "woodenwallmetalconvertvalue", &M::woodenwallmetalconvertvalue, nullptr, "", "metalforwoodenwall",
           &R::metalforwoodenwall},
          {crateIn, "woodenwallcrateconvertvalue", &M::woodenwallcrateconvertvalue, nullptr, "", "crateforwoodenwall",
           &R::crateforwoodenwall},
          {barrelIn, "woodenwallbarrelconvertvalue", &M::woodenwallbarrelconvertvalue, nullptr, "",
           "barrelforwoodenwall", &R::barrelforwoodenwall},
          {plankIn, "woodenwallplankconvertvalue", &M::woodenwallplankconvertvalue, nullptr, "", "plankforwoodenwall",
           &R::plankforwoodenwall}},
         Action::Convert,
         "convertwoodenwall",
         "WoodenWallConvert"},
        // --- craftable
        {"hammer",
         3,
         "hammer",
         &L::hammer,
         &L::hammerx,
         "hammer",
         &L::Dhammer,
         "Dhammer",
         "use for build raft.",
         nullptr,
         "",
         {{woodIn, "WoodValueneedinHammarCraft", &M::WoodValueneedinHammarCraft, nullptr, "", "woodplankitem",
           &R::woodplankitem},
          {ropeIn, "GrassValueneedinHammarCraft", &M::GrassValueneedinHammarCraft, nullptr, "", "ropeitem",
           &R::ropeitem},
          {metalIn, "metalValueneedinHammarCraft", &M::metalValueneedinHammarCraft, nullptr, "", "metalitem",
           &R::metalitem}},
         Action::Craft,
         "crafthammer",
         "Hammarcraft",
         &M::crafthammer,
         "purchasehammer",
         "PurchaseHammar",
         purchase("PurchaseHammar").price,
         &M::purchasehammer,
         "HammarWorking",
         "equipHammer",
         &M::HammarWorking,
         "hammercheck",
         &M::hammercrafted},
        {"spear",
         3,
         "spear",
         &L::spear,
         &L::spearx,
         "spear",
         &L::Dspear,
         "Dspear",
         "use spear to defend raft from shark attack.",
         nullptr,
         "",
         {{woodIn, "WoodValueneedinSpearCraft", &M::WoodValueneedinSpearCraft, nullptr, "", "woodplankitemspear",
           &R::woodplankitemspear},
          {ropeIn, "GrassValueneedinSpearCraft", &M::GrassValueneedinSpearCraft, nullptr, "", "ropeitemspear",
           &R::ropeitemspear},
          {metalIn, "metalValueneedinSpearCraft", &M::metalValueneedinSpearCraft, nullptr, "", "metalitemspear",
           &R::metalitemspear}},
         Action::Craft,
         "craftspear",
         "Spearcraft",
         &M::craftspear,
         "purchasespear",
         "Purchasespear",
         purchase("Purchasespear").price,
         &M::purchasespear,
         "SpearWorking",
         "equipSpear",
         &M::SpearWorking,
         "spearcheck",
         &M::spearcrafted},
        {"torch",
         3,
         "torch",
         &L::torch,
         &L::torchx,
         "torch",
         &L::Dtorch,
         "Dtorch",
         "use For light in raft.",
         nullptr,
         "",
         {{oilIn, "oilValueneedintorchCraft", &M::oilValueneedintorchCraft, nullptr, "", "oilitem", &R::oilitem},
          {woodIn, "WoodValueneedintorchCraft", &M::WoodValueneedintorchCraft, nullptr, "", "woodplankitemtorch",
           &R::woodplankitemtorch},
          {clothIn, "clothValueneedintorchCraft", &M::clothValueneedintorchCraft, nullptr, "", "clothitem",
           &R::clothitem}},
         Action::Craft,
         "crafttorch",
         "torchcraft",
         nullptr,
         "purchasetorch",
         "PurchaseTorch",
         purchase("PurchaseTorch").price},
        {"fishingspear",
         3,
         "fishingspear",
         &L::fishingspear,
         &L::fishingspearx,
         "fishing spear",
         &L::Dfishingspear,
         "Dfishingspear",
         "use for catching fish.",
         nullptr,
         "",
         {{ropeIn, "fishingRopeText", nullptr, &R::fishingRopeText, recipe("FishingSpearcraft").input("grass")->label(),
           "Ropefishingitem", &R::Ropefishingitem},
          {metalIn, "fishingMetalText", nullptr, &R::fishingMetalText,
           recipe("FishingSpearcraft").input("metal")->label(), "Metafishinglitem", &R::Metafishinglitem}},
         Action::Craft,
         "craftFishingSpearbtn",
         "FishingSpearcraft",
         &M::craftFishingSpearbtn,
         "",
         "",
         0,
         nullptr,
         "fishingbutton",
         "close",
         &M::fishingbutton},
    };
    return all;
}

struct TabPage {
    const char* name;
    const char* heading;
    dw::Ref<dw::Label> LocalizeInventory::*title;
};

constexpr TabPage pages[] = {
    {"collectPage", "Collectable items", &LocalizeInventory::collectitemmain},
    {"usePage", "Useable items", &LocalizeInventory::useitemmain},
    {"convertPage", "Convertible items", &LocalizeInventory::convetitemmain},
    {"craftPage", "Craftable items", &LocalizeInventory::craftableitemmain},
};

// Where the n-th button of a tab's grid sits: three to a row.
dw::Vec2 gridSpot(int n) { return {290.0f + float(n % 3) * 160.0f, 150.0f + float(n / 3) * 170.0f}; }
constexpr float cellW = 148, cellH = 158;

dw::Button& itemButton(VitalsParts& v, dw::GameObject* page, const Item& item, int index, int n) {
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
    slot.img = &icon("icon", *o, rect(26, 12, 96, 96), item.icon);
    slot.image.resize(1);
    dw::Label& name = label("name", *o, rect(6, 112, cellW - 12, 40), item.english, textStyle(22, false, cream));
    (v.texts->*item.name).push_back(&name);
    if (item.count) {
        dw::Label& count =
            label(item.countName, *o, rect(cellW - 64, 4, 58, 32), "0", textStyle(26, dw::Label::HAlign::Right, sand));
        count.bold = true;
        v.inventory->*item.count = &count;
    }
    b.addClick(*v.logic, "pressget", index);
    b.addClick(*v.logic, "itemtoselect", item.category);
    return b;
}

dw::GameObject& hintIcon(VitalsParts& v, dw::GameObject* parent, const Row& row, float y) {
    dw::GameObject& h = aroundMiddle(panel(row.hintName, *parent, rect(1196, y + 4, 40, 40), warn, false).gameObject());
    label("mark", h, rect(0, 0, 40, 40), "!", textStyle(30, false, cream)).bold = true;
    auto& anim = h.addComponent<dw::Animation>();
    anim.addClip(pulseClip());
    anim.playAutomatically = false;
    anim.unscaledTime = true;
    v.hints->*row.hint = &h;
    return h;
}

void requirementRows(VitalsParts& v, dw::GameObject* page, const Item& item) {
    float y = 392;
    for (const Row& row : item.rows) {
        icon("icon", *page, rect(800, y, 48, 48), row.input.icon);
        dw::Label& name =
            label("name", *page, rect(860, y, 200, 48), row.input.english, textStyle(24, dw::Label::HAlign::Left, cream));
        (v.texts->*row.input.name).push_back(&name);
        dw::Label& need = label(row.labelName, *page, rect(1060, y, row.count ? 80 : 124, 48), "0",
                                textStyle(28, dw::Label::HAlign::Right, cream));
        need.bold = true;
        if (row.need) v.inventory->*row.need = &need;
        if (row.count) {
            v.hints->*row.count = &need;
            label("needed", *page, rect(1140, y, 44, 48), row.needed, textStyle(28, dw::Label::HAlign::Left, cream))
                .bold = true;
        }
        hintIcon(v, page, row, y);
        y += 60;
    }
}

void actionButtons(VitalsParts& v, dw::GameObject* page, const Item& item) {
    if (item.action == Action::None) return;
    LocalizeInventory& texts = *v.texts;
    auto caption = [&](dw::Button& b, Labels& list) {
        list.push_back(b.gameObject().child("text")->getComponent<dw::Label>());
    };

    if (item.action == Action::Use) {
        // Useables have no requirements: the button sits with the details, left of the watch-video button.
        dw::Button& use = flatButton(item.actionName, *page, rect(800, 276, 200, 64), sand, "Use", 30);
        caption(use, texts.usebtn);
        use.addClick(*v.logic, item.actionOperation);
        return;
    }

    const bool craft = item.action == Action::Craft;
    dw::Button& make =
        flatButton(item.actionName, *page, rect(1050, 634, 196, 56), sand, craft ? "Craft" : "Convert", 28);
    caption(make, craft ? texts.craftbtn : texts.convertbtn);
    make.addClick(*v.logic, item.actionOperation);
    if (item.actionField) v.inventory->*item.actionField = &make;
    if (*item.ownedOperation) {
        dw::Button& owned = button(std::string(item.id) + "crafted", *page, rect(1050, 634, 196, 56), nullptr,
                                   dw::Color(0, 0, 0, 0));
        owned.addClick(*v.logic, item.ownedOperation);
        owned.gameObject().setActive(false);
        if (item.ownedField) v.inventory->*item.ownedField = &owned;
    }
    if (std::string(item.id) == "torch") {
        // The quest ladder keeps the torch locked until the third level.
        dw::GameObject& lock =
            panel("unlocktorch", *page, rect(1050, 634, 196, 56), dw::Color(0, 0, 0, 0.8f)).gameObject();
        texts.unlocktorch.push_back(
            &label("text", lock, rect(4, 2, 188, 52), "Unlock At Level 3", textStyle(20, false, cream)));
        lock.setActive(false);
    }

    if (*item.useName) {
        // Over the craft button, clear of the banner along the bottom of the screen.
        dw::Button& use = flatButton(item.useName, *page, rect(1050, 566, 196, 56), sea, "Use", 28);
        caption(use, texts.usebtn);
        use.addClick(*v.logic, item.useOperation);
        use.interactable = false;
        if (item.useField) v.inventory->*item.useField = &use;
    }

    if (*item.buyName) {
        dw::Label& ask = label("doyouwant", *page, rect(800, 250, 332, 48), "Do you want to purchase this item in",
                               textStyle(19, dw::Label::HAlign::Left, dim));
        texts.doyouwant.push_back(&ask);
        label("price", *page, rect(1134, 250, 60, 48), std::to_string(item.price),
              textStyle(28, dw::Label::HAlign::Right, sand))
            .bold = true;
        icon("shell", *page, rect(1198, 254, 40, 40), "shell");
        dw::Button& buy = flatButton(item.buyName, *page, rect(1040, 302, 206, 52), sea, "Purchase now", 24);
        caption(buy, texts.purchasenow);
        buy.addClick(*v.logic, item.buyOperation);
        if (item.buyField) v.inventory->*item.buyField = &buy;
    }
}

// What shows while the item is selected.
dw::GameObject& itemPage(VitalsParts& v, dw::GameObject* page, const Item& item, int n) {
    dw::GameObject& p = group(std::string(item.id) + "Pressed", *page);
    const dw::Vec2 at = gridSpot(n);
    outline("frame", p, rect(at.x - 5, at.y - 5, cellW + 10, cellH + 10), 5, sand);

    icon("icon", p, rect(800, 118, 110, 110), item.icon);
    dw::Label& name =
        label("name", p, rect(925, 112, 320, 48), item.english, textStyle(32, dw::Label::HAlign::Left, cream));
    name.bold = true;
    (v.texts->*item.namex).push_back(&name);
    dw::Label& line = label(item.descriptionName, p, rect(925, 162, 320, 84), item.englishDescription,
                            textStyle(22, dw::Label::HAlign::Left, dim));
    line.wrap = true;
    v.texts->*item.description = &line;

    requirementRows(v, &p, item);
    actionButtons(v, &p, item);
    return p;
}

} // namespace

void buildInventoryPages(VitalsParts& v, dw::GameObject& screenPanel) {
    const auto& all = items();
    std::vector<dw::GameObject*> pressedPages(all.size(), nullptr);
    for (int tab = 0; tab < 4; ++tab) {
        dw::GameObject& page = group(pages[tab].name, screenPanel);
        v.texts->*pages[tab].title =
            &label("heading", page, rect(280, 96, 490, 44), pages[tab].heading, textStyle(28, false, cream));
        (v.texts->*pages[tab].title)->bold = true;
        v.screen->pages.push_back(&page);
        int n = 0;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].category == tab) itemButton(v, &page, all[i], int(i), n++);
        // The pages after the buttons, so a selected item's frame draws over its button.
        n = 0;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].category == tab) pressedPages[i] = &itemPage(v, &page, all[i], n++);
        page.setActive(tab == 0);
    }
    for (dw::GameObject* p : pressedPages) {
        v.pressed->pressed.push_back(p);
        p->setActive(false);
    }
}

} // namespace game
