/*
 * Builds menu UI objects in a world and draws the sprites they wear. Most builders go through node
 * or fill, which create a named child with a UIRect, and then add an Image, Label or Button and
 * return a reference for the caller to adjust. The text builders share styled. The sprite
 * functions are separate: the sized ones go through one cache, so equal requests return the same
 * sprite, and callers pass the result to image, picture or button.
 */
#include "game/scenes/MenuWidgets.h"

#include "game/presentation/Rotate.h"
#include "platform/ui/Canvas.h"

#include <cmath>

namespace game::menu {

// Created without a parent, so it is a root. Only this object is put on the UI layer here; fill
// and node set no layer on the children they make.
dw::GameObject& canvas(dw::World& world, const std::string& name, int sortOrder) {
    auto& o = world.createObject(name);
    o.setLayer(5); // the UI's layer
    o.addComponent<dw::Canvas>().sortOrder = sortOrder;
    return o;
}

void turning(dw::GameObject& o, float degreesPerSecond) {
    auto& r = o.addComponent<Rotate>();
    // The sign goes into the axis and the size into the speed, as a step per frame at 60 frames a
    // second: -240 gives z = -1 and speed 4. Zero gives z = 1 and speed 0.
    r.z = degreesPerSecond < 0 ? -1.0f : 1.0f;
    r.speed = std::abs(degreesPerSecond) / 60;
}

dw::GameObject& fill(dw::World& world, const std::string& name, dw::GameObject& parent) {
    auto& o = world.createObject(name, &parent);
    o.addComponent<dw::UIRect>().fill();
    return o;
}

dw::GameObject& node(dw::World& world, const std::string& name, dw::GameObject& parent, const Place& p) {
    auto& o = world.createObject(name, &parent);
    o.addComponent<dw::UIRect>().anchored(p.anchor, p.pos, p.size);
    return o;
}

dw::Image& image(dw::GameObject& o, dw::SpritePtr sprite, dw::Color color) {
    auto& i = o.addComponent<dw::Image>();
    i.sprite = std::move(sprite);
    i.color = color;
    return i;
}

dw::Image& picture(dw::World& world, const std::string& name, dw::GameObject& parent, const Place& p,
                   dw::SpritePtr sprite, dw::Color color) {
    auto& i = image(node(world, name, parent, p), std::move(sprite), color);
    // A picture is decoration, so touches pass through it to what lies below. Use image directly,
    // as button and dimmer do, where the object must receive them.
    i.raycastTarget = false;
    return i;
}

namespace {
dw::Label& styled(dw::GameObject& o, const std::string& text, const TextStyle& style) {
    auto& l = o.addComponent<dw::Label>();
    l.text = text;
    l.fontSize = style.size;
    l.color = style.color;
    l.hAlign = style.h;
    l.vAlign = style.v;
    l.bold = style.bold;
    l.wrap = style.wrap;
    l.bestFit = true;
    // Long text, such as a translation, may shrink to half the style's size and no further: 28
    // goes down to 14.
    l.bestFitMinSize = style.size * 0.5f;
    return l;
}
} // namespace

dw::Label& label(dw::World& world, const std::string& name, dw::GameObject& parent, const Place& p,
                 const std::string& text, const TextStyle& style) {
    return styled(node(world, name, parent, p), text, style);
}

dw::Label& caption(dw::World& world, dw::GameObject& parent, const std::string& text, const TextStyle& style) {
    // Every caption is named "Text", so reach one through its parent or the returned label, not by
    // name.
    auto& o = world.createObject("Text", &parent);
    o.addComponent<dw::UIRect>().fill(10, 4, 10, 4);
    return styled(o, text, style);
}

dw::Button& button(dw::World& world, const std::string& name, dw::GameObject& parent, const Place& p,
                   dw::SpritePtr sprite) {
    auto& o = node(world, name, parent, p);
    image(o, std::move(sprite));
    return o.addComponent<dw::Button>();
}

dw::GameObject& dimmer(dw::World& world, const std::string& name, dw::GameObject& parent, float alpha) {
    auto& o = fill(world, name, parent);
    // There is no sprite, just black at the given alpha. raycastTarget is left alone because the
    // dimmer has to catch touches.
    image(o, nullptr, dw::Color(0, 0, 0, alpha));
    return o;
}

} // namespace game::menu

