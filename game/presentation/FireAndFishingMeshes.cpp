/*
 * Builds small props out of boxes, cylinders and other simple solids, with one function for each
 * prop. The first call to a function runs its recipe on a fresh builder and keeps the mesh in a
 * function-local static; later calls return that same mesh. Inside a recipe, push and pop bracket
 * each part's placement so that offsets do not leak into the next part. The fishing pole takes its
 * length and slope from the tip constants in the header, so the two stay in step.
 */
#include "game/presentation/FireAndFishingMeshes.h"

#include "platform/render/MeshBuilder.h"

#include <cmath>

namespace game::presentation {

namespace {
constexpr dw::Color kWood{0.55f, 0.38f, 0.22f};
constexpr dw::Color kWoodDark{0.36f, 0.23f, 0.12f};
constexpr dw::Color kRope{0.82f, 0.70f, 0.46f};
constexpr dw::Color kCloth{0.90f, 0.84f, 0.70f};
constexpr dw::Color kSoot{0.16f, 0.12f, 0.10f};
constexpr dw::Color kIron{0.25f, 0.25f, 0.28f};
constexpr dw::Color kRed{0.85f, 0.16f, 0.12f};
constexpr dw::Color kWhite{0.95f, 0.95f, 0.92f};

// Nothing is remembered here: each call builds anew. It is the static in each caller that limits
// the work to a single run.
template <class Fn> dw::MeshPtr once(const char* name, Fn build) {
    dw::MeshBuilder b;
    build(b);
    return b.build(name);
}
} // namespace

dw::MeshPtr torchFixture() {
    static const dw::MeshPtr m = once("torchFixture", [](dw::MeshBuilder& b) {
        b.colorJitter(0.06f);
        b.push();
        // Boxes are centred on their position, so half the height as the offset stands the post on
        // y 0 and brings its top to 1.1.
        b.color(kWoodDark).translate({0, 0.55f, 0}).box({0.09f, 1.1f, 0.09f});
        b.pop();
        // A foot of crossed boards, and lashings where the bracket holds the torch.
        for (float yaw : {0.0f, 90.0f}) {
            b.push();
            b.color(kWood).rotate({0, yaw, 0}).translate({0, 0.03f, 0}).box({0.42f, 0.06f, 0.1f});
            b.pop();
        }
        b.push();
        b.color(kRope).translate({0, 1.0f, 0}).cylinder(0.065f, 0.08f, 8);
        b.pop();
        b.push();
        b.color(kIron).translate({0, 1.08f, 0.07f}).torus(0.05f, 0.012f, 10, 5);
        b.pop();
    });
    return m;
}

dw::MeshPtr torchHead() {
    static const dw::MeshPtr m = once("torchHead", [](dw::MeshBuilder& b) {
        b.colorJitter(0.05f);
        b.color(kWood).cylinder(0.025f, 0.5f, 6);
        b.push();
        // The origin is the middle of the stick, whose top is at 0.25. The cloth spans 0.14 to
        // 0.26 and covers that end; the soot cap starts exactly at 0.26.
        b.color(kCloth).translate({0, 0.2f, 0}).cylinder(0.045f, 0.12f, 8);
        b.pop();
        b.push();
        b.color(kSoot).translate({0, 0.275f, 0}).cylinder(0.04f, 0.03f, 8);
        b.pop();
    });
    return m;
}

dw::MeshPtr crossbow() {
    static const dw::MeshPtr m = once("crossbow", [](dw::MeshBuilder& b) {
        b.colorJitter(0.05f);
        b.push();
        b.color(kWood).translate({0, 0, 0.1f}).box({0.06f, 0.07f, 0.6f});
        b.pop();
        b.push();
        b.color(kWoodDark).translate({0, -0.06f, -0.12f}).rotate({20, 0, 0}).box({0.05f, 0.12f, 0.05f});
        b.pop();
        // The bow: two limbs swept back from the front of the stock, and the string.
        for (float side : {-1.0f, 1.0f}) {
            b.push();
            b.color(kWoodDark).translate({side * 0.17f, 0.01f, 0.36f}).rotate({0, side * -18.0f, 0});
            b.box({0.34f, 0.03f, 0.035f});
            b.pop();
        }
        b.push();
        b.color(kWhite).translate({0, 0.02f, 0.26f}).box({0.62f, 0.008f, 0.008f});
        b.pop();
    });
    return m;
}

dw::MeshPtr crossbowBolt() {
    static const dw::MeshPtr m = once("crossbowBolt", [](dw::MeshBuilder& b) {
        b.push();
        b.color(kWood).rotate({90, 0, 0}).cylinder(0.008f, 0.4f, 5);
        b.pop();
        b.push();
        // The quarter turn about X points the cone along +Z. It begins at 0.195, just inside the
        // shaft's end at 0.2, which leaves no gap.
        b.color(kIron).translate({0, 0, 0.22f}).rotate({90, 0, 0}).cone(0.016f, 0.05f, 5);
        b.pop();
        b.push();
        b.color(kRed).translate({0, 0.012f, -0.17f}).box({0.004f, 0.025f, 0.06f});
        b.pop();
    });
    return m;
}

dw::MeshPtr fishingPole() {
    static const dw::MeshPtr m = once("fishingPole", [](dw::MeshBuilder& b) {
        // With the tip at (1.4, 2.3) the length is about 2.69 and the pitch about 31.3 degrees.
        const float len = std::sqrt(kPoleTipY * kPoleTipY + kPoleTipZ * kPoleTipZ);
        const float pitch = std::atan2(kPoleTipY, kPoleTipZ) * 180.0f / 3.14159265f;
        b.push();
        // A positive turn about X would dip +Z, hence the minus sign. The outer push holds this
        // slope for the shaft, grip and reel, which are all placed by distance along the pole.
        b.rotate({-pitch, 0, 0});
        b.push();
        // Shifting by half the length puts the butt at the origin, so the far end lands on the tip
        // constants.
        b.color(kWoodDark).translate({0, 0, len * 0.5f}).rotate({90, 0, 0}).cylinder(0.022f, len, 6);
        b.pop();
        b.push();
        b.color(kRope).translate({0, 0, 0.35f}).rotate({90, 0, 0}).cylinder(0.03f, 0.3f, 7);
        b.pop();
        b.push(); // the reel
        b.color(kIron).translate({0, -0.05f, 0.55f}).rotate({0, 0, 90}).cylinder(0.05f, 0.04f, 10);
        b.pop();
        b.pop();
    });
    return m;
}

dw::MeshPtr fishingHook() {
    static const dw::MeshPtr m = once("fishingHook", [](dw::MeshBuilder& b) {
        b.push();
        b.color(kRed).translate({0, 0.05f, 0}).sphere(0.045f, 4, 8);
        b.pop();
        b.push();
        b.color(kWhite).translate({0, 0.1f, 0}).sphere(0.03f, 3, 6);
        b.pop();
        b.push();
        b.color(kIron).translate({0, -0.12f, 0}).torus(0.025f, 0.005f, 8, 4);
        b.pop();
    });
    return m;
}

} // namespace game::presentation
