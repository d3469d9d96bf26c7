// The tutorial's step panels: one instruction at a time at the top of the
// screen, the conversion hints, the place buttons, and the small panels of
// the first raft and the building quests.
#include "game/scenes/TutorialSceneBuilders.h"
#include "game/scenes/VitalsSceneBuilders.h"
#include "game/sea/objectspawn.h"
#include "game/state/PanelOffwhileopen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace game::tutorial {

using namespace ui;

// The card is 150 high with an OK button and 96 without one. The text ends at 14 + 68 = 82, so the
// button fits from 88 to 138. The card is built under b.hud, which must be set. It is returned
// inactive, so the caller keeps the reference and other code has to show it.
dw::GameObject& stepPanel(Build& b, const std::string& name, const std::string& words, bool ok,
                          const std::string& okOperation) {
    dw::GameObject& card = dialog(name, *b.hud, 640, ok ? 150 : 96, "", 320, 104);
    label("text", card, rect(24, 14, 592, 68), words, textStyle(26, false, cream)).wrap = true;
    if (ok) {
        dw::Button& close = flatButton("ok", card, rect(240, 88, 160, 50), sand, "OK", 26);
        if (!okOperation.empty()) close.addClick(b.s.gameObject(), okOperation);
        // The card puts itself in its own off list, so paneloff, called on the card by the button,
        // has this same card as its target. okOperation is added ahead of it; an empty one adds no
        // click and leaves just the closing.
        card.addComponent<PanelOffwhileopen>().off.push_back(&card);
        close.addClick(card, "paneloff");
    }
    card.setActive(false);
    return card;
}

namespace {

// A panel with the place button of a family of pieces.
dw::GameObject& placePanel(Build& b, const std::string& name, const std::string& words,
                           std::initializer_list<const char*> operations) {
    // Same card and text area as a step panel with OK, but without the closing component. Pressing
    // the button just calls the spawner, and nothing here hides the card afterwards.
    dw::GameObject& card = dialog(name, *b.hud, 640, 150, "", 320, 104);
    label("text", card, rect(24, 14, 592, 68), words, textStyle(26, false, cream)).wrap = true;
    dw::Button& place = flatButton("place", card, rect(220, 88, 200, 50), sand, "Place", 26);
    // All the operations sit on the same button, so one press calls each of them. On Step14, for
    // example, a press reaches both the fence and the roof fence operation, whichever of the two
    // is being built.
    for (const char* op : operations) place.addClick(b.s.gameObject(), op);
    card.setActive(false);
    return card;
}

} // namespace

