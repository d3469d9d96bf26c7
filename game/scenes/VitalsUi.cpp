// Small UI builders for the vitals, inventory, pause and failure screens.
#include "game/presentation/Icons.h"
#include "game/presentation/Rotate.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/VitalsSceneBuilders.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

#include <cmath>

namespace game::vitals {

namespace {

// Does `o` span the whole canvas (a canvas, a layer or a full-screen panel)?
bool coversScreen(const dw::GameObject* o) {
    for (; o; o = o->parent()) {
        if (o->getComponent<dw::Canvas>()) return true;
        const auto* r = o->getComponent<dw::UIRect>();
        if (!r) continue; // a layer fills its parent
        if (r->anchorMin != dw::Vec2(0) || r->anchorMax != dw::Vec2(1) || r->sizeDelta != dw::Vec2(0)) return false;
    }
    return true;
}

// Which edge a span [from, from + size) of a reference side of `side` pixels
// keeps its distance to: the near one in the first third, the far one in the
// last, the middle otherwise.
float edgeFor(float from, float size, float side) {
    const float centre = from + size * 0.5f;
    if (centre < side / 3) return 0;
    if (centre > side * 2 / 3) return 1;
    return 0.5f;
}

} // namespace

dw::GameObject& box(const std::string& name, dw::GameObject* parent, float x, float y, float w, float h) {
    dw::GameObject& o = dw::World::current().createObject(name, parent);
    auto& r = o.addComponent<dw::UIRect>();
    if (!coversScreen(parent)) {
        r.anchored(dw::Anchor::TopLeft, dw::Vec2(x, y), dw::Vec2(w, h));
        return o;
    }
    // Laid out on the 1280x720 reference; the screen may be wider or taller.
    // A full-screen box follows the screen, any other keeps to its nearest edges.
    const dw::Vec2 ref = dw::UISystem::referenceSize;
    if (x == 0 && y == 0 && w == ref.x && h == ref.y) {
        r.fill();
        return o;
    }
    const dw::Vec2 edge{edgeFor(x, w, ref.x), edgeFor(y, h, ref.y)};
    r.anchorMin = r.anchorMax = edge;
    r.pivot = dw::Vec2(0);
    r.anchoredPosition = dw::Vec2(x, y) - edge * ref;
    r.sizeDelta = dw::Vec2(w, h);
    // A band across the whole layout (a header) stretches along the screen.
    if (x == 0 && w == ref.x) r.anchorMin.x = 0, r.anchorMax.x = 1, r.anchoredPosition.x = 0, r.sizeDelta.x = 0;
    if (y == 0 && h == ref.y) r.anchorMin.y = 0, r.anchorMax.y = 1, r.anchoredPosition.y = 0, r.sizeDelta.y = 0;
    return o;
}

dw::GameObject& sheet(const std::string& name, dw::GameObject* parent) {
    dw::GameObject& o = dw::World::current().createObject(name, parent);
    o.addComponent<dw::UIRect>().anchored(dw::Anchor::Center, dw::Vec2(0), dw::UISystem::referenceSize);
    return o;
}

dw::GameObject& aroundMiddle(dw::GameObject& o) {
    auto* r = o.getComponent<dw::UIRect>();
    if (r->anchorMin != r->anchorMax) return o; // a full-screen box: its middle is the screen's
    r->anchoredPosition += r->sizeDelta * (dw::Vec2(0.5f) - r->pivot);
    r->pivot = dw::Vec2(0.5f);
    return o;
}

dw::GameObject& layer(const std::string& name, dw::GameObject* parent) {
    return dw::World::current().createObject(name, parent);
}

dw::GameObject& canvas(dw::World& world, const std::string& name, int sortOrder) {
    return menu::canvas(world, name, sortOrder); // one kind of canvas for every screen
}

dw::Image& panel(const std::string& name, dw::GameObject* parent, float x, float y, float w, float h, dw::Color color,
                 bool blocks) {
    auto& img = box(name, parent, x, y, w, h).addComponent<dw::Image>();
    img.color = color;
    img.raycastTarget = blocks;
    return img;
}

dw::Label& text(const std::string& name, dw::GameObject* parent, float x, float y, float w, float h,
                const std::string& words, float size, dw::Label::HAlign align, dw::Color color) {
    auto& l = box(name, parent, x, y, w, h).addComponent<dw::Label>();
    l.text = words;
    l.fontSize = size;
    l.hAlign = align;
    l.vAlign = dw::Label::VAlign::Middle;
    l.color = color;
    l.bestFit = true;
    l.bestFitMinSize = size * 0.5f;
    return l;
}

dw::Button& button(const std::string& name, dw::GameObject* parent, float x, float y, float w, float h, dw::Color color,
                   const std::string& caption, float size) {
    dw::Image& img = panel(name, parent, x, y, w, h, color);
    auto& b = img.gameObject().addComponent<dw::Button>();
    if (!caption.empty()) {
        auto& l = text("text", &img.gameObject(), 6, 2, w - 12, h - 4, caption, size);
        l.bold = true;
    }
    return b;
}

dw::Image& icon(const std::string& name, dw::GameObject* parent, float x, float y, float side,
                const std::string& kind) {
    dw::Image& img = panel(name, parent, x, y, side, side, dw::Color::white(), false);
    img.sprite = Icons::get(kind);
    return img;
}

dw::GameObject& outline(const std::string& name, dw::GameObject* parent, float x, float y, float w, float h, float t,
                        dw::Color color) {
    dw::GameObject& o = box(name, parent, x, y, w, h);
    panel("top", &o, 0, 0, w, t, color, false);
    panel("bottom", &o, 0, h - t, w, t, color, false);
    panel("left", &o, 0, 0, t, h, color, false);
    panel("right", &o, w - t, 0, t, h, color, false);
    return o;
}

dw::GameObject& arrow(const std::string& name, dw::GameObject* parent, float x, float y, float degrees,
                      dw::Color color) {
    // Drawn pointing right in a 90 x 40 box whose pivot is the tip, then turned.
    dw::GameObject& o = dw::World::current().createObject(name, parent);
    auto& r = o.addComponent<dw::UIRect>();
    r.anchored(dw::Anchor::TopLeft, dw::Vec2(x, y), dw::Vec2(90, 40));
    r.pivot = dw::Vec2(1.0f, 0.5f);
    o.transform().setLocalEuler(dw::Vec3(0, 0, degrees));
    panel("shaft", &o, 0, 14, 70, 12, color, false);
    for (float turn : {35.0f, -35.0f}) {
        dw::GameObject& head = dw::World::current().createObject("head", &o);
        auto& hr = head.addComponent<dw::UIRect>();
        hr.anchored(dw::Anchor::TopLeft, dw::Vec2(90, 20), dw::Vec2(40, 12));
        hr.pivot = dw::Vec2(1.0f, 0.5f);
        head.transform().setLocalEuler(dw::Vec3(0, 0, turn));
        auto& img = head.addComponent<dw::Image>();
        img.color = color;
        img.raycastTarget = false;
    }
    o.addComponent<dw::Animation>().addClip(nudgeClip());
    return o;
}

dw::GameObject& dialog(const std::string& name, dw::GameObject* parent, float w, float h, const std::string& title,
                       float x, float y) {
    if (x < 0) x = (1280 - w) / 2;
    if (y < 0) y = (720 - h) / 2;
    dw::Image& frame = panel(name, parent, x, y, w, h, night);
    dw::GameObject& o = frame.gameObject();
    panel("band", &o, 0, 0, w, 6, sand, false);
    if (!title.empty()) text("title", &o, 20, 18, w - 40, 48, title, 34).bold = true;
    return o;
}

dw::GameObject& wheel(const std::string& name, dw::GameObject* parent, float x, float y, float side) {
    dw::GameObject& w = aroundMiddle(box(name, parent, x, y, side, side));
    const float dot = side * 0.15f, r = side * 0.5f - dot * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * dw::math::pi / 4;
        panel("dot", &w, side * 0.5f + r * std::cos(a) - dot * 0.5f, side * 0.5f - r * std::sin(a) - dot * 0.5f, dot,
              dot, dw::Color(sand.r, sand.g, sand.b, 1.0f - 0.11f * float(i)), false);
    }
    // Turns by frames, not game time: a wheel keeps turning while the clock is stopped.
    auto& spin = w.addComponent<Rotate>();
    spin.z = -1;
    spin.speed = 6; // a turn a second at 60 frames a second
    return w;
}

dw::AnimationClipPtr pulseClip() {
    auto c = std::make_shared<dw::AnimationClip>("Pulse", false);
    c->scale({{0, dw::Vec3(1)},
              {0.12f, dw::Vec3(1.35f)},
              {0.3f, dw::Vec3(1)},
              {0.42f, dw::Vec3(1.35f)},
              {0.6f, dw::Vec3(1)}});
    return c;
}

dw::AnimationClipPtr nudgeClip() {
    auto c = std::make_shared<dw::AnimationClip>("Nudge", true);
    c->scale({{0, dw::Vec3(1)}, {0.4f, dw::Vec3(1.15f)}, {0.8f, dw::Vec3(1)}});
    return c;
}

} // namespace game::vitals
