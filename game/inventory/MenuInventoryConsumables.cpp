// Water bottles, food cans and tool kits: one item fills its bar and its key
// at the press; the confirmation follows after a 2 s loading indicator. Water
// and food also close the first-refill help and restart the clock, so their
// confirmation comes even when the help had stopped the game.
#include "game/inventory/CraftTexts.h"
#include "game/inventory/MenuInventory.h"
#include "game/shared/EventReport.h"
#include "game/shared/Flags.h"
#include "game/shared/Keys.h"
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
    keys::HealthLevel.set(1);
}

} // namespace

void MenuInventory::UseofWaterbottle() {
    if (keys::bottle.get() <= 0) return refuse(false, "Not Enough Resources");
    fillBar(VitalsLink::Bar::Thirst);
    keys::bottle.set(keys::bottle.get() - 1);
    // The label shows at once, still with the last confirmation's text.
    dw::setShown(ConsumeMessageDisplay, true);
    dw::setShown(LoadingObjectUse, true);
    keys::thirst.set(1.0f);
    invoke("offCosumemsgthirst", noticeSeconds);
    dw::Time::setTimeScale(1);
    play(usesound);
    analytics::send("Useable_Waterbottle");
    closeRefillHelp();
}

void MenuInventory::Useoffoodpack() {
    if (keys::food.get() <= 0) return refuse(false, "Not Enough Resources");
    fillBar(VitalsLink::Bar::Hunger);
    keys::food.set(keys::food.get() - 1);
    dw::setShown(LoadingObjectUse, true);
    keys::hunger.set(1.0f);
    invoke("offCosumemsghunger", noticeSeconds);
    dw::Time::setTimeScale(1);
    play(usesound);
    analytics::send("Useable_Foodcan");
    closeRefillHelp();
}

void MenuInventory::Useofhealthkit() {
    if (keys::medic.get() <= 0) return refuse(false, "Not Enough Resources");
    fillBar(VitalsLink::Bar::Health);
    keys::medic.set(keys::medic.get() - 1);
    dw::setShown(LoadingObjectUse, true);
    keys::health.set(1.0f);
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
