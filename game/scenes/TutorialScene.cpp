// The tutorial's part of the gameplay scene: it builds the tutorial's panels
// and pieces and ties the spawner's quest scripts to the build button, the
// hammer, the player and the buttons of the other parts.
#include "game/i18n/LocalizationTutorial.h"
#include "game/i18n/TutorialStepTexts.h"
#include "game/quests/QuestManager.h"
#include "game/quests/RaftPointController.h"
#include "game/scenes/StepCardStack.h"
#include "game/scenes/TutorialSceneBuilders.h"
#include "game/scenes/VitalsSceneBuilders.h"
#include "game/sea/objectspawn.h"
#include "game/shared/Keys.h"
#include "platform/input/FirstPersonController.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"

#include <functional>
#include <string>

namespace game {

namespace {

// Starts one of the spawner's repeating calls that the spawner itself never
// starts: when its button is pressed (Begin), or at scene start when `atStart` says so.
class RepeatingStarter : public dw::Component {
    // Registers Begin under its name, which is how the buttons reach it through addClick.
    DW_OPERATIONS(RepeatingStarter, DW_OP(Begin))
public:
    dw::Ref<dw::Component> spawner;
    // Name of the spawner's operation, passed as text to invokeRepeating; a misspelt name is not
    // noticed at compile time.
    std::string operation;
    spawntimes::Repeat timing = spawntimes::nextInChain;
    // Left empty, the starter waits for its button.
    std::function<bool()> atStart;
    void start() override {
        // The first test matters because calling an empty std::function throws.
        if (atStart && atStart()) Begin();
    }
    // Once a scene: a chain's head started again would start its links twice.
    void Begin() {
        if (begun) return;
        // Set before the spawner is looked up, so one call uses up the starter. The flag belongs
        // to this component, and a newly built scene begins again with false.
        begun = true;
        if (dw::Component* s = spawner.get()) s->invokeRepeating(operation, timing.first, timing.every);
    }

private:
    bool begun = false;
};

// Each starter gets an object of its own, so a button can call Begin on one of them without
// touching the others. The fields are filled in after addComponent, so start() has to run later
// than this; otherwise atStart would still be empty and a chain could not resume.
RepeatingStarter& starter(dw::World& w, objectspawn& s, const char* name, const char* op, spawntimes::Repeat timing,
                          std::function<bool()> atStart = {}) {
    auto& r = w.createObject(name).addComponent<RepeatingStarter>();
    r.spawner = &s;
    r.operation = op;
    r.timing = timing;
    r.atStart = std::move(atStart);
    return r;
}

// Null means either that no object has this name or that it has no Button; callers that add clicks
// test for it first. The search includes inactive objects because most panels are hidden while the
// scene is built.
dw::Button* buttonNamed(dw::World& w, const char* name) {
    dw::GameObject* o = w.findIncludingInactive(name);
    return o ? o->getComponent<dw::Button>() : nullptr;
}

// Every text of the tutorial's panels, and the vitals' refill hints, by the
// label's path and its row of the step texts.
void wireTexts(dw::World& w) {
    auto& loc = w.createObject("LocalizeTutorialSteps").addComponent<LocalizeTutorialSteps>();
    // A path that leads to no object or no label is skipped without a message. The table loop
    // relies on this, but it also means that a renamed panel quietly drops out of the
    // localization.
    auto add = [&](const std::string& path, const char* key) {
        if (dw::GameObject* o = w.findIncludingInactive(path))
            if (auto* l = o->getComponent<dw::Label>()) loc.labels.push_back({l, tutorialtexts::stepText(key)});
    };
    // Panels may share a row of the texts: Step12 and Step15 both use pressBuild, and the five
    // building guides all use pieceBuilt. Changing such a text changes it on every panel that
    // names it.
    const std::pair<const char*, const char*> panels[] = {{"StepLeaf1", "catchLeaf"},
                                                          {"Stepbush2", "catchBush"},
                                                          {"Step3", "makeRope"},
                                                          {"Stepcrate4", "catchCrate"},
                                                          {"Stepwood5", "catchPlank"},
                                                          {"Stepbarrel6", "catchBarrel"},
                                                          {"Step7", "makeWoodenPlank"},
                                                          {"Stepmetal8", "catchMetal"},
                                                          {"nailstep", "makeNailsAndHammer"},
                                                          {"Step9", "nailsReady"},
                                                          {"Step10", "wallsReady"},
                                                          {"Step11", "hammerYours"},
                                                          {"Step12", "pressBuild"},
                                                          {"Step15", "pressBuild"},
                                                          {"stepquest1", "buildFloor"},
                                                          {"stepquest2", "buildFence"},
                                                          {"plankcraftTut", "raftPieceReady"},
                                                          {"Step13", "placeFloor"},
                                                          {"questStepbush2", "catchBush"},
                                                          {"questStepwood5", "catchPlank"},
                                                          {"questStepmetal8", "catchMetal"},
                                                          {"quest1meshpanel", "floorPlaced"},
                                                          {"Step14", "placePiece"},
                                                          {"wallstep14", "placeWall"},
                                                          {"rooftopstep14", "placeRoof"},
                                                          {"plankcraftquest2", "makeWoodenPlank"},
                                                          {"plankcraftquest3", "makeWall"},
                                                          {"plankcraftquest4", "makeRaftPiece"},
                                                          {"ropecraftquest2", "ropeFromLeafAndBush"},
                                                          {"quest1secondTut", "ropeFromLeafAndBush"},
                                                          {"quest1firstTut", "makeWoodenPlank"},
                                                          {"fenceGuidePanel", "pieceBuilt"},
                                                          {"wallGuidePanel", "pieceBuilt"},
                                                          {"rooftopGuidePanel", "pieceBuilt"},
                                                          {"rooffenceGuidePanel", "pieceBuilt"},
                                                          {"topwallGuidePanel", "pieceBuilt"}};
    // Tries all three paths for each panel and lets add() drop those that don't exist. StepLeaf1
    // has just its text, Step3 also an OK button, and Step13 a place button instead.
    for (const auto& [panel, key] : panels) {
        add(std::string(panel) + "/text", key);
        add(std::string(panel) + "/ok/text", "ok");
        add(std::string(panel) + "/place/text", "place");
    }
    // These two panels carry their words in a title, not in a text label, so they can't go through
    // the table above.
    add("HammerCrafingPanel/title", "firstHammer");
    add("HammerCrafingPanel/ok/text", "ok");
    add("quest1guidepanel/title", "hammerChain");
    add("quest1guidepanel/ok/text", "ok");
    for (const char* hint : {"HungerT", "ThirstT", "JumpT"}) add(std::string(hint) + "/ok/text", "ok");
    add("UseAbblePanel/useWater/text", "drinkWater");
    add("UseAbblePanel/useFood/text", "eatFood");
    // Here the named object is itself the label, so the path has no child part.
    add("hungermsg", "hungerMsg");
    add("thirstmsg", "thirstMsg");
}

// Finds the other parts by name and gives them to the spawner, so all of them must have been built
// by now. Most lookups are guarded: a missing part leaves its field as it was and its clicks
// unadded, and the scene still loads.
void wire(tutorial::Build& b) {
    objectspawn& s = b.s;
    dw::World& w = b.world;
    // Stored without a test, so the spawner's field is null when the scene has no quest ladder.
    auto* ladder = w.findComponentByName("QuestManager");
    s.questManager = ladder;
    s.player = b.scene.player;
    if (b.scene.player) s.personController = b.scene.player->getComponent<dw::FirstPersonController>();
    // This must come before the placement points are wired, since they copy touchControlsPanel.
    // Without a joystick they get whatever the field held before.
    if (dw::GameObject* stick = w.findIncludingInactive("Joystick")) s.touchControlsPanel = stick;
    if (auto* points = w.findComponentByName("RaftPointController"))
        static_cast<RaftPointController*>(points)->touchControls = s.touchControlsPanel;
    s.playerscreenpanel = b.scene.playscreen;
    // The spawner keeps both the object, for showing and hiding, and its Button.
    if (dw::GameObject* build = w.findIncludingInactive("Hammarbtn")) {
        s.hammernewbt = build;
        s.hammerbtn = build->getComponent<dw::Button>();
    }
    // Unlike the guarded lookups around them, these three assign whatever they find, so a missing
    // button sets its field to null.
    s.thirstButton = buttonNamed(w, "usewater");
    s.hungerButton = buttonNamed(w, "usefood");
    s.raftButton = buttonNamed(w, "usetoolkit");
    if (dw::GameObject* inv = w.findIncludingInactive("InventoryPanel")) s.invetorypanel = inv;
    if (dw::GameObject* notice = w.findIncludingInactive("AdmightAppear")) s.admightAppear = notice;
    if (dw::GameObject* q = w.findIncludingInactive("quest1firstTut")) s.quest1firstTut = q;
    if (dw::GameObject* q = w.findIncludingInactive("Step9")) s.Step9 = q;

    // The tutorial's hammer: crafting it at quest 0 leads to the hammer's completion.
    if (dw::Button* craft = buttonNamed(w, "crafthammer")) craft->addClick(s.gameObject(), "ActiveHammerMessagePanel");
    // Going on after the hammer starts phase B and its collecting chain; a
    // restart during phase B starts the chain again until it is finished.
    auto& chain = starter(w, s, "SecondChainStarter", "SpawnBushesTwo", spawntimes::nextInChain, [] {
        // Read when the starter's start() runs, not while the scene is wired. With PartB not yet 1
        // the chain waits for the button; with quest 0, PartB at 1 and Tgameplay not 1 it resumes
        // by itself; once Tgameplay is 1 it stays off.
        return keys::Quests.get() == 0 && keys::PartB.get() == 1 && keys::Tgameplay.get() != 1;
    });
    if (dw::Button* next = buttonNamed(w, "hammerNext")) {
        // Two clicks on one button: the first goes to the spawner, the second to the starter. If
        // the chain has already resumed at scene start, the second does nothing, because Begin
        // acts once.
        next->addClick(s.gameObject(), "OnHammerCompleting");
        next->addClick(chain.gameObject(), "Begin");
    }
    // Closing the fence quest's first guide starts its catch chain (crate,
    // plank, barrel, leaf, bush) and sends the ice boxes drifting by.
    auto& quest1 = starter(w, s, "Quest1ChainStarter", "SpawnCrateForQuest1", spawntimes::nextInChain);
    // Neither this starter nor quest1 is given an atStart, so both begin with the button press
    // alone.
    auto& iceBoxes = starter(w, s, "IceBoxStarter", "SpawnIceBox", spawntimes::iceBox);
    // stepquest2 is built with its OK button by buildSteps. The child is tested but its Button is
    // not, so the object named ok has to keep that component. These clicks come on top of the one
    // that closes the card.
    if (s.stepquest2)
        if (dw::GameObject* ok = s.stepquest2->child("ok"))
            for (auto* r : {&quest1, &iceBoxes}) ok->getComponent<dw::Button>()->addClick(r->gameObject(), "Begin");
}

// The instruction cards at the top of the HUD, laid out apart when several are up.
void stackCards(dw::World& w) {
    // Cards are registered by name, whether shown or hidden, so a new step panel must be added to
    // this list as well as to the text table to be laid out with the others.
    auto& stack = w.createObject("StepCardStack").addComponent<StepCardStack>();
    static constexpr const char* cards[] = {"StepLeaf1",
                                            "Stepbush2",
                                            "Step3",
                                            "Stepcrate4",
                                            "Stepwood5",
                                            "Stepbarrel6",
                                            "Step7",
                                            "Stepmetal8",
                                            "nailstep",
                                            "Step9",
                                            "Step10",
                                            "Step11",
                                            "Step12",
                                            "Step15",
                                            "stepquest1",
                                            "stepquest2",
                                            "plankcraftTut",
                                            "Step13",
                                            "questStepbush2",
                                            "questStepwood5",
                                            "questStepmetal8",
                                            "quest1meshpanel",
                                            "Step14",
                                            "wallstep14",
                                            "rooftopstep14",
                                            "plankcraftquest2",
                                            "plankcraftquest3",
                                            "plankcraftquest4",
                                            "ropecraftquest2",
                                            "quest1secondTut",
                                            "quest1firstTut",
                                            "fenceGuidePanel",
                                            "wallGuidePanel",
                                            "rooftopGuidePanel",
                                            "rooffenceGuidePanel",
                                            "topwallGuidePanel",
                                            "HammarT"};
    for (const char* name : cards)
        if (dw::GameObject* o = w.findIncludingInactive(name)) stack.addCard(*o);
    // These two go into a list of their own and are not stacked as cards.
    for (const char* side : {"HammerCrafingPanel", "quest1guidepanel"})
        if (dw::GameObject* o = w.findIncludingInactive(side)) stack.sidePanels.emplace_back(o);
}

} // namespace

// Builds everything first and connects it afterwards. Without a spawner there is nothing to hold
// the panels or run the quests, so the whole tutorial is left out. scene.world is dereferenced
// untested and must be set.
void buildTutorial(GameplayScene& scene) {
    if (!scene.spawner) return;
    tutorial::Build b{scene, *scene.world, *scene.spawner};
    // Falls back to the whole canvas when there is no play screen. The builders dereference hud
    // without a test, so one of the two must exist.
    b.hud = scene.playscreen ? scene.playscreen : scene.canvas;
    // The order counts. buildSteps comes before buildFloors, which copies Step13, and
    // buildGuidance before buildPieces, which looks for an existing fence guide panel.
    tutorial::buildSteps(b);
    tutorial::buildGuidance(b);
    tutorial::buildFloors(b);
    tutorial::buildPieces(b);
    tutorial::buildIntro(b); // last, so the introduction covers the rest of the HUD
    // Labels are looked up by path, so this has to wait until all the builders have run.
    wireTexts(*scene.world);

    wire(b);
    // Needs the finished panels too, since a card that doesn't exist yet would be left out of the
    // stack.
    stackCards(*scene.world);
}

} // namespace game
