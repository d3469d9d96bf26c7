// The inventory screen, laid out for a phone held sideways: the title and the
// shells along the top, the four tabs down the left, the selected tab's items
// in the middle, and on the right the chosen item's details over its
// requirements and buttons. The notices sit above it on the play screen, so a
// use from the first-refill help shows its confirmation too.
#include "game/i18n/LocalizeInventory.h"
#include "game/inventory/InventoryPressed.h"
#include "game/inventory/InventoryScreen.h"
#include "game/inventory/MenuInventory.h"
#include "game/scenes/VitalsSceneBuilders.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

using namespace ui;

namespace {

struct Tab {
    const char* name;
    const char* words;
    const char* pressOperation;
    dw::Ref<dw::Label> LocalizeInventory::*title;
};

constexpr Tab tabs[] = {
    {"collectTab", "Collectable", "presscollectable", &LocalizeInventory::collectitem},
    {"useTab", "Useable", "pressuse", &LocalizeInventory::useitem},
    {"convertTab", "Convertible", "pressconvert", &LocalizeInventory::convetitem},
    {"craftTab", "Craftable", "presscraft", &LocalizeInventory::craftableitem},
};

dw::GameObject& loadingWheel(const std::string& name, dw::GameObject* parent) {
    // In the notices' frame, which the confirmation takes over two seconds later.
    dw::GameObject& o = panel(name, *parent, rect(390, 250, 500, 220), night).gameObject();
    panel("band", o, rect(0, 0, 500, 6), sand, false);
    wheel("wheel", o, rect(210, 40, 80, 80));
    label("text", o, rect(20, 140, 460, 56), "Please wait..", textStyle(28, false, cream));
    return o;
}

void buildNotices(VitalsParts& v) {
    MenuInventory& inv = *v.inventory;
    dw::GameObject* notices = &group("notices", *v.hud);

    // The frame of the notices, with the badges and notices that live in it.
    // A notice only tells: touches go through it, to the inventory or to the look area.
    dw::GameObject& frame =
        panel("notificationpanel", *notices, rect(390, 250, 500, 220), night, false).gameObject();
    panel("band", frame, rect(0, 0, 500, 6), sand, false);
    inv.notificationpanel = &frame;
    dw::Label& notEnough = label("notenoughobjects", frame, rect(20, 110, 460, 70), "not enough resources!",
                                 textStyle(34, dw::Label::HAlign::Center, warn));
    notEnough.bold = true;
    v.texts->notenoughresources.push_back(&notEnough);
    inv.notenoughobjects = &notEnough.gameObject();
    dw::GameObject& already = node("alreadycraftednotify", frame, rect(20, 110, 460, 70));
    label("alreafycrafted", already, rect(0, 0, 460, 70), "Already crafted!", textStyle(34, false, cream)).bold = true;
    inv.alreadycraftednotify = &already;
    for (const char* badge : {"craftdone", "converiondone"}) {
        dw::GameObject& b = panel(badge, frame, rect(210, 24, 80, 80), dw::Color(0.22f, 0.62f, 0.32f)).gameObject();
        label("tick", b, rect(0, 0, 80, 80), "OK", textStyle(34, false, cream)).bold = true;
        (std::string(badge) == "craftdone" ? inv.craftdone : inv.converiondone) = &b;
    }

    // The confirmations stand on their own: a use shows its label at the press.
    inv.CraftMessageDisplay =
        &label("CraftMessageDisplay", *notices, rect(410, 360, 460, 90), "", textStyle(32, false, cream));
    inv.ConvertMessageDisplay =
        &label("ConvertMessageDisplay", *notices, rect(410, 360, 460, 90), "", textStyle(32, false, cream));
    inv.ConsumeMessageDisplay =
        &label("ConsumeMessageDisplay", *notices, rect(410, 360, 460, 90), "", textStyle(32, false, cream));
    for (auto* l : {inv.CraftMessageDisplay.get(), inv.ConvertMessageDisplay.get(), inv.ConsumeMessageDisplay.get()})
        l->bold = true;

    inv.LoadingObjectCraft = &loadingWheel("LoadingObjectCraft", notices);
    inv.LoadingObjectConvert = &loadingWheel("LoadingObjectConvert", notices);
    inv.LoadingObjectUse = &loadingWheel("LoadingObjectUse", notices);

    // The sparkle of a confirmation, just in front of the player's eyes.
    dw::GameObject* eyes = v.scene->camera ? v.scene->camera : v.scene->player;
    dw::GameObject& sparkle = dw::World::current().createObject("craftparticle", eyes);
    sparkle.transform().setLocalPosition(dw::Vec3(0, -0.1f, 1.2f));
    auto& burst = sparkle.addComponent<dw::ParticleSystem>();
    burst.playOnAwake = false;
    burst.looping = false;
    burst.duration = 1;
    burst.emissionRate = 0;
    burst.bursts.push_back({0, 30});
    burst.startColor = sand;
    burst.shape = dw::ParticleSystem::Shape::Sphere;
    burst.radius = 0.05f;
    burst.speedMin = 0.3f;
    burst.speedMax = 0.8f;
    burst.sizeMin = 0.02f;
    burst.sizeMax = 0.04f;
    burst.lifetimeMin = 0.5f;
    burst.lifetimeMax = 0.9f;
    burst.worldSpace = false;
    burst.unscaledTime = true;
    inv.craftparticle = &burst;
}

} // namespace

