// Water bottles, food cans and tool kits: one item fills its bar and its key
// at the press; the confirmation follows after a 2 s loading indicator. Water
// and food also close the first-refill help and restart the clock, so their
// confirmation comes even when the help had stopped the game.
#include "game/inventory/CraftTexts.h"
#include "game/inventory/MenuInventory.h"
#include "game/shared/EventReport.h"
#include "game/shared/Flags.h"
#include "game/shared/Links.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

namespace {

// The vitals' bar, full again (the key alone would be overwritten by the
// vitals' next copy of their bars).
void fillBar(VitalsLink::Bar bar) {
    if (VitalsLink* v = vitalsLink()) v->setBar(bar, 1.0f);
}

void closeRefillHelp() {
    if (VitalsLink* v = vitalsLink()) v->hideRefillHelp();
    dw::Prefs::setInt("HealthLevel", 1);
}

} // namespace

void MenuInventory::UseofWaterbottle() {
    if (dw::Prefs::getInt("bottle") <= 0) return refuse(false, "Not Enough Resources");
    fillBar(VitalsLink::Bar::Thirst);
    dw::Prefs::setInt("bottle", dw::Prefs::getInt("bottle") - 1);
    // The label shows at once, still with the last confirmation's text.
    dw::setShown(ConsumeMessageDisplay, true);
    dw::setShown(LoadingObjectUse, true);
    dw::Prefs::setFloat("thirst", 1.0f);
    invoke("offCosumemsgthirst", noticeSeconds);
    dw::Time::setTimeScale(1);
    play(usesound);
    analytics::send("Useable_Waterbottle");
    closeRefillHelp();
}

void MenuInventory::Useoffoodpack() {
    if (dw::Prefs::getInt("food") <= 0) return refuse(false, "Not Enough Resources");
    fillBar(VitalsLink::Bar::Hunger);
    dw::Prefs::setInt("food", dw::Prefs::getInt("food") - 1);
    dw::setShown(LoadingObjectUse, true);
    dw::Prefs::setFloat("hunger", 1.0f);
    invoke("offCosumemsghunger", noticeSeconds);
    dw::Time::setTimeScale(1);
    play(usesound);
    analytics::send("Useable_Foodcan");
    closeRefillHelp();
}

void MenuInventory::Useofhealthkit() {
    if (dw::Prefs::getInt("medic") <= 0) return refuse(false, "Not Enough Resources");
    fillBar(VitalsLink::Bar::Health);
    dw::Prefs::setInt("medic", dw::Prefs::getInt("medic") - 1);
    dw::setShown(LoadingObjectUse, true);
    dw::Prefs::setFloat("health", 1.0f);
    invoke("offCosumemhealth", noticeSeconds);
    play(usesound);
}

void MenuInventory::showConsumeConfirmation(const Texts& texts) {
    if (dw::ParticleSystem* p = craftparticle.get()) p->play();
    dw::setShown(ConsumeMessageDisplay, true);
    if (dw::Label* l = ConsumeMessageDisplay.get())
        if (const std::string_view* t = pickText(texts)) l->text.assign(t->data(), t->size());
    dw::setShown(LoadingObjectUse, false);
    dw::setShown(notificationpanel, true);
    invoke("ofmsg", noticeSeconds);
}

void MenuInventory::offCosumemsgthirst() { showConsumeConfirmation(CraftTexts::thirst); }
void MenuInventory::offCosumemsghunger() { showConsumeConfirmation(CraftTexts::hunger); }
void MenuInventory::offCosumemhealth() { showConsumeConfirmation(CraftTexts::raftRepair); }

void MenuInventory::ofmsg() {
    dw::setShown(ConsumeMessageDisplay, false);
    dw::setShown(notificationpanel, false);
}

void MenuInventory::StopTimeWhenrefill() { flags::startloss = 1; }
void MenuInventory::StartTimeWhenrefill() { flags::startloss = 0; }

} // namespace game
