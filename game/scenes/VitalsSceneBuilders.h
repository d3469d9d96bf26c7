#pragma once
// The pieces of the gameplay scene's second part (the vitals on the HUD, the
// inventory screen, the pause menu and the failure screens), one file each,
// and the small UI helpers they share. Only the Vitals*.cpp / Inventory*.cpp
// scene files include this.
#include "game/scenes/GameplayScene.h"
#include "platform/anim/AnimationClip.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Label.h"

#include <string>

namespace dw {
class Button;
class Image;
} // namespace dw

namespace game {

class MenuInventory;
class InventoryPressed;
class InventoryScreen;
class LocalizeInventory;
class PlayerHealth;
class RequiredItemShown;

struct VitalsParts {
    GameplayScene* scene = nullptr;
    dw::GameObject* logic = nullptr; // "MenuInventory": the inventory's components
    MenuInventory* inventory = nullptr;
    InventoryPressed* pressed = nullptr;
    InventoryScreen* screen = nullptr;
    RequiredItemShown* hints = nullptr;
    LocalizeInventory* texts = nullptr;
    PlayerHealth* vitals = nullptr;
    dw::GameObject* hud = nullptr;          // the play screen's canvas
    dw::GameObject* nativeCanvas = nullptr; // "canvasNative": behind ads and failure screens
    dw::GameObject* topCanvas = nullptr;    // ad notice and loading screen, over everything
};

void buildVitalsHud(VitalsParts& v);       // bars, warnings, hints, first-refill help, raft-health panel
void buildInventoryScreen(VitalsParts& v); // the screen's frame, tabs, covers and notices
void buildInventoryPages(VitalsParts& v, dw::GameObject& screenPanel); // the items of the four tabs
void buildPauseAndFailure(VitalsParts& v); // pause menu, failure screens, ad notice, loading screen

namespace vitals {

// Colours of the screens.
inline constexpr dw::Color ink{0.96f, 0.94f, 0.88f, 1};
inline constexpr dw::Color dim{0.70f, 0.74f, 0.76f, 1};
inline constexpr dw::Color warn{1.0f, 0.36f, 0.30f, 1};
inline constexpr dw::Color wood{0.55f, 0.36f, 0.20f, 1};
inline constexpr dw::Color sand{0.95f, 0.66f, 0.22f, 1};
inline constexpr dw::Color sea{0.10f, 0.42f, 0.55f, 1};
inline constexpr dw::Color night{0.07f, 0.11f, 0.15f, 1};
inline constexpr dw::Color slate{0.16f, 0.24f, 0.30f, 1};

// A widget w x h at (x, y) from its parent's top-left corner. On the whole
// screen the position is on the 1280x720 layout and the widget keeps to its
// nearest edges (or the middle) when the screen is wider or taller; one that
// spans the layout's width or height stretches with the screen.
dw::GameObject& box(const std::string& name, dw::GameObject* parent, float x, float y, float w, float h);
// A 1280x720 group in the middle of `parent`: what is laid out in it keeps
// together instead of spreading to the screen's edges.
dw::GameObject& sheet(const std::string& name, dw::GameObject* parent);
// Turns and scales `o` (made by box) about its middle instead of its corner.
dw::GameObject& aroundMiddle(dw::GameObject& o);
// An object that covers its parent, for grouping (no picture, takes no touches).
dw::GameObject& layer(const std::string& name, dw::GameObject* parent);
dw::GameObject& canvas(dw::World& world, const std::string& name, int sortOrder);
// A coloured rectangle; `blocks` lets it take (and so stop) the touches on it.
dw::Image& panel(const std::string& name, dw::GameObject* parent, float x, float y, float w, float h, dw::Color color,
                 bool blocks = true);
dw::Label& text(const std::string& name, dw::GameObject* parent, float x, float y, float w, float h,
                const std::string& words, float size, dw::Label::HAlign align = dw::Label::HAlign::Center,
                dw::Color color = ink);
// A button with its caption (a label child named "text"; none when `caption` is empty).
dw::Button& button(const std::string& name, dw::GameObject* parent, float x, float y, float w, float h, dw::Color color,
                   const std::string& caption = {}, float size = 26);
dw::Image& icon(const std::string& name, dw::GameObject* parent, float x, float y, float side, const std::string& kind);
// A rectangle's outline, `t` pixels thick.
dw::GameObject& outline(const std::string& name, dw::GameObject* parent, float x, float y, float w, float h, float t,
                        dw::Color color);
// An arrow pointing along `degrees` (0 right, 90 up), its tip at (x, y).
dw::GameObject& arrow(const std::string& name, dw::GameObject* parent, float x, float y, float degrees,
                      dw::Color color);
// A panel with a title, for hints and notices: in the middle of the screen
// unless a place is given.
dw::GameObject& dialog(const std::string& name, dw::GameObject* parent, float w, float h, const std::string& title,
                       float x = -1, float y = -1);

// A loading wheel: a ring of dots that turns, also while the clock stands still.
dw::GameObject& wheel(const std::string& name, dw::GameObject* parent, float x, float y, float side);

dw::AnimationClipPtr pulseClip(); // a hint icon's beat
dw::AnimationClipPtr nudgeClip(); // a pointer arrow's beckoning, over and over

} // namespace vitals
} // namespace game
