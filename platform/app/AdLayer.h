#pragma once
// The ad network's test ads as a player sees them, drawn over the whole UI:
// the banner strip and the medium rectangle where the SDK placed them, and a
// full-screen ad (interstitial, rewarded video with its countdown, app-open)
// over everything, with its close button once it may be pressed. Each is
// marked "Test Ad", as a network's test mode marks its ads. The app hands
// it to the window's renderer, which draws it over the UI.
#include "platform/render/OverlayDrawable.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Label.h"

namespace dw {

class AdLayer : public OverlayDrawable {
public:
    // The network's screen as it is now.
    const UIDrawList& draw(Vec2 canvas, float pixelsPerUnit) override;
    // Rebuilds the layer for a canvas of that size drawn at `pixelsPerUnit`
    // screen pixels per canvas pixel. Empty when nothing is on the screen.
    const UIDrawList& build(const AdNetwork::Screen& screen, Vec2 canvas, float pixelsPerUnit);
    const UIDrawList& list() const { return list_; }

private:
    bool buildOnce(const AdNetwork::Screen& screen, Vec2 canvas, float pixelsPerUnit);

    UIDrawList list_;
    Label text_;
};

} // namespace dw
