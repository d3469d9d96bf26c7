/*
 * Charges, throws and re-arms the hook launcher. PressForceApply() sets enter, update() fills the
 * bar while it is set, and UpForceApply() creates the hook through Goahead() and hands it the
 * force. The way back is the shared findoff flag, raised by the hook's arrive(): update() then
 * shows the resting hook and frees the button.
 */
#include "game/collect/InstantiateHook.h"

#include "game/collect/Collideandgetobjectback.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <cstdio>

namespace game {

namespace {
// A full charge throws with force 1000; the label reads the charge as up to 50 m.
constexpr float forcePerCharge = 1000.0f;
// A bar at 0.5 reads "25.0m" and throws with force 500.
constexpr double metresPerCharge = 50.0;
} // namespace

void InstantiateHook::awake() { check = 0; }

bool InstantiateHook::hookExists() { return dw::Objects::findComponent<Collideandgetobjectback>() != nullptr; }

void InstantiateHook::PressForceApply() {
    if (hookExists()) return;
    enter = true;
    playOnce(loadsound);
}

void InstantiateHook::UpForceApply() {
    if (hookExists()) return;
    // Has to come before the force is written, because it sets hookob to the new hook.
    Goahead();
    enter = false;
    float fill = ForceBar ? ForceBar->fillAmount : 0.0f;
    if (hookob)
        if (auto* hook = hookob->getComponent<Collideandgetobjectback>()) hook->Forceget = fill * forcePerCharge;
    // Emptied after the fill was read, so the next charge starts from 0.
    if (ForceBar) ForceBar->fillAmount = 0;
}

void InstantiateHook::Goahead() {
    if (!Hook) {
        dw::log("the hook launcher has no hook template");
        return;
    }
    auto& self = transform();
    dw::GameObject& hook = dw::Objects::instantiate(*Hook, self.position(), self.rotation());
    hookob = &hook;
    if (Raft) hook.setParent(Raft.get(), true);
    if (hooktoshowoff) hooktoshowoff->setActive(false);
    if (fire)
        if (auto* anim = gameObject().getComponentInParent<dw::Animation>()) anim->play(fire->name);
    playOnce(firesound);
    check = 1;
    Fire = true;
    findoff = false;
    setButtonUsable(false);
}

void InstantiateHook::update() {
    dw::GameObject* label = distanceText ? &distanceText->gameObject() : nullptr;
    if (enter) {
        if (label && !label->activeSelf()) label->setActive(true);
        if (ForceBar) {
            // The bar holds 0..1, so a charge past 1 s throws as hard as 1 s.
            ForceBar->fillAmount = dw::math::clamp01(ForceBar->fillAmount + dw::Time::deltaTime());
            if (distanceText) {
                char text[32];
                std::snprintf(text, sizeof text, "%.1fm", double(ForceBar->fillAmount) * metresPerCharge);
                distanceText->text = text;
            }
        }
    } else if (label && label->activeSelf()) {
        label->setActive(false);
    }

    if (findoff) {
        if (hooktoshowoff) hooktoshowoff->setActive(true);
        // findoff stays set until the next throw, so check is what limits the reload sound to one
        // play per return.
        if (check == 1) {
            playOnce(loadsound);
            check = 0;
        }
        if (playerGrounded()) setButtonUsable(true);
    }

    // A hook destroyed here does not go through arrive(), so its catch is not added to the
    // counters.
    if (!playerGrounded() && hookob) dw::Objects::destroy(hookob.get());
}

void InstantiateHook::setButtonUsable(bool usable) {
    if (!FireButton) return;
    FireButton->interactable = usable;
    // The graphic follows the button, so a dead button does not catch pointer rays either.
    if (dw::Graphic* g = FireButton->graphic()) g->raycastTarget = usable;
}

void InstantiateHook::playOnce(const dw::AudioClipPtr& clip) {
    if (!clip) return;
    if (auto* source = gameObject().getComponentInParent<dw::AudioSource>()) source->playOneShot(clip);
}

bool playerGrounded() { return flags::grounded; }

} // namespace game
