/*
 * Builds UI objects for the game's screens: a canvas holds nested nodes, and images, labels and
 * buttons are components added to them. A Place passes through node(), which either anchors the
 * rect directly or hands it to placeFromTopLeft() to be tied to the nearest screen edges. Larger
 * widgets such as dialogs, arrows and wheels are composed from node(), panel() and label(). The
 * parent chain is inspected when a rect is placed, so a parent needs its own rect before children
 * are added. Button faces, cards and frames come from caches keyed by size, so widgets of equal
 * size share one sprite.
 */
#include "game/scenes/UiKit.h"

#include "game/presentation/Icons.h"
#include "game/presentation/ItemMeshes.h"
#include "game/presentation/Rotate.h"
#include "game/scenes/MenuArt.h"
#include "platform/anim/Animation.h"
#include "platform/render/Layers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UISystem.h"

#include <cmath>
#include <map>
#include <tuple>

namespace game::ui {

namespace {

// Does `o` span the whole canvas (a canvas, a group or a full-screen rect)?
bool coversScreen(const dw::GameObject* o) {
    // Walks up from the object itself. A canvas ends the walk at once, even if it carries a rect
    // of its own, and one narrower rect anywhere on the way is enough to answer no.
    for (; o; o = o->parent()) {
        if (o->getComponent<dw::Canvas>()) return true;
        const auto* r = o->getComponent<dw::UIRect>();
        if (!r) continue; // a group covers its parent
        if (r->anchorMin != dw::Vec2(0) || r->anchorMax != dw::Vec2(1) || r->sizeDelta != dw::Vec2(0)) return false;
    }
    // Reaching the root without meeting a narrower rect also counts as covering the screen.
    return true;
}

// Which edge a span [from, from + size) of a reference side of `side` pixels
// keeps its distance to: the near one in the first third, the far one in the
// last, the middle otherwise.
float edgeFor(float from, float size, float side) {
    // The centre decides, not the near side: on a side of 1280, a span from 60 of size 250 has its
    // centre at 185, below 426.7, and gives 0; one from 340 of size 600 has it at 640 and gives
    // 0.5.
    const float centre = from + size * 0.5f;
    if (centre < side / 3) return 0;
    if (centre > side * 2 / 3) return 1;
    return 0.5f;
}

// A rect at (x, y) from the top-left of `parent`, on the layout when the
// parent covers the screen.
void placeFromTopLeft(dw::UIRect& r, const dw::GameObject& parent, dw::Vec2 pos, dw::Vec2 size) {
    // Inside a smaller parent there are no screen edges to keep to, so the offset stays a plain
    // one from the parent's corner.
    if (!coversScreen(&parent)) {
        r.anchored(dw::Anchor::TopLeft, pos, size);
        return;
    }
    const dw::Vec2 ref = dw::UISystem::referenceSize;
    // Both axes at full size are settled here, so at most one of the two stretch cases at the end
    // can apply.
    if (pos == dw::Vec2(0) && size == ref) {
        r.fill();
        return;
    }
    const dw::Vec2 edge{edgeFor(pos.x, size.x, ref.x), edgeFor(pos.y, size.y, ref.y)};
    r.anchorMin = r.anchorMax = edge;
    r.pivot = dw::Vec2(0);
    // The offset is measured again from the chosen edge. On the 1280x720 layout a 72x72 button at
    // (1190, 18) gets edge (1, 0) and position (-90, 18), so it stays 90 from the right side on a
    // wider screen.
    r.anchoredPosition = pos - edge * ref;
    r.sizeDelta = size;
    // A band across the whole layout (a header) stretches along the screen.
    if (pos.x == 0 && size.x == ref.x)
        r.anchorMin.x = 0, r.anchorMax.x = 1, r.anchoredPosition.x = 0, r.sizeDelta.x = 0;
    // The same for a column over the whole height. Only this axis is overwritten; the other keeps
    // the edge and offset worked out above.
    if (pos.y == 0 && size.y == ref.y)
        r.anchorMin.y = 0, r.anchorMax.y = 1, r.anchoredPosition.y = 0, r.sizeDelta.y = 0;
}

} // namespace

dw::GameObject& canvas(const std::string& name, int sortOrder) {
    auto& o = dw::Objects::create(name);
    o.setLayer(dw::Layers::UI);
    o.addComponent<dw::Canvas>().sortOrder = sortOrder;
    return o;
}

// With `fromTopLeft` set, the place's anchor is ignored. The choice between screen edges and
// parent corner is made once, from the parents as they are now; changing a parent's rect later
// does not redo it.
dw::GameObject& node(const std::string& name, dw::GameObject& parent, const Place& p) {
    auto& o = dw::Objects::create(name, &parent);
    auto& r = o.addComponent<dw::UIRect>();
    if (p.fromTopLeft)
        placeFromTopLeft(r, parent, p.pos, p.size);
    else
        r.anchored(p.anchor, p.pos, p.size);
    return o;
}

dw::GameObject& fill(const std::string& name, dw::GameObject& parent, float inset) {
    auto& o = dw::Objects::create(name, &parent);
    o.addComponent<dw::UIRect>().fill(inset, inset, inset, inset);
    return o;
}

// Having no UIRect, a group is skipped by coversScreen(), so rect() children in a group on a
// canvas still keep to the screen's edges.
dw::GameObject& group(const std::string& name, dw::GameObject& parent) { return dw::Objects::create(name, &parent); }

dw::GameObject& sheet(const std::string& name, dw::GameObject& parent) {
    // The centre anchor makes coversScreen() answer no for this object, which is what sends its
    // rect() children down the plain top-left path and holds them together.
    return node(name, parent, at(dw::Anchor::Center, dw::Vec2(0), dw::UISystem::referenceSize));
}

// Needs a UIRect on `o`. Call it before the object is turned or scaled, as both work about the
// pivot.
dw::GameObject& aroundMiddle(dw::GameObject& o) {
    auto* r = o.getComponent<dw::UIRect>();
    if (r->anchorMin != r->anchorMax) return o; // a full-screen rect: its middle is the screen's
    // Moving the pivot alone would shift the rect, so the position moves by the same share of the
    // size: a 110x110 rect at (40, 80) with pivot 0 goes to (95, 135) and looks unmoved.
    r->anchoredPosition += r->sizeDelta * (dw::Vec2(0.5f) - r->pivot);
    r->pivot = dw::Vec2(0.5f);
    return o;
}

dw::Image& image(dw::GameObject& o, dw::SpritePtr sprite, dw::Color color, bool touches) {
    auto& i = o.addComponent<dw::Image>();
    i.sprite = std::move(sprite);
    i.color = color;
    i.raycastTarget = touches;
    return i;
}

dw::Image& picture(const std::string& name, dw::GameObject& parent, const Place& p, dw::SpritePtr sprite,
                   dw::Color color) {
    return image(node(name, parent, p), std::move(sprite), color, false);
}

// The fill runs on an image without a sprite, and touches pass through it. Callers keep the
// returned image and change `fillAmount` to move the bar.
dw::Image& filler(dw::GameObject& o, dw::Color color, float amount) {
    auto& i = image(o, nullptr, color, false);
    i.fillMethod = dw::Image::FillMethod::Horizontal;
    i.fillAmount = amount;
    return i;
}

dw::Image& panel(const std::string& name, dw::GameObject& parent, const Place& p, dw::Color color, bool touches) {
    return image(node(name, parent, p), nullptr, color, touches);
}

dw::Label& text(dw::GameObject& o, const std::string& words, const TextStyle& style) {
    auto& l = o.addComponent<dw::Label>();
    l.text = words;
    l.fontSize = style.size;
    l.color = style.color;
    l.hAlign = style.h;
    l.vAlign = style.v;
    l.bold = style.bold;
    l.wrap = style.wrap;
    // Without `fit` the label's best-fit settings are left untouched. With it, a size of 28 may
    // shrink to 14 and no further.
    if (style.fit) {
        l.bestFit = true;
        l.bestFitMinSize = style.size * 0.5f;
    }
    return l;
}

dw::Label& label(const std::string& name, dw::GameObject& parent, const Place& p, const std::string& words,
                 const TextStyle& style) {
    return text(node(name, parent, p), words, style);
}

dw::Label& caption(dw::GameObject& button, const std::string& words, const TextStyle& style) {
    auto& o = dw::Objects::create("Text", &button);
    o.addComponent<dw::UIRect>().fill(10, 4, 10, 4);
    return text(o, words, style);
}

dw::Button& button(const std::string& name, dw::GameObject& parent, const Place& p, dw::SpritePtr face,
                   dw::Color tint) {
    auto& o = node(name, parent, p);
    // The image keeps its default of taking touches; passing false here would let them through to
    // what lies below.
    image(o, std::move(face), tint);
    return o.addComponent<dw::Button>();
}

dw::Button& flatButton(const std::string& name, dw::GameObject& parent, const Place& p, dw::Color color,
                       const std::string& words, float size) {
    dw::GameObject& o = panel(name, parent, p, color).gameObject();
    auto& b = o.addComponent<dw::Button>();
    // The caption's rect is computed from the place's size, 6 in at the sides and 2 at top and
    // bottom: a 200x56 button gets a 188x52 caption.
    if (!words.empty()) label("text", o, rect(6, 2, p.size.x - 12, p.size.y - 4), words, textStyle(size, true, cream));
    return b;
}

dw::Button& iconButton(const std::string& name, dw::GameObject& parent, const Place& p, Tone tone, dw::SpritePtr face) {
    dw::Button& b = button(name, parent, p, toneButton(tone, int(p.size.x), int(p.size.y)));
    dw::GameObject& f = fill("icon", b.gameObject());
    // Replaces the zero inset from fill() with 18% on each side, so a 100-wide button shows a
    // 64-wide picture. The picture lets touches through to the button's own face.
    f.getComponent<dw::UIRect>()->fill(p.size.x * 0.18f, p.size.y * 0.18f, p.size.x * 0.18f, p.size.y * 0.18f);
    image(f, std::move(face), dw::Color::white(), false);
    return b;
}

dw::Image& icon(const std::string& name, dw::GameObject& parent, const Place& p, const std::string& kind) {
    return picture(name, parent, p, itemIcon(kind));
}

dw::GameObject& cardPanel(const std::string& name, dw::GameObject& parent, const Place& p) {
    dw::GameObject& o = node(name, parent, p);
    image(o, card(int(p.size.x), int(p.size.y)));
    return o;
}

dw::GameObject& dimmer(const std::string& name, dw::GameObject& parent, float alpha) {
    auto& o = fill(name, parent);
    // No sprite gives a plain black sheet, and image()'s default for touches is what makes it
    // swallow them.
    image(o, nullptr, dw::Color(0, 0, 0, alpha));
    return o;
}

dw::GameObject& outline(const std::string& name, dw::GameObject& parent, const Place& p, float t, dw::Color color) {
    dw::GameObject& o = node(name, parent, p);
    const float w = p.size.x, h = p.size.y;
    // The four strips lie inside the rect and share its corners, so the outline never grows past
    // `p`. They take no touches, which leaves what they surround usable.
    panel("top", o, rect(0, 0, w, t), color, false);
    panel("bottom", o, rect(0, h - t, w, t), color, false);
    panel("left", o, rect(0, 0, t, h), color, false);
    panel("right", o, rect(w - t, 0, t, h), color, false);
    return o;
}

dw::GameObject& arrow(const std::string& name, dw::GameObject& parent, dw::Vec2 tip, float degrees, dw::Color color) {
    // Drawn pointing right in a 90 x 40 rect whose pivot is the tip, then turned.
    dw::GameObject& o = node(name, parent, at(dw::Anchor::TopLeft, tip, {90, 40}));
    // Unlike aroundMiddle(), this leaves the position alone on purpose: the pivot, now the middle
    // of the right side, lands on `tip`. Turning and the nudge's scaling then leave the tip in
    // place.
    o.getComponent<dw::UIRect>()->pivot = dw::Vec2(1.0f, 0.5f);
    o.transform().setLocalEuler(dw::Vec3(0, 0, degrees));
    panel("shaft", o, rect(0, 14, 70, 12), color, false);
    for (float turn : {35.0f, -35.0f}) {
        // Both head strokes hang by their right end from (90, 20), the arrow's own tip, and are
        // turned 35 degrees to either side of the shaft, whose centre line is also at 20.
        dw::GameObject& head = node("head", o, at(dw::Anchor::TopLeft, 90, 20, 40, 12));
        head.getComponent<dw::UIRect>()->pivot = dw::Vec2(1.0f, 0.5f);
        head.transform().setLocalEuler(dw::Vec3(0, 0, turn));
        image(head, nullptr, color, false);
    }
    o.addComponent<dw::Animation>().addClip(nudgeClip());
    return o;
}

dw::GameObject& dialog(const std::string& name, dw::GameObject& parent, float w, float h, const std::string& title,
                       float x, float y) {
    const dw::Vec2 ref = dw::UISystem::referenceSize;
    // Each axis is centred on its own, so a caller may pass -1 for x and still fix y. A 600x220
    // dialog with neither given lands at (340, 250).
    if (x < 0) x = (ref.x - w) / 2;
    if (y < 0) y = (ref.y - h) / 2;
    dw::GameObject& o = panel(name, parent, rect(x, y, w, h), night).gameObject();
    panel("band", o, rect(0, 0, w, 6), sand, false);
    if (!title.empty()) label("title", o, rect(20, 18, w - 40, 48), title, textStyle(34, true, cream));
    return o;
}

void turning(dw::GameObject& o, float degreesPerSecond) {
    auto& r = o.addComponent<Rotate>();
    // The sign goes into the axis and the size into the speed, a step per frame: -240 becomes z -1
    // with speed 4.
    r.z = degreesPerSecond < 0 ? -1.0f : 1.0f;
    r.speed = std::abs(degreesPerSecond) / 60;
}

dw::GameObject& wheel(const std::string& name, dw::GameObject& parent, const Place& p) {
    // The pivot must be in the middle, or turning() would swing the ring around its corner.
    dw::GameObject& w = aroundMiddle(node(name, parent, p));
    // The ring's radius leaves room for half a dot, so the dots stay inside: a side of 100 gives
    // dots of 15 on a radius of 42.5. Only the width is used, so the place should be square.
    const float side = p.size.x, dot = side * 0.15f, r = side * 0.5f - dot * 0.5f;
    // Subtracting the sine, with y growing downwards, lays the dots anticlockwise while their
    // alpha falls from 1 to 0.23. As the wheel turns clockwise, the faint dots trail the bright
    // one.
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * dw::math::pi / 4;
        panel("dot", w,
              rect(side * 0.5f + r * std::cos(a) - dot * 0.5f, side * 0.5f - r * std::sin(a) - dot * 0.5f, dot, dot),
              dw::Color(sand.r, sand.g, sand.b, 1.0f - 0.11f * float(i)), false);
    }
    turning(w, -360);
    return w;
}

