#pragma once
// The UI's engine service: the canvases, the screen they are scaled to, touch
// routing, the full-screen overlay and the frame's draw list.
//
// Scaling: every canvas is laid out in canvas pixels, the 1280x720 reference
// scaled to the screen (see ScreenMatch: by default the geometric mean of the
// width and height ratios, "match width or height" halfway), so the canvas
// always covers the whole screen and is wider or taller than 1280x720 when the
// screen's shape differs.
//
// Touches: the topmost widget under the pointer that takes touches gets it
// (canvases by sort order, later siblings over earlier ones, children over
// parents). The button on that widget's object, or the nearest one above it,
// is pressed; releasing over the same button clicks it. The world's input asks
// pointerOverUI / capturedPointer first so a touch on the UI never also acts
// in the world.
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScreenMatch.h"

#include <map>
#include <vector>

namespace dw {

class Button;
class Canvas;

class UISystem : public System {
public:
    static constexpr Vec2 referenceSize{1280, 720};
    static constexpr float matchWidthOrHeight = 0.5f;

    // The world's UI system, added on first use.
    static UISystem& of(World& world);

    void beginFrame() override;
    void sceneUnloading() override;

    // --- the screen
    void setScreenSize(int width, int height);
    Vec2 screenSize() const { return screen_; }
    // The scaling rule; changing it rescales at once.
    void setScreenMatch(ScreenMatch m);
    ScreenMatch screenMatch() const { return match_; }
    float scaleFactor() const { return scale_; } // screen pixels per canvas pixel
    Vec2 canvasSize() const { return screen_ / scale_; }
    Vec2 screenToCanvas(Vec2 screenPx) const { return screenPx / scale_; }
    Vec2 canvasToScreen(Vec2 canvasPos) const { return canvasPos * scale_; }

    // --- canvases (Canvas registers itself while enabled)
    void addCanvas(Canvas& c);
    void removeCanvas(Canvas& c);
    std::vector<Canvas*> canvasesInOrder() const; // shown root canvases, bottom first

    // --- touches, in canvas pixels; each finger by its own id
    bool pointerDown(Vec2 canvasPos, int pointerId = 0); // true: the UI took the touch
    bool pointerUp(Vec2 canvasPos, int pointerId = 0);   // true: the touch was the UI's
    bool pointerMove(Vec2 canvasPos, int pointerId = 0); // true: the touch is the UI's
    bool pointerOverUI(Vec2 canvasPos) const;
    bool capturedPointer(int pointerId = anyPointer) const;
    Graphic* hitTest(Vec2 canvasPos) const; // the topmost widget taking touches there
    static constexpr int anyPointer = -1;

    // --- the full-screen overlay, drawn over every canvas (the fade). Call it
    // from a component's onOverlay(); it lasts for the frame. A lower depth
    // draws on top of a higher one.
    void drawOverlay(SpritePtr sprite, Color color, int depth = 0);
    float overlayAlpha() const; // how much of the screen this frame's overlays cover, 0..1

    // --- drawing
    UIDrawList& buildDrawList();

private:
    void rescale();
    struct Press {
        Ref<Button> button;
    };
    struct OverlayEntry {
        UIDrawList::Overlay overlay;
        int depth;
    };
    bool buildOnce();

    Vec2 screen_ = referenceSize;
    float scale_ = 1;
    ScreenMatch match_ = ScreenMatch::Halfway;
    std::vector<Ref<Canvas>> canvases_;
    std::map<int, Press> presses_;
    std::vector<OverlayEntry> overlays_;
    UIDrawList list_;
};

} // namespace dw
