#pragma once
// The one widget kit every screen of the game builds with: the menu, the HUD,
// the vitals, inventory, pause and failure screens, the quest screens, the
// tutorial's panels. Every builder names its object, places it with a UIRect
// and gives it its widget in one call; the objects go into the current world.
//
// A place is one of two kinds:
// - `at(anchor, x, y, w, h)`: a w x h rect whose pivot sits at `anchor` of
//   the parent, moved by (x, y) (y grows downwards, as everywhere on screen);
// - `rect(x, y, w, h)`: a w x h rect at (x, y) from the parent's top-left
//   corner (y down). On the whole screen the position is on the 1280x720
//   layout and the rect keeps to its nearest edges (or the middle) when the
//   screen is wider or taller; one that spans the layout's width or height
//   stretches with the screen.
#include "platform/anim/AnimationClip.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRect.h"

#include <string>

namespace game::ui {

enum class Tone { Green, Blue, Red, Orange, Gold, Grey }; // the buttons' colours

struct Place {
    dw::Anchor anchor = dw::Anchor::Center;
    dw::Vec2 pos{0};
    dw::Vec2 size{100, 100};
    bool fromTopLeft = false; // made by rect()
};
inline Place at(dw::Anchor a, dw::Vec2 pos, dw::Vec2 size) { return {a, pos, size, false}; }
inline Place at(dw::Anchor a, float x, float y, float w, float h) { return at(a, {x, y}, {w, h}); }
inline Place rect(float x, float y, float w, float h) { return {dw::Anchor::TopLeft, {x, y}, {w, h}, true}; }

// Texts fit their rect: with `fit` they shrink down to half their size
// rather than overflow.
struct TextStyle {
    float size = 28;
    dw::Color color = dw::Color::white();
    dw::Label::HAlign h = dw::Label::HAlign::Center;
    dw::Label::VAlign v = dw::Label::VAlign::Middle;
    bool bold = false;
    bool wrap = true;
    bool fit = true;
};
inline TextStyle textStyle(float size, bool bold, dw::Color color = dw::Color::white()) {
    TextStyle s;
    s.size = size;
    s.bold = bold;
    s.color = color;
    return s;
}
// A text that keeps its size whatever its rect.
inline TextStyle fixedSize(float size, dw::Label::HAlign h = dw::Label::HAlign::Center,
                           dw::Label::VAlign v = dw::Label::VAlign::Middle) {
    TextStyle s;
    s.size = size;
    s.h = h;
    s.v = v;
    s.fit = false;
    return s;
}
inline TextStyle textStyle(float size, dw::Label::HAlign h, dw::Color color) {
    TextStyle s;
    s.size = size;
    s.h = h;
    s.color = color;
    return s;
}

// --- objects
// A screen's root, on the UI layer, drawn above canvases of a lower sort order.
dw::GameObject& canvas(const std::string& name, int sortOrder = 0);
dw::GameObject& node(const std::string& name, dw::GameObject& parent, const Place& p);
// An object stretched over its parent, `inset` pixels in from its edges.
dw::GameObject& fill(const std::string& name, dw::GameObject& parent, float inset = 0);
// An object with no rect of its own, for grouping: it covers its parent.
dw::GameObject& group(const std::string& name, dw::GameObject& parent);
// A 1280x720 group in the middle of `parent`: what is laid out in it with
// rect() keeps together instead of spreading to the screen's edges.
dw::GameObject& sheet(const std::string& name, dw::GameObject& parent);
// Turns and scales `o` (placed by rect()) about its middle instead of its corner.
dw::GameObject& aroundMiddle(dw::GameObject& o);

// --- widgets
// `touches`: the image takes (and so stops) the touches on it.
dw::Image& image(dw::GameObject& o, dw::SpritePtr sprite, dw::Color color = dw::Color::white(), bool touches = true);
// A picture that lets touches through.
dw::Image& picture(const std::string& name, dw::GameObject& parent, const Place& p, dw::SpritePtr sprite,
                   dw::Color color = dw::Color::white());
// A bar's filling: `o` shows `amount` (0 to 1) of itself from the left.
dw::Image& filler(dw::GameObject& o, dw::Color color, float amount);
// A plain coloured rectangle.
dw::Image& panel(const std::string& name, dw::GameObject& parent, const Place& p, dw::Color color, bool touches = true);
dw::Label& text(dw::GameObject& o, const std::string& words, const TextStyle& style = {});
dw::Label& label(const std::string& name, dw::GameObject& parent, const Place& p, const std::string& words,
                 const TextStyle& style = {});
// A label "Text" over the whole of a button, a little in from its edges.
dw::Label& caption(dw::GameObject& button, const std::string& words, const TextStyle& style = {});
// A button with a face (a sprite, tinted; none for a plain colour).
dw::Button& button(const std::string& name, dw::GameObject& parent, const Place& p, dw::SpritePtr face,
                   dw::Color tint = dw::Color::white());
// A flat coloured button with a bold caption "text" in `cream` (none when `words` is empty).
dw::Button& flatButton(const std::string& name, dw::GameObject& parent, const Place& p, dw::Color color,
                       const std::string& words = {}, float size = 26);
// A round toned button with a picture on it.
dw::Button& iconButton(const std::string& name, dw::GameObject& parent, const Place& p, Tone tone, dw::SpritePtr face);
// The icon of an item kind (a gift box for a kind with no mesh).
dw::Image& icon(const std::string& name, dw::GameObject& parent, const Place& p, const std::string& kind);
// A panel drawn as a card.
dw::GameObject& cardPanel(const std::string& name, dw::GameObject& parent, const Place& p);
// A full-screen dimmer that also swallows touches meant for what lies below.
dw::GameObject& dimmer(const std::string& name, dw::GameObject& parent, float alpha = 0.6f);
// A rectangle's outline, `t` pixels thick.
dw::GameObject& outline(const std::string& name, dw::GameObject& parent, const Place& p, float t, dw::Color color);
// An arrow pointing along `degrees` (0 right, 90 up), its tip at `tip` from
// the parent's top-left corner; it beckons over and over.
dw::GameObject& arrow(const std::string& name, dw::GameObject& parent, dw::Vec2 tip, float degrees, dw::Color color);
// A dark panel with a coloured band and a title, for hints and notices: in the
// middle of the 1280x720 layout unless a top-left corner is given.
dw::GameObject& dialog(const std::string& name, dw::GameObject& parent, float w, float h, const std::string& title,
                       float x = -1, float y = -1);
// Turns `o` about its middle every frame (a loading wheel), also while the
// clock is stopped; `degreesPerSecond` at 60 frames a second, negative clockwise.
void turning(dw::GameObject& o, float degreesPerSecond = -240);
// A loading wheel: a ring of dots that turns a round a second.
dw::GameObject& wheel(const std::string& name, dw::GameObject& parent, const Place& p);

dw::AnimationClipPtr pulseClip(); // a hint icon's beat
dw::AnimationClipPtr nudgeClip(); // a pointer arrow's beckoning, over and over

// --- the look: deep-sea cards with a gold rim, and bright rounded buttons.
// Sprites of one kind and size are painted once and shared.
dw::SpritePtr toneButton(Tone tone, int w, int h);
dw::SpritePtr card(int w, int h);         // a dialog or shop card
dw::SpritePtr frame(int w, int h);        // a gold rim with a clear middle (the chosen language)
dw::SpritePtr darkBand(int w, int h);     // behind story captions
dw::SpritePtr speechBubble(int w, int h); // behind spoken lines
dw::SpritePtr arrowSprite();              // a white arrow pointing right (tinted where it is used)
dw::SpritePtr itemIcon(const std::string& kind);

// The strip along the bottom of the 1280x720 layout that the banner covers on
// the squarest screen (4:3, where it is tallest); what the player must see or
// touch keeps above it.
inline constexpr float kBannerStrip = 112;
// The tips' line, just above the banner's strip; the held counts sit on it.
inline constexpr float kTipsHeight = 32;
inline constexpr float kTipsTop = 720 - kBannerStrip - 4 - kTipsHeight;
// The medium rectangle shows at the left edge, in the middle, with the pause
// and quit dialogs: they keep to the right edge, this far in, and their width
// stays under what it leaves on the squarest screen (4:3: about 560 of 1280).
inline constexpr float kBesideMRec = 24;

inline constexpr dw::Color kDarkInk{0.12f, 0.14f, 0.2f, 1};
inline constexpr dw::Color kGold{1.0f, 0.84f, 0.35f, 1};
inline constexpr dw::Color kSoftWhite{0.94f, 0.96f, 1.0f, 1};
inline constexpr dw::Color kPanelInk{0.06f, 0.17f, 0.3f, 0.92f};

// The flat screens' colours (the vitals, inventory, pause and failure screens,
// the tutorial's panels, the dialogs).
inline constexpr dw::Color cream{0.96f, 0.94f, 0.88f, 1};
inline constexpr dw::Color dim{0.70f, 0.74f, 0.76f, 1};
inline constexpr dw::Color warn{1.0f, 0.36f, 0.30f, 1};
inline constexpr dw::Color wood{0.55f, 0.36f, 0.20f, 1};
inline constexpr dw::Color sand{0.95f, 0.66f, 0.22f, 1};
inline constexpr dw::Color sea{0.10f, 0.42f, 0.55f, 1};
inline constexpr dw::Color night{0.07f, 0.11f, 0.15f, 1};
inline constexpr dw::Color slate{0.16f, 0.24f, 0.30f, 1};

} // namespace game::ui