dw::AnimationClipPtr pulseClip() {
    auto c = std::make_shared<dw::AnimationClip>("Pulse", false);
    // Two beats, peaking at 0.12 and 0.42 seconds. The last key is back at 1, so the icon is left
    // at its normal size.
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

namespace {
// Sprites are shared by every button and card of the same kind and size.
template <class Make> dw::SpritePtr cached(int kind, int w, int h, Make make) {
    // Each lambda passed in has its own type and so its own copy of this map: `kind` tells apart
    // the tones within toneButton(), not one calling function from another. Entries are never
    // removed, so sprites live until the program ends.
    static std::map<std::tuple<int, int, int>, dw::SpritePtr> sprites;
    auto& s = sprites[{kind, w, h}];
    // A null result is not remembered as done; the next request for that size calls `make` again.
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
    return cached(100, w, h, [&] { return art::panel(w, h, 22, kPanelInk, kGold, 3); });
}

static dw::SpritePtr paintFrame(int w, int h);

dw::SpritePtr frame(int w, int h) {
    return cached(101, w, h, [&] {
        // The size is part of the baking key as well, so frames of different sizes do not share
        // one baked picture.
        return art::baked(art::keyOf("frame", {float(w), float(h)}), "frame", w, h, [=] { return paintFrame(w, h); });
    });
}

static dw::SpritePtr paintFrame(int w, int h) {
    art::Picture p(w, h);
    float r = float(h) * 0.3f, edge = 5;
    art::Shape outer = art::rect(0.5f, 0.5f, float(w) - 1, float(h) - 1, r);
    // The inner radius is smaller by the rim's width, which keeps the rim about even around the
    // corners: a height of 60 gives 18 outside and 13 inside. Heights under 17 would make it
    // negative.
    art::Shape inner = art::rect(edge, edge, float(w) - 2 * edge, float(h) - 2 * edge, r - edge);
    p.fill(art::subtract(outer, inner), kGold);
    p.fill(inner, dw::Color(1, 0.9f, 0.5f, 0.18f));
    return p.sprite("frame");
}

dw::SpritePtr darkBand(int w, int h) {
    return cached(102, w, h, [&] { return art::panel(w, h, 18, {0.02f, 0.03f, 0.06f, 0.72f}, {1, 1, 1, 0.15f}, 2); });
}

dw::SpritePtr speechBubble(int w, int h) {
    return cached(103, w, h, [&] { return art::panel(w, h, float(h) * 0.45f, {1, 1, 1, 0.92f}, kDarkInk, 3); });
}

dw::SpritePtr arrowSprite() {
    // Painted on the first call and kept for later ones. The head starts at x 50 and the shaft
    // ends at 54, so the two overlap and join without a gap.
    static dw::SpritePtr s = art::baked("arrow", [] {
        art::Picture p(96, 96);
        p.fill(art::unite(art::rect(14, 38, 40, 20, 4), art::polygon({{50, 18}, {84, 48}, {50, 78}})),
               dw::Color::white());
        return p.sprite("arrow");
    });
    return s;
}

dw::SpritePtr itemIcon(const std::string& kind) {
    // The check comes first so that Icons is asked only for kinds that have a mesh.
    if (ItemMeshes::isKnown(kind)) return Icons::get(kind);
    return art::icon(art::Icon::Gift, 96);
}

} // namespace game::ui
