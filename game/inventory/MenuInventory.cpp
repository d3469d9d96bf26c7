// The inventory screen kept in step with the store: every count, every
// requirement label and the tool buttons' states, recomputed each frame.
#include "game/inventory/MenuInventory.h"

#include "game/shared/Flags.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Analytics.h"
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

void need(const dw::Ref<dw::Label>& label, const char* key, const char* needed) {
    if (dw::Label* l = label.get()) l->text = std::to_string(dw::Prefs::getInt(key)) + needed;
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

void reportToBoth(std::string_view event) {
    dw::DesignAnalytics::newDesignEvent(event);
    dw::EventAnalytics::logEvent(event);
}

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

void MenuInventory::Opening_inventory() {
    dw::DesignAnalytics::newDesignEvent("Open Inventory");
    dw::EventAnalytics::logEvent("OpenInventory");
}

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

    need(GrassValueneedinSpearCraft, "grass", "/5");
    need(WoodValueneedinSpearCraft, "wood", "/5");
    need(metalValueneedinSpearCraft, "metal", "/5");
    need(GrassValueneedinHammarCraft, "grass", "/1");
    need(WoodValueneedinHammarCraft, "wood", "/1");
    need(metalValueneedinHammarCraft, "metal", "/1");
    // The torch takes one oil can, but its label has always asked for two.
    need(oilValueneedintorchCraft, "oil", "/2");
    need(WoodValueneedintorchCraft, "wood", "/2");
    need(clothValueneedintorchCraft, "cloth", "/2");
    need(LeavesValuesinconverion, "leaves", "/1");
    need(BushesValuesinconversion, "bush", "/1");
    need(BarrelValuesinconversion, "barrels", "/1");
    need(CratesValuesinconversion, "crates", "/1");
    need(WoodplankValuesinconversion, "plank", "/1");
    need(Nailconvertvalue, "metal", "/1");
    need(woodenwallmetalconvertvalue, "metal", "/1");
    need(woodenwallcrateconvertvalue, "crates", "/1");
    need(woodenwallbarrelconvertvalue, "barrels", "/1");
    need(woodenwallplankconvertvalue, "plank", "/1");
    need(raftpieceBarrelValuesinconversion, "barrels", "/1");
    need(raftpieceCratesValuesinconversion, "crates", "/1");
    need(raftpieceWoodplankValuesinconversion, "plank", "/1");

    // A tool is made or bought once; then only its use button works, and not
    // while a hook is out.
    const bool hookOut = flags::Fire;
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
