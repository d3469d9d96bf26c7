/*
 * Switches the view between air and water on the player's trigger events and, separately, drives
 * the weapon buttons and the hurt once a frame. Entry and exit mirror each other over the same
 * effects and both set the fog through `setFog`; the exit also schedules `off` by name to clear
 * the drops. Entry closes the weapon buttons at once, but from the next `update` on they follow
 * `flags::grounded` and `flags::Fire` again.
 */
#include "game/survival/playerdamage.h"

#include "game/shared/Flags.h"
#include "game/shared/Links.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

namespace {

bool isArm() {
    std::string cpu = dw::Device::processorType();
    // Upper-casing first makes the search ignore case, so "arm64" is found as "ARM64". The
    // unsigned char parameter matters because toupper is undefined for negative values other than
    // EOF.
    std::transform(cpu.begin(), cpu.end(), cpu.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return cpu.find("ARM") != std::string::npos;
}

void setFog(const dw::Color& color, float density) {
    dw::RenderSettings::setFogColor(color);
    dw::RenderSettings::setFogDensity(density);
}

} // namespace

void playerdamage::awake() {
    audio = gameObject().getComponent<dw::AudioSource>();
    normalcolor = kNormalFog;
    underwatercolor = kUnderwaterFog;
    dw::setShown(dropsonscreen, false);
}

void playerdamage::update() {
    // A hurt that waits for the clock, like everything else of play: the
    // pause menu, a failure and the completion hold stop it.
    if (VitalsLink* v = vitalsLink(); v && dw::Time::timeScale() > 0) v->TakeDamage(damage ? damagePerFrame : 0);
    // On the ground with `Fire` set, neither branch touches the buttons, so they keep the state
    // they had.
    if (flags::grounded) {
        if (!flags::Fire) setWeapons(true);
    } else {
        setWeapons(false);
    }
}

void playerdamage::setWeapons(bool usable) {
    for (const auto& ref : WeaponsBtn)
        if (dw::Button* b = ref.get()) {
            b->interactable = usable;
            if (dw::Graphic* g = b->graphic()) g->raycastTarget = usable;
        }
}

dw::GameObject* playerdamage::armEffect() const {
    // Null makes both trigger handlers skip the switch, so on other processors neither normal
    // effect is touched.
    if (!isArm()) return nullptr;
    return dw::Device::is64Bit() ? OriginalEffect2.get() : OriginalEffect1.get();
}

void playerdamage::onTriggerEnter(dw::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    dw::setShown(UnderwaterEffect, true);
    if (dw::GameObject* e = armEffect()) e->setActive(false);
    dw::setShown(bubbles, true);
    setWeapons(false);
    if (dw::AudioSource* a = audio.get()) a->playOneShot(watersplash, 1);
    setFog(underwatercolor, kUnderwaterFogDensity);
}

void playerdamage::onTriggerExit(dw::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    dw::setShown(UnderwaterEffect, false);
    if (dw::GameObject* e = armEffect()) e->setActive(true);
    dw::setShown(bubbles, false);
    dw::setShown(dropsonscreen, true);
    if (dw::AudioSource* a = audio.get()) a->playOneShot(wateremergeout, 1);
    setFog(normalcolor, kNormalFogDensity);
    invoke("off", dropsSeconds);
}

void playerdamage::off() { dw::setShown(dropsonscreen, false); }

void foggenerator::awake() {
    normalcolor = kNormalFog;
    underwatercolor = kUnderwaterFog;
}

// Only the fog changes on this contact; the tint, bubbles and sound belong to the volume's
// trigger.
void foggenerator::onCollisionEnter(const dw::Contact& contact) {
    if (contact.gameObject && contact.gameObject->compareTag("Player")) setFog(underwatercolor, kUnderwaterFogDensity);
}

} // namespace game