// Each panel goes into a spawner field and also gets an object name. wireTexts and stackCards find
// the panels again by that name, so renaming one here means changing both tables in
// TutorialScene.cpp. The English words are what a label holds until its step text is applied.
void buildSteps(Build& b) {
    objectspawn& s = b.s;
    // --- phase A: what to catch next, and what to make of it
    s.StepLeaf1 = &stepPanel(b, "StepLeaf1", "Hold the throw button and let go: catch the leaf floating in.");
    s.Stepbush2 = &stepPanel(b, "Stepbush2", "Well caught! Now catch a bush.");
    s.Step3 = &stepPanel(b, "Step3", "Open the inventory and convert a leaf and a bush into rope.", true);
    s.Stepcrate4 = &stepPanel(b, "Stepcrate4", "Catch a crate.");
    s.Stepwood5 = &stepPanel(b, "Stepwood5", "Catch a plank.");
    s.Stepbarrel6 = &stepPanel(b, "Stepbarrel6", "Catch a barrel.");
    s.Step7 = &stepPanel(b, "Step7", "Convert a crate, a plank and a barrel into a wooden plank.", true);
    s.Stepmetal8 = &stepPanel(b, "Stepmetal8", "Catch a metal scrap.");
    s.nailstep =
        &stepPanel(b, "nailstep", "Convert metal into nails, then craft a hammer: metal, a wooden plank, rope.", true);
    s.Step11 = &stepPanel(b, "Step11", "The hammer is yours. Use it to build your raft.", true);
    s.Step12 = &stepPanel(b, "Step12", "All there! Press the build button to build.", true);
    // --- phase B
    s.stepquest1 = &stepPanel(
        b, "stepquest1", "Build the floor: convert a crate, a plank and a barrel into a raft piece, four times.", true);
    s.stepquest2 = &stepPanel(b, "stepquest2", "Build the fence: rope, wooden planks and nails, four of each.", true);
    s.plankcraftTut = &stepPanel(b, "plankcraftTut", "A raft piece is ready to be made: open the inventory.", true);
    // buildFloors hands this field on to the placement points, so the panel has to exist before
    // the floors are built.
    s.Step13 = &placePanel(b, "Step13", "Place the floor piece where it shows.", {"PlaceMeshPieces"});
    s.questStepbush2 = &stepPanel(b, "questStepbush2", "Catch a bush.");
    s.questStepwood5 = &stepPanel(b, "questStepwood5", "Catch a plank.");
    s.questStepmetal8 = &stepPanel(b, "questStepmetal8", "Catch a metal scrap.");
    s.quest1meshpanel = &stepPanel(b, "quest1meshpanel", "Floor piece placed! Raft pieces made:", true);
    // The count is a child of quest1meshpanel, so it shows and hides with that card, and the card
    // must be created first because it is dereferenced here.
    s.Rafttextquest0 =
        &label("Rafttextquest0", *s.quest1meshpanel, rect(500, 14, 100, 68), "0/4", textStyle(30, false, cream));
    // --- the building quests
    s.Step14 = &placePanel(b, "Step14", "Place the piece where it shows.",
                           {"FencePlaceMeshPieces", "RoofTopFencePlaceMeshPieces"});
    s.wallstep14 = &placePanel(b, "wallstep14", "Place the wall where it shows.",
                               {"WallPlaceMeshPieces", "TopWallPlaceMeshPieces"});
    s.rooftopstep14 = &placePanel(b, "rooftopstep14", "Place the roof where it shows.", {"RoofTopPlaceMeshPieces"});
    s.Step15 = &stepPanel(b, "Step15", "All there! Press the build button to build.", true);
    s.plankcraftquest2 =
        &stepPanel(b, "plankcraftquest2", "Convert a crate, a plank and a barrel into a wooden plank.", true);
    s.plankcraftquest3 =
        &stepPanel(b, "plankcraftquest3", "Convert a crate, a plank, a barrel and metal into a wall.", true);
    s.plankcraftquest4 =
        &stepPanel(b, "plankcraftquest4", "Convert a crate, a plank and a barrel into a raft piece.", true);
    s.ropecraftquest2 = &stepPanel(b, "ropecraftquest2", "Convert a leaf and a bush into rope.", true);
    s.quest1secondTut = &stepPanel(b, "quest1secondTut", "A leaf and a bush make rope.", true);
    s.quest1firstTut = &stepPanel(b, "quest1firstTut", "A crate, a plank and a barrel make a wooden plank.", true);

    // The wall counts of the wall and top-wall quests (the top wall's with its
    // quest number), at the left above the pieces' hint sprites; the spawner
    // shows them at their quests.
    s.walltextquest3 = &label("walltextquest3", *b.hud, rect(76, 436, 110, 48), "0/3", textStyle(28, false, cream));
    // The icon is a child of its count, so hiding the label hides both. Its x is relative to the
    // label: 76 - 56 puts it at 20, and with a width of 48 it ends 8 short of the text.
    icon("wallIcon", s.walltextquest3->gameObject(), rect(-56, 0, 48, 48), "woodenwall");
    s.questnotxt = &label("questnotxt", *b.hud, rect(20, 436, 40, 48), "8", textStyle(28, false, sand));
    // This row also has to fit the quest number. That takes 20 to 60, the icon starts at 120 - 56
    // = 64 and ends at 112, and the count follows at 120.
    s.walltextquest7 = &label("walltextquest7", *b.hud, rect(120, 436, 110, 48), "0/4", textStyle(28, false, cream));
    icon("wallIcon", s.walltextquest7->gameObject(), rect(-56, 0, 48, 48), "woodenwall");
    for (dw::Label* l : {s.walltextquest3.get(), s.questnotxt.get(), s.walltextquest7.get()})
        l->gameObject().setActive(false);

    // The count labels of what the player holds, along the bottom just above the
    // tips, left of the resting hook.
    const std::pair<dw::Ref<dw::Label>*, const char*> counts[] = {
        {&s.leaftxt, "leaftxt"},     {&s.Bushtxt, "Bushtxt"}, {&s.Cratetxt, "Cratetxt"},
        {&s.Barreltxt, "Barreltxt"}, {&s.Woodtxt, "Woodtxt"}, {&s.Metaltxt, "Metaltxt"}};
    // The width of 456 is six slots of 76. The row is 44 high and ends 4 above kTipsTop.
    dw::GameObject& row = node("heldCounts", *b.hud, rect(300, kTipsTop - 4 - 44, 456, 44));
    // Paired with counts by index, so both lists need the same order: leaves goes with leaftxt,
    // bush with Bushtxt, and so on.
    const char* kinds[] = {"leaves", "bush", "crates", "barrel", "plank", "metal"};
    // The 6 must match the length of both arrays. Each slot holds an icon and then its number: for
    // i = 2 the icon covers 152 to 188 and the label 190 to 228, which is where slot 3 begins.
    for (int i = 0; i < 6; ++i) {
        icon(std::string(kinds[i]) + "Icon", row, rect(float(i) * 76, 4, 36, 36), kinds[i]);
        *counts[i].first =
            &label(counts[i].second, row, rect(float(i) * 76 + 38, 4, 38, 36), "0", textStyle(24, false, cream));
    }
}

} // namespace game::tutorial
