// The inventory screen kept in step with the store: every count, every
// requirement label and the tool buttons' states, recomputed each frame.
#include "game/inventory/MenuInventory.h"

#include "game/shared/EventReport.h"
#include "game/shared/Flags.h"
#include "game/shared/Keys.h"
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

void count(const dw::Ref<dw::Label>& label, const Key<int>& key) {
    if (dw::Label* l = label.get()) l->text = std::to_string(key.get());
}

// "count/target" for one ingredient of a recipe.
void need(const dw::Ref<dw::Label>& label, const Recipe& r, const Key<int>& counter) {
    const Ingredient* in = r.input(counter);
    if (dw::Label* l = label.get(); l && in) l->text = std::to_string(counter.get()) + in->label();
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

void MenuInventory::refreshFishingButton() { setInteractable(fishingbutton, keys::FishingSpear.get() > 0); }

void MenuInventory::update() {
    refreshFishingButton();

    count(Shellsbar, keys::Shells);
    count(BarrelValues, keys::barrels);
    count(ClothValues, keys::cloth);
    count(WaterBottleValues, keys::bottle);
    count(MetalValues, keys::metal);
    count(SeaFoodValues, keys::food);
    count(GrassValues, keys::grass);
    count(LeavesValues, keys::leaves);
    count(MedicValues, keys::medic);
    count(CratesValues, keys::crates);
    count(WoodValues, keys::wood);
    count(OilcaneValues, keys::oil);
    count(BushesValues, keys::bush);
    count(WoodplankValues, keys::plank);
    count(nailValues, keys::nail);
    count(raftpiececonvertvalue, keys::raftpiece);
    count(woodenwallValues, keys::woodenwall);

    constexpr const Recipe &spear = recipe("Spearcraft"), &hammer = recipe("Hammarcraft"),
                           &torch = recipe("torchcraft"), &rope = recipe("GrassConvert"),
                           &plank = recipe("WoodConvert"), &nails = recipe("NailsConvert"),
                           &wall = recipe("WoodenWallConvert"), &piece = recipe("RaftPieceConvert");
    need(GrassValueneedinSpearCraft, spear, keys::grass);
    need(WoodValueneedinSpearCraft, spear, keys::wood);
    need(metalValueneedinSpearCraft, spear, keys::metal);
    need(GrassValueneedinHammarCraft, hammer, keys::grass);
    need(WoodValueneedinHammarCraft, hammer, keys::wood);
    need(metalValueneedinHammarCraft, hammer, keys::metal);
    need(oilValueneedintorchCraft, torch, keys::oil);
    need(WoodValueneedintorchCraft, torch, keys::wood);
    need(clothValueneedintorchCraft, torch, keys::cloth);
    need(LeavesValuesinconverion, rope, keys::leaves);
    need(BushesValuesinconversion, rope, keys::bush);
    need(BarrelValuesinconversion, plank, keys::barrels);
    need(CratesValuesinconversion, plank, keys::crates);
    need(WoodplankValuesinconversion, plank, keys::plank);
    need(Nailconvertvalue, nails, keys::metal);
    need(woodenwallmetalconvertvalue, wall, keys::metal);
    need(woodenwallcrateconvertvalue, wall, keys::crates);
    need(woodenwallbarrelconvertvalue, wall, keys::barrels);
    need(woodenwallplankconvertvalue, wall, keys::plank);
    need(raftpieceBarrelValuesinconversion, piece, keys::barrels);
    need(raftpieceCratesValuesinconversion, piece, keys::crates);
    need(raftpieceWoodplankValuesinconversion, piece, keys::plank);

    // A tool is made or bought once; then only its use button works, and not
    // while a hook is out.
    const bool hookOut = flags::Fire;
    if (dw::Button* b = hammercrafted.get()) b->gameObject().setActive(keys::Hammar.get() >= 1);
    if (dw::Button* b = spearcrafted.get()) b->gameObject().setActive(keys::Spear.get() >= 1);
    if (keys::Hammar.get() < 1) {
        setUsable(crafthammer, true);
        setUsable(purchasehammer, true);
        setInteractable(HammarWorking, false);
    } else {
        setUsable(crafthammer, false);
        setUsable(purchasehammer, false);
        setInteractable(HammarWorking, !hookOut);
    }
    if (keys::Spear.get() < 1) {
        setUsable(craftspear, true);
        setUsable(purchasespear, true);
        setInteractable(SpearWorking, false);
    } else {
        setUsable(craftspear, false);
        setUsable(purchasespear, false);
        setInteractable(SpearWorking, !hookOut);
    }
    if (keys::FishingSpear.get() < 1) {
        setUsable(craftFishingSpearbtn, true);
    } else {
        setInteractable(craftFishingSpearbtn, false);
        setTouchable(craftspear, false);
        setInteractable(SpearWorking, !hookOut);
    }
}

} // namespace game
