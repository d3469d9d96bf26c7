// Painting is per-pixel work: keep it quick in debug builds too.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O2")
#endif

#include "game/scenes/MenuArt.h"

#include "platform/ui/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace game::art {

using dw::Color;
using dw::Vec2;

namespace {
// Single precision, so sums with angles stay in float.
constexpr float kPi = dw::math::pi;

// Adds or takes away whole turns until the angle lies within -pi to pi. arc() needs this because
// atan2 jumps at the left of the circle: 3.0 measured from a middle of -1.57 is 4.57, which
// becomes -1.71, the short way round.
float wrapAngle(float a) {
    while (a < -kPi) a += 2 * kPi;
    while (a > kPi) a -= 2 * kPi;
    return a;
}
} // namespace

Shape circle(Vec2 c, float r) {
    // The box is a pixel wider than the circle, because fill() still paints faintly where a
    // pixel's centre is up to half a pixel outside the edge.
    return {[=](Vec2 p) { return glm::length(p - c) - r; }, c - Vec2(r + 1), c + Vec2(r + 1)};
}

// Squashes the plane so the ellipse becomes a unit circle, then scales back by the smaller radius.
// The result is zero on the edge but only roughly a distance elsewhere: with radii 16 and 10, a
// point one pixel beyond the long end gives 0.625, so the edge is softer there. Both radii must be
// non-zero.
Shape ellipse(Vec2 c, Vec2 radii) {
    float k = std::min(radii.x, radii.y);
    return {[=](Vec2 p) { return (glm::length((p - c) / radii) - 1.0f) * k; }, c - radii - Vec2(1),
            c + radii + Vec2(1)};
}

Shape box(Vec2 c, Vec2 half, float radius) {
    return {[=](Vec2 p) {
                // q is measured from the centre of the corner's rounding, with all four corners
                // folded into one. With half 9 by 11 and radius 3, the point (9, 0) from the
                // centre gives q = (3, -8) and a distance of 3 + 0 - 3 = 0, on the edge; the
                // centre gives -6 - 3 = -9.
                Vec2 q = glm::abs(p - c) - half + Vec2(radius);
                return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
            },
            c - half - Vec2(1), c + half + Vec2(1)};
}

Shape rect(float x, float y, float w, float h, float radius) {
    return box(Vec2(x + w * 0.5f, y + h * 0.5f), Vec2(w * 0.5f, h * 0.5f), radius);
}

Shape segment(Vec2 a, Vec2 b, float halfWidth) {
    return {[=](Vec2 p) {
                Vec2 pa = p - a, ba = b - a;
                float len2 = glm::dot(ba, ba);
                // Clamping t to the two ends gives the line round caps. When a and b coincide, t
                // stays 0 and the shape is a dot of radius halfWidth.
                float t = len2 > 0 ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
                return glm::length(pa - ba * t) - halfWidth;
            },
            glm::min(a, b) - Vec2(halfWidth + 1), glm::max(a, b) + Vec2(halfWidth + 1)};
}

// The outline closes itself from the last point to the first, and the points may run either way
// round. Neighbouring points must differ, the last and first included, since each edge's squared
// length is a divisor.
Shape polygon(std::vector<Vec2> v) {
    Vec2 lo(1e9f), hi(-1e9f);
    for (Vec2 p : v) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The points move into the closure only after the loop above has measured their box.
    return {[v = std::move(v)](Vec2 p) {
                // d holds the squared distance until the end, so one square root serves all the
                // edges.
                float d = glm::dot(p - v[0], p - v[0]);
                float s = 1;
                for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                    Vec2 e = v[j] - v[i], w = p - v[i];
                    Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
                    d = std::min(d, glm::dot(b, b));
                    bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
                    // Each edge that a level line from p crosses on one side flips the sign; an
                    // odd count means inside, which is negative. The test takes in one end's
                    // height and leaves out the other, so a corner shared by two edges isn't
                    // counted twice.
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
                }
                return s * std::sqrt(d);
            },
            lo - Vec2(1), hi + Vec2(1)};
}

