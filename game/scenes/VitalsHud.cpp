// The vitals on the play screen: the three bars with their warnings, the
// pause and inventory buttons, the hunger, thirst and jump hints, the
// first-refill help and the raft-health panel.
#include "game/inventory/InventoryPressed.h"
#include "game/inventory/InventoryScreen.h"
#include "game/inventory/MenuInventory.h"
#include "game/scenes/VitalsSceneBuilders.h"
#include "game/state/PanelOffwhileopen.h"
#include "game/survival/PlayerHealth.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"

namespace game {

using namespace ui;

namespace {

// One bar: its icon, its dark track and the fill image that is the vital.
dw::Image& bar(dw::GameObject* parent, const std::string& name, const std::string& iconKind, float y, dw::Color color) {
    icon(name + "Icon", *parent, rect(18, y - 5, 34, 34), iconKind);
    dw::Image& track = panel(name + "Track", *parent, rect(60, y, 250, 24), dw::Color(0, 0, 0, 0.55f), false);
    return filler(fill(name, track.gameObject(), 3), color, 1);
}

dw::Label& warning(dw::GameObject* parent, const std::string& name, float y, const std::string& words) {
    dw::Label& l = label(name, *parent, rect(322, y - 4, 360, 32), words, textStyle(24, dw::Label::HAlign::Left, warn));
    l.bold = true;
    return l;
}

// A tutorial hint: what it tells and the button that acknowledges it (which
// also puts the hint away).
dw::GameObject& hint(VitalsParts& v, dw::GameObject* parent, const std::string& name, const std::string& words,
                     const std::string& okOperation) {
    dw::GameObject& d = dialog(name, *parent, 640, 250, "Attention");
    label("text", d, rect(30, 72, 580, 90), words, textStyle(26, false, cream));
    auto& closer = d.addComponent<PanelOffwhileopen>();
    closer.off.push_back(&d);
    dw::Button& ok = flatButton("ok", d, rect(220, 174, 200, 56), sand, "OK", 28);
    ok.addClick(v.vitals->gameObject(), okOperation);
    ok.addClick(d, "paneloff");
    return d;
}

} // namespace

void buildVitalsHud(VitalsParts& v) {
    PlayerHealth& vitals = *v.vitals;
    MenuInventory& inv = *v.inventory;
    dw::GameObject* hud = &group("vitalsHud", *v.hud);

    vitals.healthSlider = &bar(hud, "healthSlider", "medikit", 20, dw::Color(0.86f, 0.22f, 0.22f));
    vitals.HungerObject = &bar(hud, "HungerObject", "fish", 60, sand); // a fish reads as food at a glance
    vitals.ThirstObject = &bar(hud, "ThirstObject", "bottle", 100, dw::Color(0.25f, 0.62f, 0.95f));

    vitals.Refillmsghealth = &warning(hud, "Refillmsghealth", 20, "Repair your Raft!");
    vitals.refillmsghunger = &warning(hud, "refillmsghunger", 60, "Refill Your Hunger!");
    vitals.refillmsgthirst = &warning(hud, "refillmsgthirst", 100, "Refill Your Thirst!");

    // Held during repairs (the repair zones fill it); hidden while health is full.
    vitals.HealthstopButtonspenal = &group("HealthstopButtonspenal", *hud);

    // --- the pause and inventory buttons, top right
    dw::Button& pause = flatButton("PauseButton", *hud, rect(1190, 18, 72, 72), dw::Color(0, 0, 0, 0.45f));
    panel("bar1", pause.gameObject(), rect(24, 18, 9, 36), cream, false);
    panel("bar2", pause.gameObject(), rect(40, 18, 9, 36), cream, false);
    pause.addClick(*v.logic, "Pausebutton");
    v.screen->pauseButton = &pause;

    dw::Button& open = flatButton("InventoryButton", *hud, rect(1102, 18, 72, 72), dw::Color(0, 0, 0, 0.45f));
    icon("bag", open.gameObject(), rect(8, 8, 56, 56), "crates");
    open.addClick(*v.logic, "Opening_inventory");
    open.addClick(*v.logic, "open");
    open.addClick(*v.logic, "showTab", 0);
    open.addClick(*v.logic, "presscollectable");
    v.screen->openButton = &open;

    // The hammer once it is taken up from the inventory.
    dw::GameObject& hammer = icon("HammarActiveinInventory", *hud, rect(1016, 24, 60, 60), "hammer").gameObject();
    inv.HammarActiveinInventory = &hammer;
    v.screen->hammerInHand = &hammer;

    // --- the raft-health panel, with arrows to the inventory and to the health bar
    // On the left, clear of the middle where the help and the hints open.
    dw::GameObject& raftHealth = dialog("raftHealthPanel", *hud, 520, 270, "Repair your Raft!", 40, 170);
    label("text", raftHealth, rect(24, 72, 472, 110),
          "The shark bites your raft and your health with it. Make a wooden plank in the inventory and mend the raft.",
          textStyle(24, false, cream));
    dw::Button& ok = flatButton("ok", raftHealth, rect(160, 192, 200, 56), sand, "OK", 28);
    ok.addClick(vitals.gameObject(), "CheckRaftHealth");
    vitals.raftHealthPanel = &raftHealth;
    vitals.arrow = &arrow("arrow", raftHealth, {1056, -74}, 30, sand);
    vitals.arrowtwo = &arrow("arrowtwo", raftHealth, {276, -122}, 115, sand);

    // --- the hints of the tutorial
    vitals.HungerT = &hint(v, hud, "HungerT", "With the passage of time hunger will decrease", "Okhunger");
    vitals.ThirstT = &hint(v, hud, "ThirstT", "With the passage of time thirst will decrease", "Okthirst");
    vitals.JumpT =
        &hint(v, hud, "JumpT", "When you jump in the water your hunger and thirst decrease double time", "okjump");

    // --- the first-refill help: the game waits until the player drinks or eats.
    // Under its two lines, clear of the take-torch button below.
    dw::GameObject& help = dialog("UseAbblePanel", *hud, 600, 230, "Attention", -1, 200);
    for (int i = 0; i < 2; ++i) {
        const bool water = i == 0;
        const float x = water ? 60 : 330;
        dw::Button& use = flatButton(water ? "useWater" : "useFood", help, rect(x, 66, 210, 148), slate);
        icon("icon", use.gameObject(), rect(65, 8, 80, 80), water ? "bottle" : "food");
        label("text", use.gameObject(), rect(10, 94, 190, 48), water ? "Drink water" : "Eat food",
              textStyle(26, false, cream))
            .bold = true;
        use.addClick(*v.logic, water ? "UseofWaterbottle" : "Useoffoodpack");
    }
    vitals.UseAbblePanel = &help;
    vitals.hungermsg = &label("hungermsg", *hud, rect(340, 160, 600, 40), "Eat a food can to refill your hunger",
                              textStyle(26, false, cream))
                            .gameObject();
    vitals.thirstmsg = &label("thirstmsg", *hud, rect(340, 120, 600, 40), "Drink water to refill your thirst",
                              textStyle(26, false, cream))
                            .gameObject();

    // Shown while the player stands on the raft, when the play screen has one.
    vitals.FireOff = v.scene->world->findIncludingInactive("FireOff");
}

} // namespace game
