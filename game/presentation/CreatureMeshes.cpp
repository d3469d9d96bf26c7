// The hook and the animals. Bodies are lathes squashed sideways; fins are thin
// prisms. The fish and the shark face +Z, with the back up.
#include "game/presentation/CreatureMeshes.h"

#include "game/presentation/ItemMeshes.h"
#include "game/presentation/MeshKit.h"

namespace game::meshkit {

using namespace dw;
using namespace palette;

namespace {
// A streamlined body along Z from the profile (radius, z), widened by (sx, sy).
void body(MeshBuilder& b, std::span<const Vec2> profile, int segments, const Vec2& squash) {
    b.push();
    // Calls in a chain nest, so the last one acts on the points first: the lathe's upright axis is
    // laid along Z, then the squash is applied. Scaling after the turn keeps squash.y on the
    // height; the other way round it would shorten the body instead.
    b.scale({squash.x, squash.y, 1}).rotate({90, 0, 0}).lathe(profile, segments);
    b.pop();
}
void fin(MeshBuilder& b, std::span<const Vec2> outline, float thickness) { b.prism(outline, thickness); }
} // namespace

void fish(MeshBuilder& b) {
    const Vec2 prof[] = {{0, -0.22f}, {0.05f, -0.16f}, {0.085f, -0.04f}, {0.08f, 0.06f}, {0.05f, 0.16f}, {0, 0.22f}};
    // The count is taken before the body is added so that the recolouring reaches the body's
    // vertices alone. Fins and eyes come after the recolour and keep their own colours.
    std::size_t first = b.vertexCount();
    b.color({0.95f, 0.55f, 0.15f});
    body(b, prof, 8, {0.55f, 1.0f});
    b.recolorSince(first, [](const Vec3& p, const Vec3& n) {
        // The normal is tested before the height, so anything facing down gets the pale belly
        // colour. What is left splits at y 0.04, about halfway up to the back's peak at 0.085.
        if (n.y < -0.3f) return Color{0.98f, 0.92f, 0.80f};
        return p.y > 0.04f ? Color{0.88f, 0.40f, 0.10f} : Color{0.95f, 0.58f, 0.18f};
    });
    b.color({0.90f, 0.40f, 0.08f});
    const Vec2 tail[] = {{0, 0}, {0.1f, -0.08f}, {0.13f, 0}, {0.1f, 0.08f}};
    b.push();
    // The quarter turn about Y sends the outline's +x towards -Z, so outlines are drawn with x
    // running to the rear. The inner shift moves the root to z -0.19, inside the body that ends at
    // -0.22, and the tip lands at -0.32.
    b.translate({0, 0, -0.21f}).rotate({0, 90, 0}).translate({-0.02f, 0, 0});
    fin(b, tail, 0.015f);
    b.pop();
    const Vec2 dorsal[] = {{-0.06f, 0}, {0.06f, 0}, {-0.02f, 0.06f}};
    b.push();
    b.translate({0, 0.07f, 0}).rotate({0, 90, 0});
    fin(b, dorsal, 0.012f);
    b.pop();
    b.color({0.1f, 0.1f, 0.1f});
    for (float x : {-0.04f, 0.04f}) { // eyes
        b.push();
        b.translate({x, 0.02f, 0.15f}).box(Vec3(0.018f));
        b.pop();
    }
}

void shark(MeshBuilder& b) {
    const Vec2 prof[] = {{0, -1.45f},   {0.12f, -1.25f}, {0.26f, -0.85f}, {0.4f, -0.3f},
                         {0.45f, 0.3f}, {0.38f, 0.9f},   {0.22f, 1.3f},   {0, 1.5f}};
    std::size_t first = b.vertexCount();
    // No colour is set first because the recolouring below gives a colour to each body vertex,
    // whichever way it faces.
    body(b, prof, 10, {0.85f, 0.95f});
    b.recolorSince(first, [](const Vec3&, const Vec3& n) {
        return n.y < -0.25f ? Color{0.88f, 0.89f, 0.88f} : Color{0.40f, 0.46f, 0.52f};
    });
    const Color finGrey{0.34f, 0.40f, 0.46f};
    b.color(finGrey);
    const Vec2 dorsal[] = {{-0.32f, 0}, {0.18f, 0}, {0.3f, 0.6f}};
    b.push();
    // The base sits at y 0.34 while the back rises to about 0.43 (0.45 * 0.95), so the flat bottom
    // edge of the fin stays buried in the curved body. The tip's x of 0.3 becomes z -0.2, which
    // sweeps the fin backwards.
    b.translate({0, 0.34f, 0.1f}).rotate({0, 90, 0});
    fin(b, dorsal, 0.05f);
    b.pop();
    // The tail is forked: two convex lobes.
    const Vec2 upper[] = {{0, -0.06f}, {0.16f, 0}, {0.55f, 0.68f}, {0.4f, 0.74f}, {0, 0.14f}};
    const Vec2 lower[] = {{0, -0.1f}, {0.36f, -0.46f}, {0.45f, -0.4f}, {0.18f, 0.02f}};
    // A fork drawn as one outline would have a notch and not be convex. Both lobes share one
    // placement, so their outlines must stay in the same coordinates.
    for (auto lobe : {std::span<const Vec2>(upper), std::span<const Vec2>(lower)}) {
        b.push();
        b.translate({0, 0, -1.3f}).rotate({0, 90, 0});
        fin(b, lobe, 0.05f);
        b.pop();
    }
    const Vec2 pectoral[] = {{0, 0}, {0.35f, -0.05f}, {0.5f, -0.22f}, {0.05f, -0.12f}};
    for (float side : {-1.0f, 1.0f}) {
        b.push();
        // The outline is drawn for the +X side; a scale of -1 in x mirrors it for the other, so a
        // change to the outline alters both fins alike.
        b.translate({side * 0.3f, -0.18f, 0.35f}).scale({side, 1, 1}).rotate({90, 0, 20});
        fin(b, pectoral, 0.035f);
        b.pop();
    }
    b.color({0.05f, 0.05f, 0.06f});
    for (float x : {-0.17f, 0.17f}) {
        b.push();
        b.translate({x * 1.15f, 0.1f, 1.05f}).box(Vec3(0.05f));
        b.pop();
    }
}

void hook(MeshBuilder& b) {
    b.color(iron).cylinder(0.025f, 0.4f, 6);
    b.push();
    b.translate({0, 0.23f, 0}).rotate({90, 0, 0}).torus(0.05f, 0.015f, 8, 4);
    b.pop();
    b.color(steel);
    for (int i = 0; i < 3; ++i) {
        b.push();
        b.rotate({0, 120.0f * float(i), 0}).translate({0, -0.18f, 0});
        b.push();
        // The inner push keeps this tilt to the arm alone. After its pop, offsets are again
        // measured in the prong's own frame, and the point below inherits the upright's 15 degree
        // lean.
        b.rotate({0, 0, -55}).translate({0.09f, 0, 0}).box({0.18f, 0.03f, 0.03f});
        b.pop();
        b.translate({0.15f, 0.09f, 0}).rotate({0, 0, 15}).box({0.03f, 0.14f, 0.03f});
        b.translate({0, 0.08f, 0}).cone(0.025f, 0.05f, 4);
        b.pop();
    }
}

// A gull gliding: a white body along +Z, long grey wings held in a shallow
// V with dark tips, a yellow beak.
void gull(MeshBuilder& b) {
    const Vec2 prof[] = {{0, -0.3f}, {0.05f, -0.2f}, {0.08f, 0.0f}, {0.07f, 0.14f}, {0.045f, 0.22f}, {0, 0.27f}};
    b.color({0.96f, 0.96f, 0.94f});
    body(b, prof, 8, {0.9f, 1.0f});
    const Color wing{0.62f, 0.66f, 0.70f}, tip{0.16f, 0.16f, 0.18f};
    for (float side : {-1.0f, 1.0f}) {
        b.push();
        // The roll changes sign with the side, so both wings rise outwards.
        b.translate({side * 0.05f, 0.03f, 0.02f}).rotate({0, 0, side * 12});
        b.color(wing).translate({side * 0.3f, 0, 0}).box({0.56f, 0.015f, 0.16f});
        // This offset adds to the wing's: the tip is centred at 0.66 and starts at 0.57, just
        // inside the wing's end at 0.58. Being slightly thinner, its top and bottom do not
        // coincide with the wing's where they overlap.
        b.color(tip).translate({side * 0.36f, 0, -0.02f}).box({0.18f, 0.014f, 0.11f});
        b.pop();
    }
    b.push();
    b.color({0.96f, 0.96f, 0.94f}).translate({0, 0.0f, -0.3f}).box({0.12f, 0.012f, 0.1f}); // the tail
    b.pop();
    b.push();
    b.color({0.98f, 0.78f, 0.15f}).translate({0, -0.005f, 0.3f}).rotate({90, 0, 0}).cone(0.018f, 0.07f, 5);
    b.pop();
}

} // namespace game::meshkit

namespace game::CreatureMeshes {

dw::MeshPtr hook() {
    static dw::MeshPtr m;
    return meshkit::once(m, "hook", meshkit::hook);
}
// No static is kept here, unlike the others: the mesh is looked up by item name, so renaming that
// item must be matched here.
dw::MeshPtr fish() { return ItemMeshes::get("fish"); }
dw::MeshPtr shark() {
    static dw::MeshPtr m;
    return meshkit::once(m, "shark", meshkit::shark);
}
dw::MeshPtr gull() {
    static dw::MeshPtr m;
    return meshkit::once(m, "gull", meshkit::gull);
}

} // namespace game::CreatureMeshes
