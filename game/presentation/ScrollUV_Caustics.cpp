/*
 * Slides a material's main texture by working its offset out afresh from the clock, so no offset
 * is accumulated and scrolling that restarts jumps to the clock's current place.
 */
#include "game/presentation/ScrollUV_Caustics.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void ScrollUV_Caustics::start() {
    _myRenderer = gameObject().getComponent<dw::MeshRenderer>();
    if (!_myRenderer) setEnabled(false);
}

void ScrollUV_Caustics::fixedUpdate() {
    dw::MeshRenderer* r = _myRenderer.get();
    if (!scroll || !r) return;
    const float t = float(dw::Time::time());
    r->material()->mainTextureOffset = {t * horizontalScrollSpeed, t * verticalScrollSpeed};
}

} // namespace game
