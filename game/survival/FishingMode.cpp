/*
 * Runs fishing on two flags: open_ while its screens are up, landed_ once the fish is caught.
 * update watches the zone's isFishing and, when it goes false, lands the catch at once and closes
 * the screens two seconds later. From then on OpenFishing shows only the notice.
 */
#include "game/survival/FishingMode.h"

#include "game/shared/CollisionGroups.h"
#include "game/survival/Fishing.h"
#include "platform/core/World.h"
#include "platform/input/FirstPersonController.h"
#include "platform/physics/Collider.h"

namespace game {

void FishingMode::OpenFishing() {
    if (landed_) { // the scene's one fish is caught: nothing left to fish for
        dw::setShown(nofishleft, true);
        // Pressing again restarts the 2 s, so an earlier press cannot hide the notice too soon.
        cancelInvoke("offNoFishLeft");
        invoke("offNoFishLeft", kNoticeSeconds);
        return;
    }
    open_ = true;
    dw::setShown(fishingspot, true);
    dw::setShown(fishingscreen, true);
    dw::setShown(swingpad, true);
    for (const auto& o : offwhilefishing) dw::setShown(o, false);
    if (dw::FirstPersonController* c = fps.get(); c && fishingview) c->lookAt(fishingview->transform().position());
    dw::GameObject* tmpl = loosefish.get();
    if (!tmpl || !dw::Objects::findAllWithTag("Fishes").empty()) return;
    for (const auto& p : loosefishpoints)
        if (dw::GameObject* at = p.get()) {
            dw::GameObject& f = dw::Objects::instantiate(*tmpl, at->transform().position(), at->transform().rotation());
            dw::Objects::destroy(f, kLooseFishLife);
        }
}

void FishingMode::CloseFishing() {
    open_ = false;
    // Leaving by hand during the 2 s after the catch drops the timed close, which would otherwise
    // show the HUD parts a second time.
    cancelInvoke("CloseFishing");
    dw::setShown(fishingspot, false);
    dw::setShown(fishingscreen, false);
    dw::setShown(swingpad, false);
    for (const auto& o : offwhilefishing) dw::setShown(o, true);
}

void FishingMode::offNoFishLeft() { dw::setShown(nofishleft, false); }

void FishingMode::update() {
    Fishing* zone = fishzone.get();
    if (!open_ || landed_ || !zone || zone->isFishing) return;
    landCatch();
    invoke("CloseFishing", kEndAfterDeath);
}

void FishingMode::landCatch() {
    // Set before the fish is looked up, so update does not land the catch again each frame, even
    // with no fish assigned. fishzone was checked by update, the caller.
    landed_ = true;
    dw::GameObject* fish = fishzone->fish.get();
    if (!fish) return;
    // Out of the spot, so putting the rod away leaves the fish where it died.
    fish->setParent(nullptr);
    fish->setTag(kCatchTag);
    for (dw::Collider* c : fish->getComponents<dw::Collider>()) {
        collision::file(*c, kCatchTag, false); // a catch for the hook, left alone by drifting items
        c->setEnabled(true);
    }
}

} // namespace game
