#include "game/survival/TorchSetting.h"

#include "platform/physics/Collider.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace game {

void TorchSetting::start() {
    setFireButton(false);
    firetorchactive = 0;
    for (auto& fixture : TorchOB) dw::setShown(fixture, false);
}

void TorchSetting::update() {
    const bool burning = firetorchactive == 1;
    // Take torch shows only when it can be used: a torch held and none in hand
    // (the put-out button takes its place while one burns).
    if (dw::Button* b = torchactive.get()) {
        const bool held = keys::Torch.get() > 0;
        b->interactable = held;
        b->gameObject().setActive(held && !burning);
    }
    for (int i = 0; i < kSpots; ++i) {
        const std::size_t k = std::size_t(i);
        if (keys::firePlaces[k].get() == 1) {
            dw::setShown(ParticleOB[k], false);
            dw::setShown(ColliderOB[k], false);
            dw::setShown(FireOB[k], true);
            dw::setShown(TorchOB[k], true);
        } else {
            // The fixture keeps its state: hidden since the scene began.
            dw::setShown(ParticleOB[k], burning);
            dw::setShown(ColliderOB[k], burning);
            dw::setShown(FireOB[k], false);
        }
    }
    // A spot hidden around the player (the torch put out) reports no exit:
    // the fire button closes with it, or it would light that spot from afar.
    if (dw::GameObject* spot = getCollider.get(); spot && !spot->activeInHierarchy()) setFireButton(false);
    dw::setShown(torchinhand, burning);
    dw::setShown(torchoff, burning);
    dw::setShown(alltorches, burning && keys::Torch.get() > 1);
}

void TorchSetting::inSpot(dw::Collider& other) {
    if (!other.gameObject().compareTag(kSpotTag)) return;
    setFireButton(true);
    getCollider = &other.gameObject();
}

void TorchSetting::onTriggerExit(dw::Collider& other) {
    if (other.gameObject().compareTag(kSpotTag)) setFireButton(false);
}

void TorchSetting::FireTorchActive() { firetorchactive = 1; }

void TorchSetting::noFireTorchActive() { firetorchactive = 0; }

void TorchSetting::FirebtnCall() {
    setFireButton(false);
    keys::Torch.set(0);
    if (dw::GameObject* spot = getCollider.get()) {
        const std::string& name = spot->name();
        for (int i = 1; i <= kSpots; ++i)
            if (name == std::to_string(i)) keys::firePlaces[std::size_t(i - 1)].set(1);
    }
    // The torch in hand went into the fire. Left burning, it would keep the
    // other spots open and light all five with the one torch.
    noFireTorchActive();
}

void TorchSetting::setFireButton(bool usable) {
    dw::Button* b = Firebtn.get();
    if (!b) return;
    b->interactable = usable;
    if (dw::Graphic* g = b->graphic()) g->raycastTarget = usable;
}

} // namespace game
