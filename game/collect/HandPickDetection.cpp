#include "game/collect/HandPickDetection.h"

#include "game/shared/ItemKinds.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Layers.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"

#include <cmath>
#include <string>

namespace game {

// The distance label stays this long after the view leaves an item.
constexpr float kDistanceLabelFor = 1.2f;

namespace {
// The ray looks past trigger zones (the sea, the raft's ground, the hint zone)
// and past the player's own body.
constexpr int rayLayers = ~int(dw::Layers::bit(dw::Layers::IgnoreRaycast));
} // namespace

std::string distanceLabel(float metres) {
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    return std::to_string(static_cast<long long>(std::nearbyint(metres))) + " m.";
}

bool HandPickDetection::cast(float distance) {
    hit = dw::RaycastHit{};
    return dw::Physics::raycast(ray.origin, ray.direction, distance, hit, dw::QueryTriggers::Ignore, rayLayers);
}

void HandPickDetection::update() {
    if (dw::Camera* cam = dw::Camera::main()) {
        dw::ViewRay r = cam->viewportPointToRay(dw::Vec2(0.5f, 0.5f));
        ray = {r.origin, r.direction};
    }

    if (cast(reach)) {
        dw::GameObject* o = hit.gameObject();
        if (o && catchKindOfTag(o->tag())) {
            hitFlag = true;
            setShown(handBtn, true);
        } else {
            setShown(handBtn, false);
        }
    } else {
        hitFlag = false;
        setShown(handBtn, false);
    }

    // The label hides 1.2 s after the first frame without an item in sight;
    // one pending call does that, however long the clock stands still.
    if (!cast(sight)) {
        hitFlag_txtdist = false;
        hideDistanceLater();
        return;
    }
    dw::GameObject* item = hit.gameObject();
    if (!item || !catchKindOfTag(item->tag())) {
        hideDistanceLater();
        return;
    }
    if (distanceTxt) {
        distanceTxt->text = distanceLabel(dw::math::distance(transform().position(), item->transform().position()));
    }
    cancelInvoke();
    if (distanceTxt) distanceTxt->gameObject().setActive(true);
    hitFlag_txtdist = true;
}

void HandPickDetection::hideDistanceLater() {
    if (!isInvoking("DisbaleDistance")) invoke("DisbaleDistance", kDistanceLabelFor);
}

void HandPickDetection::DisbaleDistance() {
    if (distanceTxt) distanceTxt->gameObject().setActive(false);
}

dw::Routine HandPickDetection::handanimfalse() {
    co_await dw::waitSeconds(1);
    setShown(handanim, false);
}

void HandPickDetection::pickbyHand() {
    setShown(handanim, true);
    startRoutine(handanimfalse());
    dw::GameObject* item = hit.gameObject();
    if (!item) return;
    const ItemKind* kind = catchKindOfTag(item->tag());
    if (!kind) return;
    dw::Prefs::addInt(kind->counter, 1);
    if (barrelTxt) {
        if (auto* label = barrelTxt->getComponent<dw::Label>()) label->text = std::string(kind->pickupLine);
        barrelTxt->setActive(false);
        barrelTxt->setActive(true);
    }
    dw::Objects::destroy(*item, 0.2f);
}

} // namespace game
