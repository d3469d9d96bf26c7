// Crafting tools, converting debris into material, buying with shells, and
// the notices around them. Every input a recipe names is both what it needs
// and what it takes.
#include "game/inventory/CraftTexts.h"
#include "game/inventory/MenuInventory.h"
#include "game/inventory/RequiredItemShown.h"
#include "game/shared/EventReport.h"
#include "game/shared/Keys.h"
#include "game/shared/QuestTable.h"
#include "game/shared/Recipes.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <string>
#include <utility>

namespace game {

namespace {

// Holding exactly the amount is enough: 5 of 5 passes, 4 of 5 fails. Inputs with an empty counter
// name are unused slots. Each input is checked by itself, so a recipe should name a counter only
// once.
bool affords(const Recipe& r) {
    for (const auto& in : r.inputs)
        if (!in.counter.empty() && dw::Prefs::getInt(in.counter) < in.amount) return false;
    return true;
}

// Does no check of its own: called without affords() first, it could take a counter below zero.
void spend(const Recipe& r) {
    for (const auto& in : r.inputs)
        if (!in.counter.empty()) dw::Prefs::addInt(in.counter, -in.amount);
}

void add(std::string_view key, int n) { dw::Prefs::addInt(key, n); }

// Takes what the recipe needs and gives what it makes; false when the player holds too little.
bool make(const Recipe& r) {
    // The whole recipe is checked before the first counter changes, so a refusal never leaves it
    // half paid.
    if (!affords(r)) return false;
    spend(r);
    add(r.output, r.yield);
    return true;
}

// Without a text from pickText the label keeps its last one. Unlike the localizers' putText, this
// takes no language index.
void putText(const dw::Ref<dw::Label>& label, const Texts& texts) {
    dw::Label* l = label.get();
    if (!l) return;
    if (const std::string_view* t = pickText(texts)) l->text.assign(t->data(), t->size());
}

} // namespace

void MenuInventory::refuse(bool hints, std::string_view logLine) {
    dw::setShown(notenoughobjects, true);
    dw::setShown(notificationpanel, true);
    // The same off() that ends craft and conversion messages also takes this notice down.
    invoke("off", noticeSeconds);
    if (hints)
        if (auto* shown = dw::Objects::findComponent<RequiredItemShown>()) shown->Animplay();
    if (!logLine.empty()) dw::log(logLine);
    dw::Device::vibrate();
}

// First half of a craft's feedback; the counters have already changed. The message is written now
// but shown by loadingshowcraft() when the loading indicator ends: press at 0 s, message at 2 s,
// all hidden at 4 s. A recipe with a badge shows craftdone from the press on instead of from 2 s.
void MenuInventory::crafted(std::string_view event, const Texts& texts, bool badge) {
    analytics::send(event);
    if (badge) dw::setShown(craftdone, true);
    putText(CraftMessageDisplay, texts);
    dw::setShown(LoadingObjectCraft, true);
    invoke("loadingshowcraft", noticeSeconds);
    play(equipsound);
}

// Same timing as crafted(), but with its own label, badge and indicator, so a conversion does not
// overwrite a craft's text.
void MenuInventory::converted(std::string_view event, const Texts& texts, bool badge) {
    analytics::send(event);
    if (badge) dw::setShown(converiondone, true);
    putText(ConvertMessageDisplay, texts);
    dw::setShown(LoadingObjectConvert, true);
    invoke("loadingshowconversion", noticeSeconds);
    play(equipsound);
}

// --- crafts and conversions: the row says what each takes, makes and reports

bool MenuInventory::makeAndConfirm(const Recipe& r, const Texts& confirmation) {
    if (!make(r)) {
        refuse(true, r.refusalLog);
        return false;
    }
    // The recipe's craft flag picks which set of label, badge and indicator reports the result.
    if (r.craft)
        crafted(r.event, confirmation, r.badge);
    else
        converted(r.event, confirmation, r.badge);
    return true;
}

void MenuInventory::Hammarcraft() {
    // A constexpr reference makes the compiler do the lookup by name, so nothing is searched at
    // the press.
    constexpr const Recipe& r = recipe("Hammarcraft");
    if (!make(r)) return refuse(true, r.refusalLog);
    // Sent only after make() has succeeded, so a refused press does not count as clearing the
    // step.
    if (quests::isFirstRaft(keys::Quests.get())) analytics::send("Quest1_Step9_Cleared");
    crafted(r.event, CraftTexts::hammer, r.badge);
}

void MenuInventory::torchcraft() { makeAndConfirm(recipe("torchcraft"), CraftTexts::torch); }
void MenuInventory::Spearcraft() { makeAndConfirm(recipe("Spearcraft"), CraftTexts::spear); }

void MenuInventory::FishingSpearcraft() {
    makeAndConfirm(recipe("FishingSpearcraft"), CraftTexts::fishingSpear);
    // Runs after a refusal too, which changes nothing because it only rereads the count.
    refreshFishingButton();
}

void MenuInventory::WoodConvert() { makeAndConfirm(recipe("WoodConvert"), CraftTexts::woodenPlank); }
void MenuInventory::WoodenWallConvert() { makeAndConfirm(recipe("WoodenWallConvert"), CraftTexts::woodenWall); }
void MenuInventory::GrassConvert() { makeAndConfirm(recipe("GrassConvert"), CraftTexts::rope); }

void MenuInventory::RaftPieceConvert() {
    constexpr const Recipe& r = recipe("RaftPieceConvert");
    dw::log("converted");
    // Checked here so that the second log line appears only when the conversion goes ahead;
    // makeAndConfirm() then repeats the check on unchanged counters.
    if (!affords(r)) return refuse(true, r.refusalLog);
    dw::log("converteddddddddd");
    makeAndConfirm(r, CraftTexts::raftPiece);
}

void MenuInventory::NailsConvert() {
    constexpr const Recipe& r = recipe("NailsConvert");
    // A refused press must return before Step9 can open.
    if (!affords(r)) return refuse(true, r.refusalLog);
    // The first nails of the first quest lead on to the hammer.
    if (quests::isFirstRaft(keys::Quests.get()) && keys::nail.get() <= 0) dw::setShown(Step9, true);
    // Has to follow the Step9 test: it adds the yield, after which nail is above zero and the
    // first batch can no longer be told apart.
    makeAndConfirm(r, CraftTexts::nails);
}

// Second half of a craft's feedback, reached by name from crafted(), so a rename has to change
// that string as well.
void MenuInventory::loadingshowcraft() {
    if (dw::ParticleSystem* p = craftparticle.get()) p->play();
    dw::setShown(CraftMessageDisplay, true);
    dw::setShown(craftdone, true);
    dw::setShown(LoadingObjectCraft, false);
    dw::setShown(notificationpanel, true);
    invoke("off", noticeSeconds);
}

void MenuInventory::loadingshowconversion() {
    if (dw::ParticleSystem* p = craftparticle.get()) p->play();
    dw::setShown(converiondone, true);
    dw::setShown(ConvertMessageDisplay, true);
    dw::setShown(LoadingObjectConvert, false);
    dw::setShown(notificationpanel, true);
    invoke("off", noticeSeconds);
}

// One closer for refusals, crafts and conversions alike, whichever of them is showing. The loading
// indicators are not its concern; their own callbacks hide them.
void MenuInventory::off() {
    dw::setShown(notenoughobjects, false);
    dw::setShown(converiondone, false);
    dw::setShown(craftdone, false);
    dw::setShown(CraftMessageDisplay, false);
    dw::setShown(ConvertMessageDisplay, false);
    dw::setShown(notificationpanel, false);
}

// --- purchases

void MenuInventory::buy(const Purchase& p) {
    // A price equal to the shells held is accepted and leaves 0. Ownership is not looked at here:
    // update() is what disables the hammer and spear purchase buttons once one is held.
    const int shells = keys::Shells.get();
    if (shells < p.price) return refuse(false, p.refusalLog);
    keys::Shells.set(shells - p.price);
    play(usesound);
    add(p.output, 1);
}

void MenuInventory::PurchaseWoodplanl() { buy(purchase("PurchaseWoodplanl")); }
void MenuInventory::Purchaserope() { buy(purchase("Purchaserope")); }
void MenuInventory::Purchasespear() { buy(purchase("Purchasespear")); }
void MenuInventory::PurchaseHammar() { buy(purchase("PurchaseHammar")); }
void MenuInventory::PurchaseTorch() { buy(purchase("PurchaseTorch")); }

// --- already-crafted notice

void MenuInventory::hammercheck() {
    // Without a hammer there is nothing to announce; update() shows the cover for this notice only
    // from a count of 1.
    if (keys::Hammar.get() == 0) return;
    dw::setShown(notificationpanel, true);
    dw::setShown(alreadycraftednotify, true);
    dw::Device::vibrate();
    invoke("alreadyoff", noticeSeconds);
}

void MenuInventory::spearcheck() {
    if (keys::Spear.get() == 0) return;
    dw::setShown(notificationpanel, true);
    dw::setShown(alreadycraftednotify, true);
    dw::Device::vibrate();
    invoke("alreadyoff", noticeSeconds);
}

// Separate from off(), which leaves alreadycraftednotify up; both close the shared
// notificationpanel.
void MenuInventory::alreadyoff() {
    dw::setShown(notificationpanel, false);
    dw::setShown(alreadycraftednotify, false);
}

// --- the rope-crafting animation

void MenuInventory::RopeCrafting() {
    // Starts a chain in which each step schedules the next: panel at 0 s, animation at 3 s, tick
    // at 3.25 s, panel closed at 5.25 s.
    dw::setShown(HammerPannel, true);
    dw::log("Rope goted");
    invoke("RopeAnimDely", ropeAnimAfter);
}

void MenuInventory::RopeAnimDely() {
    // The animation is started by enabling its animator; a missing object or animator does not
    // stop the chain.
    if (ropeanim)
        if (auto* animator = ropeanim->getComponent<dw::Animator>()) animator->setEnabled(true);
    if (dw::Image* f = ropeFiller.get()) f->fillAmount = 1.0f;
    invoke("RopeTickDely", ropeTickAfter);
}

void MenuInventory::RopeTickDely() {
    dw::setShown(ropeTick, true);
    invoke("HideHammerPanel", hammerPanelFor);
}

void MenuInventory::HideHammerPanel() { dw::setShown(HammerPannel, false); }

// --- step panels of the quest guidance

void MenuInventory::ActiveStep10() {
    // Needs the quest value to be exactly 3 and at least three walls: 2 is not enough.
    if (keys::Quests.get() == 3 && keys::woodenwall.get() > 2) dw::setShown(Step10, true);
}

// Closes the panel that NailsConvert() opens.
void MenuInventory::Nine() { dw::setShown(Step9, false); }

} // namespace game
