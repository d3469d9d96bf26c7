// The debris that floats past the raft. Each kind has its own silhouette and
// colour so a player tells them apart at a glance: a round brown barrel with
// dark hoops, a pale square crate with a dark frame and braces, a long flat
// plank, a fan of green leaves, an upright tuft of grass, a bent ridged sheet,
// a crumpled striped cloth, a red jerrycan, a blue bottle, a silver tin with
// an orange label and a white box with a red cross.
#include "game/presentation/MeshKit.h"

#include <cmath>

namespace game::meshkit {

using namespace dw;
using namespace palette;

void board(MeshBuilder& b, float length, float thickness, float width, const Color& c) {
    Color darker{c.r * 0.88f, c.g * 0.88f, c.b * 0.88f};
    b.push();
    b.color(c).translate({0, 0, -width * 0.25f}).box({length, thickness, width * 0.5f});
    b.pop();
    b.push();
    b.color(darker).translate({0, 0, width * 0.25f}).box({length * 0.98f, thickness * 0.96f, width * 0.5f});
    b.pop();
}

void barrel(MeshBuilder& b) {
    const Vec2 body[] = {{0.30f, -0.5f}, {0.36f, -0.3f}, {0.39f, 0.0f}, {0.36f, 0.3f}, {0.30f, 0.5f}};
    b.colorJitter(0.10f).color(barrelWood).lathe(body, 10);
    b.colorJitter(0);
    for (float y : {-0.42f, -0.2f, 0.2f, 0.42f}) {
        float r = (std::abs(y) > 0.3f ? 0.335f : 0.385f) + 0.018f;
        b.push();
        b.color(iron).translate({0, y, 0}).cylinder(r, 0.06f, 10);
        b.pop();
    }
    // The bung on the lid reads as "barrel" from above as well.
    b.push();
    b.color(woodDark).translate({0.14f, 0.51f, 0}).cylinder(0.05f, 0.03f, 6);
    b.pop();
}

void crate(MeshBuilder& b) {
    const float s = 0.76f, t = 0.09f, h = s / 2;
    b.colorJitter(0.08f).color(woodLight).box(Vec3(s));
    b.colorJitter(0.05f).color(woodDark);
    // The twelve edge beams stand proud of the faces.
    for (int axis = 0; axis < 3; ++axis)
        for (int i = 0; i < 4; ++i) {
            Vec3 p(0), size(t + 0.02f);
            float u = (i & 1 ? h : -h), v = (i & 2 ? h : -h);
            if (axis == 0) p = {0, u, v}, size.x = s + 0.03f;
            if (axis == 1) p = {u, 0, v}, size.y = s + 0.03f;
            if (axis == 2) p = {u, v, 0}, size.z = s + 0.03f;
            b.push();
            b.translate(p).box(size);
            b.pop();
        }
    // One diagonal brace across each side face.
    const float diag = s * 1.36f;
    for (int side = 0; side < 4; ++side) {
        b.push();
        b.rotate({0, 90.0f * float(side), 0}).translate({0, 0, h + 0.015f}).rotate({0, 0, 45}).box({diag, t, 0.03f});
        b.pop();
    }
    b.colorJitter(0);
}

void plank(MeshBuilder& b) {
    b.colorJitter(0.06f);
    board(b, 1.6f, 0.07f, 0.28f, wood);
    b.colorJitter(0);
    // Dark nail heads near the ends: a plank torn from something.
    for (float x : {-0.7f, 0.7f})
        for (float z : {-0.07f, 0.07f}) {
            b.push();
            b.color(iron).translate({x, 0.04f, z}).box({0.025f, 0.02f, 0.025f});
            b.pop();
        }
}

void leaves(MeshBuilder& b) {
    const Vec2 blade[] = {{0, 0}, {0.18f, 0.07f}, {0.42f, 0.06f}, {0.62f, 0}, {0.42f, -0.06f}, {0.18f, -0.07f}};
    for (int i = 0; i < 5; ++i) {
        b.push();
        b.color(i % 2 ? leafDark : leaf).colorJitter(0.08f);
        b.rotate({0, 72.0f * float(i) + 10.0f, 0}).rotate({0, 0, 12.0f + 4.0f * float(i % 3)});
        b.rotate({90, 0, 0}).prism(blade, 0.025f);
        b.pop();
    }
    b.colorJitter(0);
    b.push();
    b.color(woodDark).translate({0, 0.01f, 0}).cylinder(0.05f, 0.06f, 6);
    b.pop();
}

void bush(MeshBuilder& b) {
    b.push();
    b.color(leafDark).colorJitter(0.1f).translate({0, -0.18f, 0}).scale({1, 0.55f, 1}).sphere(0.22f, 4, 7);
    b.pop();
    for (int i = 0; i < 9; ++i) {
        float yaw = 40.0f * float(i), tilt = 14.0f + 9.0f * float(i % 3);
        float h = 0.45f + 0.08f * float(i % 4);
        b.push();
        b.color(i % 3 == 0 ? leaf : grass).colorJitter(0.1f);
        b.translate({0, -0.15f, 0}).rotate({0, yaw, 0}).rotate({tilt, 0, 0}).translate({0, h / 2, 0});
        b.cone(0.05f, h, 4);
        b.pop();
    }
    b.colorJitter(0);
}

void metal(MeshBuilder& b) {
    // A torn piece of corrugated sheet, bent in the middle, with a rusty corner.
    const Color sheet{0.50f, 0.55f, 0.60f}, rust{0.62f, 0.33f, 0.16f};
    for (int half = 0; half < 2; ++half) {
        b.push();
        b.translate({half ? 0.2f : -0.2f, half ? 0.06f : 0.0f, 0}).rotate({0, 0, half ? 24.0f : -8.0f});
        b.colorJitter(0.06f).color(half ? sheet : Color{0.56f, 0.60f, 0.64f}).box({0.42f, 0.025f, 0.5f});
        for (int r = 0; r < 4; ++r) { // the ridges
            b.push();
            b.translate({-0.15f + 0.1f * float(r), 0.015f, 0}).rotate({90, 0, 0}).cylinder(0.022f, 0.5f, 5);
            b.pop();
        }
        b.pop();
    }
    b.push();
    b.color(rust).translate({-0.3f, 0.03f, 0.14f}).rotate({0, 0, -8}).box({0.14f, 0.02f, 0.2f});
    b.pop();
    b.colorJitter(0);
}

void cloth(MeshBuilder& b) {
    // A crumpled sheet: a thin slab whose top and bottom follow the same folds,
    // striped so it never reads as a board.
    const int nx = 8, nz = 6;
    const float sx = 0.75f, sz = 0.55f, thick = 0.03f;
    auto fold = [](float x, float z) { return 0.06f * std::sin(x * 11.0f) + 0.035f * std::cos(z * 9.0f + x * 3.0f); };
    auto at = [&](int i, int j, float side) {
        float x = (float(i) / nx - 0.5f) * sx, z = (float(j) / nz - 0.5f) * sz;
        return Vec3(x, fold(x, z) + side * thick * 0.5f, z);
    };
    for (int i = 0; i < nx; ++i) {
        b.color(i % 3 == 1 ? red : (i % 2 ? cream : Color{0.55f, 0.70f, 0.86f}));
        for (int j = 0; j < nz; ++j) {
            b.quadFacing(at(i, j, 1), at(i, j + 1, 1), at(i + 1, j + 1, 1), at(i + 1, j, 1), {0, 1, 0});
            b.quadFacing(at(i, j, -1), at(i + 1, j, -1), at(i + 1, j + 1, -1), at(i, j + 1, -1), {0, -1, 0});
        }
        for (int j : {0, nz}) // the long edges
            b.quadFacing(at(i, j, -1), at(i + 1, j, -1), at(i + 1, j, 1), at(i, j, 1), {0, 0, j ? 1.0f : -1.0f});
    }
    for (int i : {0, nx}) // the short edges
        for (int j = 0; j < nz; ++j) {
            b.color(i ? cream : Color{0.55f, 0.70f, 0.86f});
            b.quadFacing(at(i, j, -1), at(i, j + 1, -1), at(i, j + 1, 1), at(i, j, 1), {i ? 1.0f : -1.0f, 0, 0});
        }
}

void oilCan(MeshBuilder& b) {
    b.color(red).colorJitter(0.04f).box({0.34f, 0.44f, 0.17f});
    b.colorJitter(0).color({0.92f, 0.30f, 0.22f});
    for (float z : {-0.09f, 0.09f}) // the pressed X on both sides
        for (float a : {-52.0f, 52.0f}) {
            b.push();
            b.translate({0, -0.02f, z}).rotate({0, 0, a}).box({0.42f, 0.035f, 0.012f});
            b.pop();
        }
    b.color(red);
    for (float x : {-0.11f, 0.0f, 0.11f}) { // the three-bar handle
        b.push();
        b.translate({x - 0.03f, 0.26f, 0}).box({0.035f, 0.08f, 0.05f});
        b.pop();
    }
    b.push();
    b.translate({-0.03f, 0.3f, 0}).box({0.28f, 0.03f, 0.05f});
    b.pop();
    b.color(iron);
    b.push();
    b.translate({0.14f, 0.25f, 0}).rotate({0, 0, -30}).cylinder(0.03f, 0.1f, 6);
    b.pop();
}

void bottle(MeshBuilder& b) {
    const Vec2 body[] = {{0.055f, -0.18f}, {0.07f, -0.16f}, {0.07f, 0.06f}, {0.032f, 0.13f}, {0.026f, 0.16f}};
    b.color({0.42f, 0.74f, 0.95f}).lathe(body, 9);
    b.push();
    b.color(Color::white()).translate({0, -0.05f, 0}).cylinder(0.074f, 0.08f, 9);
    b.pop();
    b.push();
    b.color({0.10f, 0.32f, 0.80f}).translate({0, 0.175f, 0}).cylinder(0.03f, 0.035f, 8);
    b.pop();
}

void foodCan(MeshBuilder& b) {
    b.color(steel).cylinder(0.09f, 0.19f, 10);
    b.push();
    b.color({0.96f, 0.55f, 0.12f}).cylinder(0.094f, 0.12f, 10);
    b.pop();
    b.push();
    b.color({0.85f, 0.20f, 0.12f}).translate({0, 0.0f, 0}).cylinder(0.097f, 0.03f, 10);
    b.pop();
}

void medikit(MeshBuilder& b) {
    const Vec3 size{0.46f, 0.26f, 0.32f};
    b.color({0.94f, 0.94f, 0.92f}).box(size);
    b.color(red);
    auto cross = [&](float armLong, float armShort) {
        b.box({armLong, 0.012f, armShort});
        b.box({armShort, 0.012f, armLong});
    };
    b.push();
    b.translate({0, size.y / 2 + 0.004f, 0});
    cross(0.2f, 0.065f);
    b.pop();
    for (float z : {-1.0f, 1.0f}) {
        b.push();
        b.translate({0, 0, z * (size.z / 2 + 0.004f)}).rotate({90, 0, 0});
        cross(0.16f, 0.05f);
        b.pop();
    }
    b.color(iron);
    b.push();
    b.translate({0, size.y / 2 + 0.05f, 0}).box({0.18f, 0.025f, 0.03f});
    b.pop();
    for (float x : {-0.08f, 0.08f}) {
        b.push();
        b.translate({x, size.y / 2 + 0.025f, 0}).box({0.025f, 0.05f, 0.03f});
        b.pop();
    }
}

} // namespace game::meshkit
