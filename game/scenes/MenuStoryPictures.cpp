// The six pictures of the intro story, painted once per run and shared.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O2")
#endif

#include "game/scenes/MenuArt.h"

#include <array>
#include <cmath>

namespace game::art {

using dw::Color;
using dw::Vec2;

namespace {
// Paints the six story pictures and hands them out by page number through storyPage, which keeps
// each sprite once it has one. A scene function creates a Picture, lays its fills from back to
// front and returns the result as a sprite, so the order of the calls decides what covers what.
// The helpers above the scenes supply shapes, weather, the ship and the girl. Coordinates are
// pixels with y growing downwards, and many are written for this 960 by 540 size, so changing it
// would not rescale the scenes.
constexpr int W = 960, H = 540;
constexpr float kPi = dw::math::pi;

// Points turned by `angle` (radians) about `pivot`.
std::vector<Vec2> turned(std::vector<Vec2> pts, Vec2 pivot, float angle) {
    // With y pointing down, a positive angle turns clockwise on screen: a point 10 to the right of
    // the pivot, turned by a quarter circle, ends up 10 below it.
    float c = std::cos(angle), s = std::sin(angle);
    for (Vec2& p : pts) {
        Vec2 d = p - pivot;
        p = pivot + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    }
    return pts;
}

// The size is the full length and thickness, halved here to place the corners about the centre
// before they are turned.
Shape plank(Vec2 c, Vec2 size, float angle) {
    Vec2 h = size * 0.5f;
    return polygon(
        turned({c + Vec2(-h.x, -h.y), c + Vec2(h.x, -h.y), c + Vec2(h.x, h.y), c + Vec2(-h.x, h.y)}, c, angle));
}

// A small deterministic sequence, so the pictures never depend on the game's seed.
struct Scatter {
    // Starts as the seed and moves on with each draw. The same seed repeats the same sequence, and
    // an extra draw in the middle shifts all the values after it.
    unsigned state;
    float next() {
        // Unsigned arithmetic wraps on overflow, and the sequence relies on that.
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result can be 0
        // but stays below 1.
        return float(state >> 8) / float(1u << 24);
    }
};

void skyAndSea(Picture& p, float horizon, Color skyTop, Color skyLow, Color seaHigh, Color seaLow) {
    // The sky reaches one pixel past the horizon and the sea is painted over it, so no gap shows
    // at the seam.
    p.fill(rect(0, 0, W, horizon + 1), vertical(0, skyTop, horizon, skyLow));
    p.fill(rect(0, horizon, W, H - horizon), vertical(horizon, seaHigh, H, seaLow));
}

// The puffs are united into one shape and filled once. Filled separately, a translucent colour
// would show darker patches where they overlap.
void cloud(Picture& p, Vec2 at, float scale, Color c) {
    Shape s = circle(at, 42 * scale);
    s = unite(s, circle(at + Vec2(-50, 14) * scale, 32 * scale));
    s = unite(s, circle(at + Vec2(52, 12) * scale, 36 * scale));
    s = unite(s, circle(at + Vec2(96, 26) * scale, 24 * scale));
    s = unite(s, box(at + Vec2(22, 30) * scale, Vec2(92, 14) * scale, 12 * scale));
    p.fill(s, c);
}

void waves(Picture& p, float top, float rows, float size, Color crest, unsigned seed) {
    Scatter r{seed};
    for (int i = 0; i < int(rows); ++i) {
        // Rows lie 0.9 of the size apart, plus a shift of up to 8. For size 26 from 310 they start
        // at 310, 333.4 and 356.8 before the shift.
        float y = top + float(i) * size * 0.9f + r.next() * 8;
        for (float x = -40 + r.next() * 60; x < W + 40; x += size * (2.2f + r.next())) {
            // Lower rows get larger crests, as if nearer: with 3 rows of size 26 the radii are
            // about 15.6, 19.9 and 24.3.
            float rad = size * (0.6f + 0.5f * float(i) / rows);
            // The centre sits one radius below y, so the top of the crest touches y. Negative
            // angles point up, and the arc runs from -153 to -63 degrees, over the top.
            p.fill(arc(Vec2(x, y + rad), rad, 2.2f + float(i) * 0.5f, -kPi * 0.85f, -kPi * 0.35f), crest);
        }
    }
}

void rain(Picture& p, int drops, float slant, Color c, unsigned seed) {
    Scatter r{seed};
    for (int i = 0; i < drops; ++i) {
        // Drops start up to 100 pixels beyond either side, so slanted streaks also reach the
        // edges.
        Vec2 a(r.next() * (W + 200) - 100, r.next() * H);
        float len = 18 + r.next() * 26;
        p.fill(segment(a, a + Vec2(slant * len, len), 1.1f), c);
    }
}

// The base is the middle of the bottom edge and heights go up from it. A rock at (170, 292), 150
// wide and 70 high, spans x 95 to 245 with its peak at (158, 222).
Shape rock(Vec2 base, float w, float h) {
    return polygon({base + Vec2(-w * 0.5f, 0), base + Vec2(-w * 0.38f, -h * 0.55f), base + Vec2(-w * 0.2f, -h * 0.7f),
                    base + Vec2(-w * 0.08f, -h), base + Vec2(w * 0.1f, -h * 0.82f), base + Vec2(w * 0.26f, -h * 0.9f),
                    base + Vec2(w * 0.4f, -h * 0.45f), base + Vec2(w * 0.5f, 0)});
}

// A liner from the side: hull, a white superstructure with windows and a funnel.
void ship(Picture& p, Vec2 at, float scale, float angle, Color hull) {
    // Scales the ship's own coordinates, moves them to `at` and turns them about that same point,
    // so all the parts tilt together as one body.
    auto T = [&](std::vector<Vec2> pts) {
        for (Vec2& v : pts) v = at + v * scale;
        return polygon(turned(std::move(pts), at, angle));
    };
    p.fill(T({{-200, -40}, {210, -40}, {170, 30}, {-170, 30}}), hull);
    p.fill(T({{-200, -40}, {210, -40}, {205, -30}, {-196, -30}}), Color(0.95f, 0.95f, 0.95f, 1));
    p.fill(T({{-130, -40}, {120, -40}, {110, -90}, {-120, -90}}), Color(0.96f, 0.96f, 0.93f, 1));
    p.fill(T({{-90, -90}, {80, -90}, {70, -125}, {-80, -125}}), Color(0.9f, 0.9f, 0.88f, 1));
    p.fill(T({{-10, -125}, {30, -125}, {26, -165}, {-6, -165}}), Color(0.85f, 0.25f, 0.2f, 1));
    for (int i = 0; i < 9; ++i) {
        // The ninth window spans 98 to 112, just inside the sloping wall, which is near 114 at
        // that height. A tenth would stick out.
        float x = -110 + float(i) * 26;
        p.fill(T({{x, -72}, {x + 14, -72}, {x + 14, -60}, {x, -60}}), Color(0.25f, 0.45f, 0.65f, 1));
    }
}

// The feet are the origin and the figure is 123 units tall, so at scale 2.2 she stands about 271
// pixels high. All parts share one colour and merge into a silhouette.
void girl(Picture& p, Vec2 feet, float scale, Color c) {
    auto P = [&](float x, float y) { return feet + Vec2(x, y) * scale; };
    p.fill(polygon({P(-22, 0), P(22, 0), P(12, -70), P(-12, -70)}), c);                  // dress
    p.fill(segment(P(0, -70), P(0, -92), 7 * scale), c);                                 // body
    p.fill(circle(P(0, -108), 15 * scale), c);                                           // head
    p.fill(polygon({P(-14, -112), P(16, -112), P(22, -74), P(8, -86), P(-10, -84)}), c); // hair
    p.fill(segment(P(-4, -88), P(-28, -66), 4 * scale), c);
    p.fill(segment(P(4, -88), P(26, -104), 4 * scale), c); // a hand shading the eyes
}

dw::SpritePtr birthday() {
    Picture p(W, H);
    skyAndSea(p, 300, Color(0.35f, 0.62f, 0.92f), Color(0.78f, 0.9f, 0.98f), Color(0.2f, 0.6f, 0.72f),
              Color(0.08f, 0.36f, 0.52f));
    p.fill(circle(Vec2(820, 90), 70), Color(1, 0.95f, 0.6f, 0.35f));
    p.fill(circle(Vec2(820, 90), 46), Color(1, 0.93f, 0.55f));
    cloud(p, Vec2(180, 90), 0.9f, Color(1, 1, 1, 0.9f));
    waves(p, 310, 3, 26, Color(1, 1, 1, 0.35f), 7);
    // The deck and its rail.
    p.fill(polygon({{0, 420}, {W, 420}, {W, H}, {0, H}}),
           vertical(420, Color(0.72f, 0.5f, 0.3f), H, Color(0.5f, 0.32f, 0.18f)));
    // The seams are 90 apart at the far edge and 130 at the near one, so the boards fan out
    // towards the viewer. The sixth is almost upright, from x 420 to 410.
    for (int i = 0; i < 12; ++i)
        p.fill(segment(Vec2(float(i) * 90 - 30, 420), Vec2(float(i) * 130 - 240, H), 1.5f),
               Color(0.4f, 0.25f, 0.12f, 0.7f));
    p.fill(rect(0, 330, W, 10, 4), Color(0.97f, 0.97f, 0.97f));
    for (int i = 0; i < 17; ++i) p.fill(rect(float(i) * 60 + 6, 338, 6, 82), Color(0.92f, 0.92f, 0.92f));
    // Bunting across the top.
    const Color flags[] = {{0.95f, 0.3f, 0.35f}, {0.98f, 0.8f, 0.25f}, {0.3f, 0.7f, 0.95f}, {0.45f, 0.85f, 0.4f}};
    for (int i = 0; i < 16; ++i) {
        // Half a sine wave: the first and last flags hang at 30, the middle ones nearly 20 lower.
        float x = float(i) * 62 + 10, sag = 20 * std::sin(float(i) / 15.0f * kPi);
        p.fill(polygon({{x, 30 + sag}, {x + 50, 30 + sag}, {x + 25, 72 + sag}}), flags[i % 4]);
    }
    // The table and the cake with its candles.
    p.fill(rect(330, 410, 300, 16, 4), Color(0.98f, 0.98f, 0.98f));
    p.fill(rect(350, 426, 10, 70), Color(0.45f, 0.3f, 0.2f));
    p.fill(rect(600, 426, 10, 70), Color(0.45f, 0.3f, 0.2f));
    p.fill(rect(390, 350, 180, 60, 10), Color(0.98f, 0.62f, 0.72f));
    p.fill(rect(420, 300, 120, 52, 10), Color(1, 0.9f, 0.93f));
    p.fill(rect(445, 262, 70, 40, 8), Color(0.98f, 0.62f, 0.72f));
    // The beads of icing sit along the top edge of the lower tier and hide its joint with the tier
    // above.
    for (int i = 0; i < 9; ++i) p.fill(circle(Vec2(400 + float(i) * 20, 352), 8), Color(1, 1, 1));
    for (int i = 0; i < 5; ++i) {
        float x = 452 + float(i) * 14;
        p.fill(rect(x, 236, 6, 26, 2), Color(0.4f, 0.7f, 0.98f));
        p.fill(ellipse(Vec2(x + 3, 228), Vec2(5, 9)), Color(1, 0.7f, 0.2f));
        p.fill(ellipse(Vec2(x + 3, 230), Vec2(2.5f, 5)), Color(1, 0.95f, 0.6f));
    }
    // Balloons on strings tied to the rail.
    const Vec2 balloons[] = {{110, 170}, {190, 130}, {260, 190}, {700, 150}, {780, 200}, {860, 160}};
    for (int i = 0; i < 6; ++i) {
        Vec2 b = balloons[i];
        // The string goes on before its balloon and ends at 334, inside the rail's bar, which
        // spans 330 to 340. The left three lean right, the others left.
        p.fill(segment(b + Vec2(0, 40), Vec2(b.x + (i < 3 ? 30.0f : -30.0f), 334), 1.2f), Color(0.95f, 0.95f, 0.95f));
        p.fill(ellipse(b, Vec2(30, 38)), flags[(i + 1) % 4]);
        p.fill(ellipse(b + Vec2(-10, -14), Vec2(7, 10)), Color(1, 1, 1, 0.45f));
    }
    return p.sprite("story1");
}

dw::SpritePtr storm() {
    Picture p(W, H);
    skyAndSea(p, 290, Color(0.2f, 0.24f, 0.32f), Color(0.45f, 0.5f, 0.56f), Color(0.16f, 0.3f, 0.36f),
              Color(0.05f, 0.14f, 0.2f));
    // At this scale a cloud is about 323 wide but the next starts 190 further on, so they overlap
    // into a closed ceiling.
    for (int i = 0; i < 6; ++i)
        cloud(p, Vec2(float(i) * 190 - 40, 60 + float(i % 2) * 40), 1.6f, Color(0.16f, 0.18f, 0.22f, 0.95f));
    p.fill(rock(Vec2(170, 292), 150, 70), Color(0.1f, 0.1f, 0.12f));
    waves(p, 300, 6, 34, Color(0.85f, 0.92f, 0.95f, 0.5f), 3);
    // Painted before the rail and the girl, so the rain stays behind them.
    rain(p, 160, 0.25f, Color(0.8f, 0.85f, 0.9f, 0.35f), 11);
    // The top deck: rail in the foreground, the girl looking out.
    p.fill(rect(0, 400, W, 14, 5), Color(0.85f, 0.85f, 0.85f));
    p.fill(rect(0, 450, W, 10, 4), Color(0.8f, 0.8f, 0.8f));
    for (int i = 0; i < 13; ++i) p.fill(rect(float(i) * 80 + 10, 400, 9, 140), Color(0.78f, 0.78f, 0.78f));
    p.fill(rect(0, 500, W, 40), Color(0.35f, 0.3f, 0.28f));
    girl(p, Vec2(700, 505), 2.2f, Color(0.08f, 0.08f, 0.1f));
    return p.sprite("story2");
}

dw::SpritePtr darkness() {
    Picture p(W, H, Color(0.03f, 0.04f, 0.08f));
    p.fillAll(vertical(0, Color(0.02f, 0.03f, 0.07f), H, Color(0.05f, 0.08f, 0.14f)));
    p.fill(circle(Vec2(640, 120), 220), Color(0.6f, 0.65f, 0.9f, 0.12f));
    p.fill(polygon({{640, 0}, {668, 0}, {628, 110}, {672, 106}, {596, 260}, {618, 140}, {580, 146}}),
           Color(0.92f, 0.94f, 1));
    waves(p, 330, 6, 40, Color(0.5f, 0.6f, 0.75f, 0.35f), 5);
    // Here the ship follows the waves, so no crest crosses its hull, and the rain then falls over
    // both.
    ship(p, Vec2(330, 380), 1.1f, -0.12f, Color(0.12f, 0.12f, 0.16f));
    rain(p, 420, 0.45f, Color(0.7f, 0.75f, 0.85f, 0.45f), 17);
    return p.sprite("story3");
}

dw::SpritePtr chaos() {
    Picture p(W, H);
    skyAndSea(p, 250, Color(0.12f, 0.14f, 0.2f), Color(0.3f, 0.32f, 0.38f), Color(0.1f, 0.22f, 0.3f),
              Color(0.03f, 0.1f, 0.16f));
    p.fill(rock(Vec2(150, 420), 300, 330), Color(0.14f, 0.13f, 0.14f));
    p.fill(rock(Vec2(120, 420), 160, 220), Color(0.2f, 0.19f, 0.2f));
    // The positive angle dips the right end. The water painted next covers the lower hull, so it
    // must stay after this call.
    ship(p, Vec2(590, 330), 1.35f, 0.28f, Color(0.75f, 0.15f, 0.15f));
    // A wall of water under the hull, with spray.
    p.fill(polygon({{0, 420}, {220, 350}, {420, 400}, {640, 330}, {820, 390}, {W, 340}, {W, H}, {0, H}}),
           vertical(330, Color(0.15f, 0.35f, 0.45f), H, Color(0.04f, 0.12f, 0.2f)));
    Scatter r{23};
    for (int i = 0; i < 60; ++i)
        p.fill(circle(Vec2(380 + r.next() * 420, 300 + r.next() * 120), 3 + r.next() * 9),
               Color(0.9f, 0.95f, 1, 0.55f));
    waves(p, 420, 4, 40, Color(0.85f, 0.92f, 0.95f, 0.45f), 29);
    return p.sprite("story4");
}

dw::SpritePtr rockAhead() {
    Picture p(W, H);
    skyAndSea(p, 320, Color(0.25f, 0.06f, 0.08f), Color(0.9f, 0.45f, 0.2f), Color(0.25f, 0.18f, 0.2f),
              Color(0.06f, 0.06f, 0.1f));
    // The foot lies 10 below the horizon at 320, so the rock stands in the sea and not on its
    // edge.
    p.fill(rock(Vec2(480, 330), 620, 300), Color(0.08f, 0.07f, 0.08f));
    p.fill(rock(Vec2(560, 330), 260, 180), Color(0.14f, 0.12f, 0.13f));
    waves(p, 340, 5, 30, Color(1, 0.8f, 0.6f, 0.35f), 31);
    // The bow, from the deck, heading straight for it.
    p.fill(polygon({{260, H}, {480, 360}, {700, H}}), Color(0.92f, 0.92f, 0.9f));
    // The smaller triangle leaves a pale rim of the one beneath, 40 wide at the bottom and 32 deep
    // at the tip.
    p.fill(polygon({{300, H}, {480, 392}, {660, H}}), Color(0.55f, 0.38f, 0.24f));
    p.fill(segment(Vec2(480, 392), Vec2(480, H), 2), Color(0.4f, 0.26f, 0.14f));
    return p.sprite("story5");
}

dw::SpritePtr crash() {
    Picture p(W, H);
    p.fillAll(vertical(0, Color(0.1f, 0.05f, 0.05f), H, Color(0.02f, 0.02f, 0.04f)));
    Vec2 c(480, 270);
    auto star = [&](float outer, float inner, int points, float twist) {
        std::vector<Vec2> pts;
        for (int i = 0; i < points * 2; ++i) {
            // Even corners lie on the outer radius and odd ones on the inner. Twelve points make
            // 24 corners, 15 degrees apart, and the twist turns the whole star.
            float a = twist + float(i) * kPi / float(points), rr = (i % 2 == 0) ? outer : inner;
            pts.push_back(c + Vec2(std::cos(a), std::sin(a)) * rr);
        }
        return polygon(pts);
    };
    // The blast goes from the widest shape to the narrowest, each brighter than the last; in
    // reverse order the large ones would hide the small.
    p.fill(circle(c, 330), Color(1, 0.45f, 0.1f, 0.18f));
    p.fill(star(300, 150, 12, 0.1f), Color(0.95f, 0.3f, 0.08f));
    p.fill(star(220, 120, 12, 0.35f), Color(1, 0.62f, 0.12f));
    p.fill(star(140, 80, 10, 0.2f), Color(1, 0.88f, 0.35f));
    p.fill(circle(c, 60), Color(1, 0.98f, 0.85f));
    Scatter r{41};
    for (int i = 0; i < 14; ++i) {
        // Planks land 240 to 420 from the centre. The picture reaches just 270 above and below it,
        // so some are cut off or fall outside.
        float a = r.next() * 2 * kPi, d = 240 + r.next() * 180;
        p.fill(plank(c + Vec2(std::cos(a), std::sin(a)) * d, Vec2(70 + r.next() * 50, 14), r.next() * kPi),
               Color(0.45f, 0.28f, 0.14f));
    }
    for (int i = 0; i < 10; ++i) {
        float a = r.next() * 2 * kPi, d = 330 + r.next() * 120;
        p.fill(circle(c + Vec2(std::cos(a), std::sin(a)) * d, 30 + r.next() * 30), Color(0.25f, 0.22f, 0.22f, 0.7f));
    }
    return p.sprite("story6");
}
} // namespace

// A page outside the range gives a null sprite, so callers must be ready for one.
dw::SpritePtr storyPage(int page) {
    static std::array<dw::SpritePtr, kStoryPages> pages;
    if (page < 0 || page >= kStoryPages) return nullptr;
    // A null result is not remembered as done: the next call for that page asks for the picture
    // again.
    if (!pages[size_t(page)])
        pages[size_t(page)] = baked(keyOf("story", {float(page)}), [page] {
            // The last page is the default, so raising kStoryPages without a new case would repeat
            // the crash.
            switch (page) {
            case 0:
                return birthday();
            case 1:
                return storm();
            case 2:
                return darkness();
            case 3:
                return chaos();
            case 4:
                return rockAhead();
            default:
                return crash();
            }
        });
    return pages[size_t(page)];
}

} // namespace game::art
