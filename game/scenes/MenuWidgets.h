#pragma once
// Short helpers that build the menu's UI: every object is named, placed with
// a UIRect and given its widget in one line.
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRect.h"

#include <string>

namespace game::menu {

struct Place {
    dw::Anchor anchor = dw::Anchor::Center;
    dw::Vec2 pos{0};
    dw::Vec2 size{100, 100};
};
inline Place at(dw::Anchor a, float x, float y, float w, float h) { return {a, {x, y}, {w, h}}; }

struct TextStyle {
    float size = 28;
    dw::Color color = dw::Color::white();
    dw::Label::HAlign h = dw::Label::HAlign::Center;
    dw::Label::VAlign v = dw::Label::VAlign::Middle;
    bool bold = false;
    bool wrap = true;
};
inline TextStyle textStyle(float size, bool bold, dw::Color color = dw::Color::white()) {
    TextStyle s;
    s.size = size;
    s.bold = bold;
    s.color = color;
    return s;
}

dw::GameObject& canvas(dw::World& world, const std::string& name, int sortOrder);
// An object stretched over its parent.
dw::GameObject& fill(dw::World& world, const std::string& name, dw::GameObject& parent);
dw::GameObject& node(dw::World& world, const std::string& name, dw::GameObject& parent, const Place& p);
dw::Image& image(dw::GameObject& o, dw::SpritePtr sprite, dw::Color color = dw::Color::white());
dw::Image& picture(dw::World& world, const std::string& name, dw::GameObject& parent, const Place& p,
                   dw::SpritePtr sprite, dw::Color color = dw::Color::white());
dw::Label& label(dw::World& world, const std::string& name, dw::GameObject& parent, const Place& p,
                 const std::string& text, const TextStyle& style = {});
// A label over the whole of its parent (a button's caption).
dw::Label& caption(dw::World& world, dw::GameObject& parent, const std::string& text, const TextStyle& style = {});
dw::Button& button(dw::World& world, const std::string& name, dw::GameObject& parent, const Place& p,
                   dw::SpritePtr sprite);
// Turns `o` about its middle every frame (a loading wheel), also while the
// clock is stopped; `degreesPerSecond` at 60 frames a second, negative clockwise.
void turning(dw::GameObject& o, float degreesPerSecond = -240);
// A full-screen dimmer that also swallows touches meant for what lies below.
dw::GameObject& dimmer(dw::World& world, const std::string& name, dw::GameObject& parent, float alpha = 0.6f);

} // namespace game::menu

namespace game::menu {

// The menu's look: deep-sea panels with a gold rim, and bright rounded buttons.
enum class Tone { Green, Blue, Red, Orange, Gold, Grey };
dw::SpritePtr toneButton(Tone tone, int w, int h);
dw::SpritePtr card(int w, int h);         // a dialog or shop card
dw::SpritePtr frame(int w, int h);        // a gold rim with a clear middle (the chosen language)
dw::SpritePtr darkBand(int w, int h);     // behind story captions
dw::SpritePtr speechBubble(int w, int h); // behind spoken lines
// The icon of an item kind, or a gift box for a kind the renderer has no mesh for.
dw::SpritePtr itemIcon(const char* kind);

inline constexpr dw::Color kInk{0.12f, 0.14f, 0.2f, 1};
inline constexpr dw::Color kGold{1.0f, 0.84f, 0.35f, 1};
inline constexpr dw::Color kSoftWhite{0.94f, 0.96f, 1.0f, 1};

} // namespace game::menu