void buildInventoryScreen(VitalsParts& v) {
    MenuInventory& inv = *v.inventory;
    InventoryPressed& pressed = *v.pressed;
    InventoryScreen& screen = *v.screen;
    LocalizeInventory& texts = *v.texts;

    dw::GameObject& root = panel("InventoryPanel", *v.hud, rect(0, 0, 1280, 720), night).gameObject();
    screen.screen = &root;

    // --- along the top: shells, the title, the close button
    panel("header", root, rect(0, 0, 1280, 84), dw::Color(0.05f, 0.08f, 0.11f, 1), false);
    icon("shell", root, rect(22, 16, 52, 52), "shell");
    inv.Shellsbar = &label("Shellsbar", root, rect(84, 16, 140, 52), "0", textStyle(34, dw::Label::HAlign::Left, sand));
    texts.inventoryname = &label("inventoryname", root, rect(340, 10, 600, 64), "Inventory", textStyle(44, false, cream));
    texts.inventoryname->bold = true;
    dw::Button& close = flatButton("closeInventory", root, rect(1196, 12, 64, 60), slate, "X", 32);
    close.addClick(*v.logic, "close");
    close.addClick(*v.logic, "alreadyoff"); // the notice belongs to the inventory, not to play

    // --- below it, the tabs, the pages and their frames keep together in the
    // middle of the screen, however wide or tall it is
    dw::GameObject& body = sheet("body", root);
    for (int i = 0; i < 4; ++i) {
        const Tab& t = tabs[i];
        dw::Button& b = flatButton(t.name, body, rect(20, 110 + float(i) * 110, 240, 92), slate);
        texts.*t.title = &label("text", b.gameObject(), rect(10, 6, 220, 80), t.words, textStyle(28, false, cream));
        (texts.*t.title)->bold = true;
        b.addClick(*v.logic, t.pressOperation);
        b.addClick(*v.logic, "showTab", i);
        screen.tabs.push_back(&b);
    }

    // --- the right side's frames; each item's page fills them
    panel("detailFrame", body, rect(780, 100, 480, 262), slate, false);
    panel("requiredFrame", body, rect(780, 374, 480, 326), slate, false);

    buildInventoryPages(v, body);

    // The covers stand over the pages until an item of the open tab is chosen.
    dw::Image& detail = panel("detailob", body, rect(780, 100, 480, 262), slate);
    texts.Detailitems = &label("Detailitems", detail.gameObject(), rect(30, 20, 420, 222),
                               "Details for items show here", textStyle(28, dw::Label::HAlign::Center, dim));
    pressed.detailob = &detail.gameObject();
    dw::Image& required = panel("requiredob", body, rect(780, 374, 480, 326), slate);
    texts.RequiredItems = &label("RequiredItems", required.gameObject(), rect(30, 20, 420, 286),
                                 "Requirments for Convertible and Craftable items show here",
                                 textStyle(28, dw::Label::HAlign::Center, dim));
    pressed.requiredob = &required.gameObject();

    root.setActive(false);

    buildNotices(v);
}

} // namespace game