Shape arc(Vec2 c, float r, float halfWidth, float fromAngle, float toAngle) {
    // Using the middle and half the span makes the order of the two angles irrelevant.
    float mid = (fromAngle + toAngle) * 0.5f, half = std::abs(toAngle - fromAngle) * 0.5f;
    Vec2 e1 = c + r * Vec2(std::cos(mid - half), std::sin(mid - half));
    Vec2 e2 = c + r * Vec2(std::cos(mid + half), std::sin(mid + half));
    return {[=](Vec2 p) {
                Vec2 d = p - c;
                // How far the point's direction lies beyond the arc's ends; zero or less means it
                // is within the span and only the radius matters.
                float off = std::abs(wrapAngle(std::atan2(d.y, d.x) - mid)) - half;
                // Past the ends, the distance to the nearer end cap.
                if (off > 0) return std::min(glm::length(p - e1), glm::length(p - e2)) - halfWidth;
                return std::abs(glm::length(d) - r) - halfWidth;
            },
            c - Vec2(r + halfWidth + 1), c + Vec2(r + halfWidth + 1)};
}

Shape unite(Shape a, Shape b) {
    Vec2 lo = glm::min(a.lo, b.lo), hi = glm::max(a.hi, b.hi);
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::min(a(p), b(p)); }, lo, hi};
}

// The larger distance is negative only where both are. The box is the overlap of the two, so for
// shapes far apart lo passes hi and fill() visits nothing.
Shape intersect(Shape a, Shape b) {
    Vec2 lo = glm::max(a.lo, b.lo), hi = glm::min(a.hi, b.hi);
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), b(p)); }, lo, hi};
}

// Negating b's distance turns it inside out. Order matters: b is cut from a, and a's box still
// serves because cutting can't enlarge it.
Shape subtract(Shape a, Shape b) {
    Vec2 lo = a.lo, hi = a.hi;
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), -b(p)); }, lo, hi};
}

Paint solid(Color c) {
    return [c](Vec2) { return c; };
}

// y0 and y1 are in picture pixels and must differ, as their difference is the divisor.
Paint vertical(float y0, Color top, float y1, Color bottom) {
    return [=](Vec2 p) { return dw::math::lerp(top, bottom, (p.y - y0) / (y1 - y0)); };
}

// ---------------------------------------------------------------- Picture

Picture::Picture(int width, int height, Color background) : w_(width), h_(height), px_(size_t(width * height) * 4) {
    for (size_t i = 0; i < px_.size(); i += 4) {
        px_[i] = background.r;
        px_[i + 1] = background.g;
        px_[i + 2] = background.b;
        px_[i + 3] = background.a;
    }
}

// Lays a colour over the pixel with straight alpha, so the mix is divided by the new alpha. Over a
// clear pixel the colour comes out unchanged and only alpha carries the coverage, which avoids
// dark fringes. x and y aren't checked here; the callers keep them inside the picture.
void Picture::blend(int x, int y, Color c, float coverage) {
    float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    float* d = &px_[(size_t(y) * size_t(w_) + size_t(x)) * 4];
    float outA = a + d[3] * (1 - a);
    if (outA <= 0) return;
    d[0] = (c.r * a + d[0] * d[3] * (1 - a)) / outA;
    d[1] = (c.g * a + d[1] * d[3] * (1 - a)) / outA;
    d[2] = (c.b * a + d[2] * d[3] * (1 - a)) / outA;
    d[3] = outA;
}

void Picture::fill(const Shape& shape, const Paint& paint) {
    // The box is clipped to the picture, so shapes may hang over its sides; x1 and y1 are
    // exclusive.
    int x0 = std::max(0, int(std::floor(shape.lo.x))), y0 = std::max(0, int(std::floor(shape.lo.y)));
    int x1 = std::min(w_, int(std::ceil(shape.hi.x)) + 1), y1 = std::min(h_, int(std::ceil(shape.hi.y)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            // Turns distance into a one-pixel soft edge: -0.5 or less is full, 0 is half, 0.25 is
            // a quarter, and 0.5 or more is nothing.
            float coverage = std::clamp(0.5f - shape.distance(p), 0.0f, 1.0f);
            if (coverage > 0) blend(x, y, paint(p), coverage);
        }
}

void Picture::fillAll(const Paint& paint) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) blend(x, y, paint(Vec2(float(x) + 0.5f, float(y) + 0.5f)), 1);
}