#include "game/presentation/Icons.h"
#include "game/presentation/ItemMeshes.h"
#include "game/scenes/MenuArt.h"

#include <map>
#include <tuple>

namespace game::menu {

namespace {
// Sprites are shared by every button and card of the same size.
template <class Make> dw::SpritePtr cached(int kind, int w, int h, Make make) {
    static std::map<std::tuple<int, int, int>, dw::SpritePtr> sprites;
    // The key is kind and size only. Colours and radii are not part of it, so each look needs its
    // own kind: tones use 0 to 5, the panels below 100 to 103. A reused number would return
    // whichever sprite was made first.
    auto& s = sprites[{kind, w, h}];
    // An empty sprite is not remembered, so the next call tries to make it again.
    if (!s) s = make();
    return s;
}
} // namespace

dw::SpritePtr toneButton(Tone tone, int w, int h) {
    return cached(int(tone), w, h, [&] {
        switch (tone) {
        case Tone::Green:
            return art::button(w, h, {0.45f, 0.86f, 0.42f, 1}, {0.14f, 0.56f, 0.24f, 1});
        case Tone::Blue:
            return art::button(w, h, {0.4f, 0.72f, 0.98f, 1}, {0.12f, 0.4f, 0.78f, 1});
        case Tone::Red:
            return art::button(w, h, {0.98f, 0.45f, 0.42f, 1}, {0.72f, 0.16f, 0.2f, 1});
        case Tone::Orange:
            return art::button(w, h, {1.0f, 0.74f, 0.3f, 1}, {0.9f, 0.42f, 0.08f, 1});
        case Tone::Gold:
            return art::button(w, h, {1.0f, 0.9f, 0.5f, 1}, {0.85f, 0.62f, 0.15f, 1});
        default:
            return art::button(w, h, {0.75f, 0.78f, 0.82f, 1}, {0.45f, 0.48f, 0.54f, 1});
        }
    });
}

dw::SpritePtr card(int w, int h) {
    return cached(100, w, h, [&] { return art::panel(w, h, 22, {0.06f, 0.17f, 0.3f, 0.92f}, kGold, 3); });
}

dw::SpritePtr frame(int w, int h) {
    return cached(101, w, h, [&] {
        art::Picture p(w, h);
        // The inner corner radius is the outer one less the edge, which keeps the rim even round
        // the corners: h = 136 gives 40.8 and 35.8. The height must stay above about 17, or the
        // inner radius turns negative.
        float r = float(h) * 0.3f, edge = 5;
        art::Shape outer = art::rect(0.5f, 0.5f, float(w) - 1, float(h) - 1, r);
        art::Shape inner = art::rect(edge, edge, float(w) - 2 * edge, float(h) - 2 * edge, r - edge);
        // The middle is cut out of the rim first, so the faint tint below lies on clear ground and
        // not on gold.
        p.fill(art::subtract(outer, inner), kGold);
        p.fill(inner, dw::Color(1, 0.9f, 0.5f, 0.18f));
        return p.sprite("frame");
    });
}

dw::SpritePtr darkBand(int w, int h) {
    return cached(102, w, h, [&] { return art::panel(w, h, 18, {0.02f, 0.03f, 0.06f, 0.72f}, {1, 1, 1, 0.15f}, 2); });
}

dw::SpritePtr speechBubble(int w, int h) {
    return cached(103, w, h, [&] { return art::panel(w, h, float(h) * 0.45f, {1, 1, 1, 0.92f}, kInk, 3); });
}

dw::SpritePtr itemIcon(const char* kind) {
    if (ItemMeshes::isKnown(kind)) return Icons::get(kind);
    return art::icon(art::Icon::Gift, 96);
}

} // namespace game::menu
