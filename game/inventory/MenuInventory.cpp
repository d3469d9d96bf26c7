// The inventory screen kept in step with the store: every count, every
// requirement label and the tool buttons' states, recomputed each frame.
#include "game/inventory/MenuInventory.h"

#include "game/shared/EventReport.h"
#include "game/shared/Flags.h"
#include "game/shared/Recipes.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <string>

namespace game {

namespace {

void hide(const dw::Ref<dw::GameObject>& o) {
    if (dw::GameObject* g = o.get()) g->setActive(false);
}
void hide(const dw::Ref<dw::Label>& l) {
    if (dw::Label* label = l.get()) label->gameObject().setActive(false);
}

void count(const dw::Ref<dw::Label>& label, const char* key) {
    if (dw::Label* l = label.get()) l->text = std::to_string(dw::Prefs::getInt(key));
}

// "count/target" for one ingredient of a recipe.
void need(const dw::Ref<dw::Label>& label, const Recipe& r, std::string_view counter) {
    const Ingredient* in = r.input(counter);
    if (dw::Label* l = label.get(); l && in) l->text = std::to_string(dw::Prefs::getInt(counter)) + in->label();
}

// A button the player can press, and whose image takes the touch.
void setUsable(const dw::Ref<dw::Button>& button, bool usable) {
    dw::Button* b = button.get();
    if (!b) return;
    b->interactable = usable;
    if (dw::Graphic* g = b->graphic()) g->raycastTarget = usable;
}
void setInteractable(const dw::Ref<dw::Button>& button, bool on) {
    if (dw::Button* b = button.get()) b->interactable = on;
}
void setTouchable(const dw::Ref<dw::Button>& button, bool on) {
    if (dw::Button* b = button.get())
        if (dw::Graphic* g = b->graphic()) g->raycastTarget = on;
}

} // namespace

void MenuInventory::awake() {
    instances::MenuInventory = this;
    hide(LoadingMenu);
    hide(tjump);
    hide(notenoughobjects);
    hide(converiondone);
    hide(craftdone);
    hide(LoadingObjectConvert);
    hide(LoadingObjectCraft);
    hide(LoadingObjectUse);
    hide(ConsumeMessageDisplay);
    hide(CraftMessageDisplay);
    hide(ConvertMessageDisplay);
    hide(HammarActiveinInventory);
    hide(notificationpanel);
    hide(alreadycraftednotify);
}

bool MenuInventory::pauseMenuShown() const { return pausePanel && pausePanel->activeInHierarchy(); }

void MenuInventory::play(const dw::AudioClipPtr& clip) {
    if (!clip) return;
    if (auto* source = gameObject().getComponentInParent<dw::AudioSource>()) source->playOneShot(clip);
}

void MenuInventory::Opening_inventory() { analytics::send("OpenInventory"); }

void MenuInventory::refreshFishingButton() { setInteractable(fishingbutton, dw::Prefs::getInt("FishingSpear") > 0); }

void MenuInventory::update() {
    refreshFishingButton();

    count(Shellsbar, "Shells");
    count(BarrelValues, "barrels");
    count(ClothValues, "cloth");
    count(WaterBottleValues, "bottle");
    count(MetalValues, "metal");
    count(SeaFoodValues, "food");
    count(GrassValues, "grass");
    count(LeavesValues, "leaves");
    count(MedicValues, "medic");
    count(CratesValues, "crates");
    count(WoodValues, "wood");
    count(OilcaneValues, "oil");
    count(BushesValues, "bush");
    count(WoodplankValues, "plank");
    count(nailValues, "nail");
    count(raftpiececonvertvalue, "raftpiece");
    count(woodenwallValues, "woodenwall");

    constexpr const Recipe &spear = recipe("Spearcraft"), &hammer = recipe("Hammarcraft"),
                           &torch = recipe("torchcraft"), &rope = recipe("GrassConvert"),
                           &plank = recipe("WoodConvert"), &nails = recipe("NailsConvert"),
                           &wall = recipe("WoodenWallConvert"), &piece = recipe("RaftPieceConvert");
    need(GrassValueneedinSpearCraft, spear, "grass");
    need(WoodValueneedinSpearCraft, spear, "wood");
    need(metalValueneedinSpearCraft, spear, "metal");
    need(GrassValueneedinHammarCraft, hammer, "grass");
    need(WoodValueneedinHammarCraft, hammer, "wood");
    need(metalValueneedinHammarCraft, hammer, "metal");
    need(oilValueneedintorchCraft, torch, "oil");
    need(WoodValueneedintorchCraft, torch, "wood");
    need(clothValueneedintorchCraft, torch, "cloth");
    need(LeavesValuesinconverion, rope, "leaves");
    need(BushesValuesinconversion, rope, "bush");
    need(BarrelValuesinconversion, plank, "barrels");
    need(CratesValuesinconversion, plank, "crates");
    need(WoodplankValuesinconversion, plank, "plank");
    need(Nailconvertvalue, nails, "metal");
    need(woodenwallmetalconvertvalue, wall, "metal");
    need(woodenwallcrateconvertvalue, wall, "crates");
    need(woodenwallbarrelconvertvalue, wall, "barrels");
    need(woodenwallplankconvertvalue, wall, "plank");
    need(raftpieceBarrelValuesinconversion, piece, "barrels");
    need(raftpieceCratesValuesinconversion, piece, "crates");
    need(raftpieceWoodplankValuesinconversion, piece, "plank");

    // A tool is made or bought once; then only its use button works, and not
    // while a hook is out.
    const bool hookOut = flags::Fire;
    if (dw::Button* b = hammercrafted.get()) b->gameObject().setActive(dw::Prefs::getInt("Hammar") >= 1);
    if (dw::Button* b = spearcrafted.get()) b->gameObject().setActive(dw::Prefs::getInt("Spear") >= 1);
    if (dw::Prefs::getInt("Hammar") < 1) {
        setUsable(crafthammer, true);
        setUsable(purchasehammer, true);
        setInteractable(HammarWorking, false);
    } else {
        setUsable(crafthammer, false);
        setUsable(purchasehammer, false);
        setInteractable(HammarWorking, !hookOut);
    }
    if (dw::Prefs::getInt("Spear") < 1) {
        setUsable(craftspear, true);
        setUsable(purchasespear, true);
        setInteractable(SpearWorking, false);
    } else {
        setUsable(craftspear, false);
        setUsable(purchasespear, false);
        setInteractable(SpearWorking, !hookOut);
    }
    if (dw::Prefs::getInt("FishingSpear") < 1) {
        setUsable(craftFishingSpearbtn, true);
    } else {
        setInteractable(craftFishingSpearbtn, false);
        setTouchable(craftspear, false);
        setInteractable(SpearWorking, !hookOut);
    }
}

} // namespace game