dw::SpritePtr Picture::sprite(const std::string& name) const {
    auto s = std::make_shared<dw::Sprite>();
    s->name = name;
    s->width = w_;
    s->height = h_;
    s->rgba.resize(px_.size());
    // Channels stay floats until here, so layered fills lose nothing to rounding; 0.5 becomes 128.
    for (size_t i = 0; i < px_.size(); ++i)
        s->rgba[i] = std::uint8_t(std::lround(std::clamp(px_[i], 0.0f, 1.0f) * 255));
    return s;
}

// ---------------------------------------------------------------- the cache

dw::SpritePtr baked(const std::string& key, const std::function<dw::SpritePtr()>& paint) {
    return dw::SpriteCache::shared().bake(key, paint);
}

std::string keyOf(const char* what, std::initializer_list<float> numbers) {
    std::string key = what;
    // A float's longest hex form with its sign, the space and the ending zero fits well within 32
    // characters, so no number is cut short.
    char text[32];
    for (float n : numbers) {
        std::snprintf(text, sizeof text, " %a", double(n)); // every bit of the number
        key += text;
    }
    return key;
}

// ---------------------------------------------------------------- menu pieces

dw::SpritePtr panel(int w, int h, float radius, Color fill, Color border, float borderWidth) {
    std::string key = keyOf("panel", {float(w), float(h), radius, fill.r, fill.g, fill.b, fill.a, border.r, border.g,
                                      border.b, border.a, borderWidth});
    return baked(key, [&] {
        Picture p(w, h);
        Shape outer = rect(0.5f, 0.5f, float(w) - 1, float(h) - 1, radius);
        // The border colour covers the whole shape and the fill goes over it, so a see-through
        // fill lets the border colour show beneath.
        p.fill(outer, border);
        // The inner radius shrinks by the border's width to keep the corners concentric: radius 20
        // with a border of 3 gives 17.
        p.fill(rect(borderWidth, borderWidth, float(w) - 2 * borderWidth, float(h) - 2 * borderWidth,
                    std::max(0.0f, radius - borderWidth)),
               fill);
        return p.sprite("panel");
    });
}

static dw::SpritePtr paintButton(int w, int h, Color top, Color bottom);

dw::SpritePtr button(int w, int h, Color top, Color bottom) {
    std::string key =
        keyOf("button", {float(w), float(h), top.r, top.g, top.b, top.a, bottom.r, bottom.g, bottom.b, bottom.a});
    return baked(key, [&] { return paintButton(w, h, top, bottom); });
}

static dw::SpritePtr paintButton(int w, int h, Color top, Color bottom) {
    Picture p(w, h);
    float r = float(h) * 0.3f;
    Color edge{bottom.r * 0.6f, bottom.g * 0.6f, bottom.b * 0.6f, 1};
    p.fill(rect(0.5f, 0.5f, float(w) - 1, float(h) - 1, r), edge);
    // The face leaves 3 pixels of edge at the top and sides but 5 below, so the button looks
    // raised. At height 100 it spans y 3 to 95, and the gradient uses the same limits.
    p.fill(rect(3, 3, float(w) - 6, float(h) - 8, r - 2), vertical(3, top, float(h) - 5, bottom));
    // A soft highlight along the top.
    p.fill(rect(8, 5, float(w) - 16, float(h) * 0.3f, r * 0.6f), Color(1, 1, 1, 0.18f));
    return p.sprite("button");
}

// Paints a new sprite on every call, without going through baked().
dw::SpritePtr plain(Color c) {
    Picture p(4, 4, c);
    return p.sprite("plain");
}

static dw::SpritePtr paintIcon(Icon which, int size);

