// Crafting tools, converting debris into material, buying with shells, and
// the notices around them. Every input a recipe names is both what it needs
// and what it takes.
#include "game/inventory/CraftTexts.h"
#include "game/inventory/MenuInventory.h"
#include "game/inventory/RequiredItemShown.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace game {

namespace {

using Cost = std::pair<const char*, int>;

bool affords(std::initializer_list<Cost> costs) {
    for (const auto& [key, n] : costs)
        if (dw::Prefs::getInt(key) < n) return false;
    return true;
}

void spend(std::initializer_list<Cost> costs) {
    for (const auto& [key, n] : costs) dw::Prefs::setInt(key, dw::Prefs::getInt(key) - n);
}

void add(const char* key, int n) { dw::Prefs::setInt(key, dw::Prefs::getInt(key) + n); }

void putText(const dw::Ref<dw::Label>& label, const Texts& texts) {
    dw::Label* l = label.get();
    if (!l) return;
    if (const std::string_view* t = pickText(texts)) l->text.assign(t->data(), t->size());
}

} // namespace

void MenuInventory::refuse(bool hints, std::string_view logLine) {
    dw::setShown(notenoughobjects, true);
    dw::setShown(notificationpanel, true);
    invoke("off", 2);
    if (hints)
        if (auto* shown = dw::Objects::findComponent<RequiredItemShown>()) shown->Animplay();
    if (!logLine.empty()) dw::log(logLine);
    dw::Device::vibrate();
}

void MenuInventory::crafted(std::string_view event, const Texts& texts, bool badge) {
    reportToBoth(event);
    if (badge) dw::setShown(craftdone, true);
    putText(CraftMessageDisplay, texts);
    dw::setShown(LoadingObjectCraft, true);
    invoke("loadingshowcraft", 2);
    play(equipsound);
}

void MenuInventory::converted(std::string_view event, const Texts& texts, bool badge) {
    reportToBoth(event);
    if (badge) dw::setShown(converiondone, true);
    putText(ConvertMessageDisplay, texts);
    dw::setShown(LoadingObjectConvert, true);
    invoke("loadingshowconversion", 2);
    play(equipsound);
}

// --- crafts

void MenuInventory::Hammarcraft() {
    if (!affords({{"metal", 1}, {"wood", 1}, {"grass", 1}})) return refuse(true, {});
    spend({{"metal", 1}, {"wood", 1}, {"grass", 1}});
    add("Hammar", 1);
    if (dw::Prefs::getInt("Quests") == 0) reportToBoth("Quest1_Step9_Cleared");
    crafted("Craftable_Hammer", CraftTexts::hammer, true);
}

void MenuInventory::torchcraft() {
    if (!affords({{"oil", 1}, {"wood", 2}, {"cloth", 2}})) return refuse(true, {});
    spend({{"oil", 1}, {"wood", 2}, {"cloth", 2}});
    add("Torch", 1);
    crafted("Craftable_Tourch", CraftTexts::torch, true);
}

void MenuInventory::Spearcraft() {
    if (!affords({{"metal", 5}, {"wood", 5}, {"grass", 5}})) return refuse(true, {});
    spend({{"metal", 5}, {"wood", 5}, {"grass", 5}});
    add("Spear", 1);
    crafted("Craftable_Spear", CraftTexts::spear, false);
}

void MenuInventory::FishingSpearcraft() {
    if (!affords({{"metal", 2}, {"grass", 1}})) {
        refuse(true, "Not Enough Resources");
    } else {
        spend({{"metal", 2}, {"grass", 1}});
        add("FishingSpear", 1);
        crafted("Craftable_FishingSpear", CraftTexts::fishingSpear, false);
    }
    refreshFishingButton();
}

// --- conversions

void MenuInventory::WoodConvert() {
    if (!affords({{"crates", 1}, {"plank", 1}, {"barrels", 1}})) return refuse(true, "Not Enough Resources");
    spend({{"crates", 1}, {"plank", 1}, {"barrels", 1}});
    add("wood", 1);
    converted("Convertable_Woodenplank", CraftTexts::woodenPlank, true);
}

void MenuInventory::RaftPieceConvert() {
    dw::log("converted");
    if (!affords({{"crates", 1}, {"plank", 1}, {"barrels", 1}})) return refuse(true, "Not Enough Resources");
    dw::log("converteddddddddd");
    spend({{"crates", 1}, {"plank", 1}, {"barrels", 1}});
    add("raftpiece", 1);
    converted("Convertable_RaftPiece", CraftTexts::raftPiece, true);
}