dw::SpritePtr icon(Icon which, int size) {
    // Icons repeat all over the menu and every visit builds it again: paint each once.
    static std::map<std::pair<int, int>, dw::SpritePtr> painted;
    // A reference to the map's slot, null on the first request, so the assignment below fills the
    // map itself. The enumerator's number is part of both keys: reordering Icon changes which
    // picture a saved key names.
    auto& cached = painted[{int(which), size}];
    if (!cached)
        cached = baked(keyOf("icon", {float(int(which)), float(size)}), [&] { return paintIcon(which, size); });
    return cached;
}

static dw::SpritePtr paintIcon(Icon which, int size) {
    Picture p(size, size);
    // Lengths need the factor as well as points: at size 96 it is 0.75, and a radius of 58 becomes
    // 43.5. Later fills cover earlier ones, so the order within each case matters.
    const float s = float(size) / 128.0f; // drawn on a 128 grid
    auto P = [s](float x, float y) { return Vec2(x * s, y * s); };
    const Color gold{0.98f, 0.78f, 0.22f, 1}, wood{0.55f, 0.32f, 0.14f, 1}, darkWood{0.36f, 0.2f, 0.09f, 1};
    const Color white{1, 1, 1, 1}, ink{0.12f, 0.16f, 0.22f, 1};
    switch (which) {
    case Icon::Shell: {
        // A scallop: a fan of ribs over a rounded body, with a small hinge.
        Color body{1.0f, 0.72f, 0.6f, 1}, rib{0.86f, 0.46f, 0.38f, 1};
        // The box ends at y 116 and cuts off the lower part of the circle, which would otherwise
        // run past the picture.
        p.fill(intersect(circle(P(64, 96), 62 * s), box(P(64, 58), P(64, 58))), body);
        for (int i = 0; i < 7; ++i) {
            // With y down, pi to 2 pi is the upper half. The half step keeps the fan even: rib 3
            // points straight up and none lies flat.
            float a = kPi + kPi * (float(i) + 0.5f) / 7.0f;
            p.fill(segment(P(64, 96), P(64, 96) + Vec2(std::cos(a), std::sin(a)) * (56 * s), 3 * s), rib);
        }
        p.fill(polygon({P(46, 96), P(82, 96), P(74, 118), P(54, 118)}), rib);
        break;
    }
    case Icon::Chest:
    case Icon::ChestOpen: {
        bool open = which == Icon::ChestOpen;
        // Painted first so the glow stays behind the chest.
        if (open) p.fill(circle(P(64, 60), 56 * s), Color(1, 0.82f, 0.3f, 0.55f));
        p.fill(rect(14 * s, 58 * s, 100 * s, 56 * s, 8 * s), wood);
        p.fill(rect(14 * s, 58 * s, 100 * s, 10 * s, 4 * s), darkWood);
        if (open)
            p.fill(polygon({P(18, 58), P(110, 58), P(100, 22), P(28, 22)}), darkWood);
        else
            p.fill(rect(14 * s, 26 * s, 100 * s, 36 * s, 14 * s), wood);
        // The strap ends at y 114, the chest's bottom, either way: 58 + 56 when open, 26 + 88 when
        // closed, where it also crosses the lid.
        p.fill(rect(56 * s, open ? 58 * s : 26 * s, 16 * s, open ? 56 * s : 88 * s, 3 * s), gold);
        p.fill(box(P(64, 70), P(9, 11), 3 * s), gold);
        p.fill(circle(P(64, 68), 3 * s), darkWood);
        break;
    }
    case Icon::SoundOn:
    case Icon::SoundOff: {
        p.fill(polygon({P(18, 48), P(42, 48), P(70, 22), P(70, 106), P(42, 80), P(18, 80)}), white);
        if (which == Icon::SoundOn) {
            // Angles take no scale; 0.8 radians either side of zero opens the waves to the right.
            p.fill(arc(P(72, 64), 18 * s, 4.5f * s, -0.8f, 0.8f), white);
            p.fill(arc(P(72, 64), 34 * s, 4.5f * s, -0.8f, 0.8f), white);
        } else {
            p.fill(segment(P(82, 46), P(114, 82), 6 * s), Color(0.95f, 0.3f, 0.25f, 1));
            p.fill(segment(P(82, 82), P(114, 46), 6 * s), Color(0.95f, 0.3f, 0.25f, 1));
        }
        break;
    }
    case Icon::Play:
        p.fill(circle(P(64, 64), 58 * s), Color(0.92f, 0.26f, 0.3f, 1));
        p.fill(polygon({P(50, 36), P(94, 64), P(50, 92)}), white);
        break;
    case Icon::Shield:
        p.fill(polygon({P(64, 10), P(112, 28), P(106, 76), P(64, 118), P(22, 76), P(16, 28)}), white);
        // A smaller copy of the outline, leaving the white one as a rim.
        p.fill(polygon({P(64, 22), P(100, 36), P(95, 74), P(64, 106), P(33, 74), P(28, 36)}),
               Color(0.2f, 0.55f, 0.85f, 1));
        // The two strokes share the point (60, 78), where their round caps make a smooth joint.
        p.fill(segment(P(46, 64), P(60, 78), 6 * s), white);
        p.fill(segment(P(60, 78), P(86, 48), 6 * s), white);
        break;
    case Icon::Wifi:
        // Bands of radius 24, 50 and 76 about the dot, each a quarter circle facing up.
        for (int i = 0; i < 3; ++i)
            p.fill(arc(P(64, 104), float(24 + 26 * i) * s, 6 * s, -kPi * 0.75f, -kPi * 0.25f), white);
        p.fill(circle(P(64, 104), 8 * s), white);
        break;
    case Icon::Check:
        p.fill(circle(P(64, 64), 58 * s), Color(0.2f, 0.75f, 0.35f, 1));
        p.fill(segment(P(36, 66), P(56, 86), 8 * s), white);
        p.fill(segment(P(56, 86), P(94, 44), 8 * s), white);
        break;
    case Icon::Cross:
        p.fill(circle(P(64, 64), 58 * s), Color(0.88f, 0.28f, 0.25f, 1));
        p.fill(segment(P(42, 42), P(86, 86), 8 * s), white);
        p.fill(segment(P(42, 86), P(86, 42), 8 * s), white);
        break;
    case Icon::Spinner:
        // Dots fading round the circle; turned, they read as a busy wheel.
        for (int i = 0; i < 10; ++i) {
            // Angles grow clockwise on screen, and so do the dots: radius 5 to 10.4, alpha 0.15 to
            // 0.915.
            float a = float(i) / 10.0f * 2 * kPi;
            p.fill(circle(P(64, 64) + Vec2(std::cos(a), std::sin(a)) * (46 * s), (5 + float(i) * 0.6f) * s),
                   Color(1, 1, 1, 0.15f + 0.085f * float(i)));
        }
        break;
    case Icon::Ad:
        p.fill(rect(8 * s, 28 * s, 112 * s, 72 * s, 14 * s), gold);
        p.fill(polygon({P(26, 86), P(40, 42), P(52, 42), P(66, 86), P(55, 86), P(46, 58), P(37, 86)}), ink);
        p.fill(rect(36 * s, 70 * s, 20 * s, 7 * s), ink);
        p.fill(subtract(rect(70 * s, 42 * s, 34 * s, 44 * s, 14 * s), rect(80 * s, 52 * s, 14 * s, 24 * s, 6 * s)),
               ink);
        // This stem squares off the ring's rounded left side, making it a D.
        p.fill(rect(70 * s, 42 * s, 10 * s, 44 * s), ink);
        break;
    case Icon::Gift:
        p.fill(rect(18 * s, 52 * s, 92 * s, 62 * s, 6 * s), Color(0.9f, 0.25f, 0.35f, 1));
        p.fill(rect(12 * s, 38 * s, 104 * s, 20 * s, 6 * s), Color(0.98f, 0.35f, 0.45f, 1));
        // Painted after box and lid so the ribbon crosses both.
        p.fill(rect(56 * s, 38 * s, 16 * s, 76 * s), gold);
        p.fill(ellipse(P(50, 30), P(16, 10)), gold);
        p.fill(ellipse(P(78, 30), P(16, 10)), gold);
        break;
    }
    return p.sprite("icon");
}

} // namespace game::art