void MenuInventory::WoodenWallConvert() {
    if (!affords({{"crates", 1}, {"plank", 1}, {"barrels", 1}, {"metal", 1}}))
        return refuse(true, "Not Enough Resources");
    spend({{"crates", 1}, {"plank", 1}, {"barrels", 1}, {"metal", 1}});
    add("woodenwall", 1);
    converted("Convertable_WoodenWall", CraftTexts::woodenWall, true);
}

void MenuInventory::GrassConvert() {
    if (!affords({{"bush", 1}, {"leaves", 1}})) return refuse(true, "Not Enough Resources");
    spend({{"bush", 1}, {"leaves", 1}});
    add("grass", 1);
    converted("Convertable_Rope", CraftTexts::rope, false);
}

void MenuInventory::NailsConvert() {
    if (!affords({{"metal", 1}})) return refuse(true, "Not Enough Resources");
    // The first nails of the first quest lead on to the hammer.
    if (dw::Prefs::getInt("Quests") == 0 && dw::Prefs::getInt("nail") <= 0) dw::setShown(Step9, true);
    spend({{"metal", 1}});
    add("nail", 20);
    converted("Convertable_Nails", CraftTexts::nails, false);
}

void MenuInventory::loadingshowcraft() {
    if (dw::ParticleSystem* p = craftparticle.get()) p->play();
    dw::setShown(CraftMessageDisplay, true);
    dw::setShown(craftdone, true);
    dw::setShown(LoadingObjectCraft, false);
    dw::setShown(notificationpanel, true);
    invoke("off", 2);
}

void MenuInventory::loadingshowconversion() {
    if (dw::ParticleSystem* p = craftparticle.get()) p->play();
    dw::setShown(converiondone, true);
    dw::setShown(ConvertMessageDisplay, true);
    dw::setShown(LoadingObjectConvert, false);
    dw::setShown(notificationpanel, true);
    invoke("off", 2);
}

void MenuInventory::off() {
    dw::setShown(notenoughobjects, false);
    dw::setShown(converiondone, false);
    dw::setShown(craftdone, false);
    dw::setShown(CraftMessageDisplay, false);
    dw::setShown(ConvertMessageDisplay, false);
    dw::setShown(notificationpanel, false);
}

// --- purchases

void MenuInventory::purchase(int price, std::string_view output, std::string_view refusalLog) {
    const int shells = dw::Prefs::getInt("Shells");
    if (shells < price) return refuse(false, refusalLog);
    dw::Prefs::setInt("Shells", shells - price);
    play(usesound);
    dw::Prefs::setInt(output, dw::Prefs::getInt(output) + 1);
}

void MenuInventory::PurchaseWoodplanl() { purchase(10, "wood", "Not Enough Resources"); }
void MenuInventory::Purchaserope() { purchase(10, "grass", "Not Enough Resources"); }
void MenuInventory::Purchasespear() { purchase(50, "Spear", "Not Enough Resources"); }
void MenuInventory::PurchaseHammar() { purchase(50, "Hammar", "not enough resources"); }
void MenuInventory::PurchaseTorch() { purchase(50, "Torch", "Not Enough Resources"); }

// --- already-crafted notice

void MenuInventory::hammercheck() {
    if (dw::Prefs::getInt("Hammar") == 0) return;
    dw::setShown(notificationpanel, true);
    dw::setShown(alreadycraftednotify, true);
    dw::Device::vibrate();
    invoke("alreadyoff", 2);
}

void MenuInventory::spearcheck() {
    if (dw::Prefs::getInt("Spear") == 0) return;
    dw::setShown(notificationpanel, true);
    dw::setShown(alreadycraftednotify, true);
    dw::Device::vibrate();
    invoke("alreadyoff", 2);
}

void MenuInventory::alreadyoff() {
    dw::setShown(notificationpanel, false);
    dw::setShown(alreadycraftednotify, false);
}

// --- the rope-crafting animation

void MenuInventory::RopeCrafting() {
    dw::setShown(HammerPannel, true);
    dw::log("Rope goted");
    invoke("RopeAnimDely", 3);
}

void MenuInventory::RopeAnimDely() {
    if (ropeanim)
        if (auto* animator = ropeanim->getComponent<dw::Animator>()) animator->setEnabled(true);
    if (dw::Image* f = ropeFiller.get()) f->fillAmount = 1.0f;
    invoke("RopeTickDely", 0.25f);
}

void MenuInventory::RopeTickDely() {
    dw::setShown(ropeTick, true);
    invoke("HideHammerPanel", 2);
}

void MenuInventory::HideHammerPanel() { dw::setShown(HammerPannel, false); }

// --- step panels of the quest guidance

void MenuInventory::ActiveStep10() {
    if (dw::Prefs::getInt("Quests") == 3 && dw::Prefs::getInt("woodenwall") > 2) dw::setShown(Step10, true);
}

void MenuInventory::Nine() { dw::setShown(Step9, false); }

} // namespace game
