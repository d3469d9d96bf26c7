// What the player makes from debris: rope, planks, nails, raft pieces, walls
// and the tools. They show mostly as inventory icons, so each keeps a clear
// outline against a plain background.
#include "game/presentation/MeshKit.h"

namespace game::meshkit {

using namespace dw;
using namespace palette;

void ropeCoil(MeshBuilder& b) {
    b.colorJitter(0.08f);
    for (int i = 0; i < 3; ++i) {
        b.push();
        // The rings sit at heights -0.07, 0 and 0.07 and narrow upwards: 0.2, 0.188, 0.176.
        b.color(i % 2 ? rope : Color{0.74f, 0.60f, 0.38f}).translate({0, -0.07f + 0.07f * float(i), 0});
        b.torus(0.2f - 0.012f * float(i), 0.04f, 12, 5);
        b.pop();
    }
    // Jitter stays set on the builder, so it is cleared before the loose end and whatever is built
    // next.
    b.colorJitter(0);
    b.push();
    b.color(rope).translate({0.2f, 0.12f, 0.05f}).rotate({30, 0, 20}).cylinder(0.035f, 0.22f, 5);
    b.pop();
}

void woodStack(MeshBuilder& b) {
    b.colorJitter(0.06f);
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < 3; ++i) {
            b.push();
            b.translate({0, -0.05f + 0.075f * float(layer), 0}).rotate({0, layer ? 90.0f : 0.0f, 0});
            // Applied after the turn, so the offset follows the layer's own axes and both layers
            // spread their boards side by side. Steps of 0.21 between boards 0.18 wide leave gaps
            // of 0.03.
            b.translate({0, 0, -0.21f + 0.21f * float(i)});
            board(b, 0.8f, 0.07f, 0.18f, layer ? woodLight : wood);
            b.pop();
        }
    b.colorJitter(0);
}

void nails(MeshBuilder& b) {
    for (int i = 0; i < 3; ++i) {
        b.push();
        b.rotate({0, 60.0f * float(i), 90}).translate({0, 0, 0.035f * float(i - 1)});
        b.color(steel).cylinder(0.014f, 0.22f, 6);
        // Head and point are placed in the shaft's frame, so they follow its turn. The shaft ends
        // at 0.11 either way; the head, centred at 0.115 and 0.014 thick, overlaps that end
        // slightly.
        b.push();
        b.translate({0, 0.115f, 0}).cylinder(0.035f, 0.014f, 8);
        b.pop();
        b.push();
        b.translate({0, -0.125f, 0}).rotate({180, 0, 0}).cone(0.014f, 0.035f, 6);
        b.pop();
        b.pop();
    }
}

void raftPiece(MeshBuilder& b) {
    b.colorJitter(0.06f);
    for (float z : {-0.22f, 0.22f}) {
        b.push();
        // The planks reach down to -0.03, which is just where the top of these beams lies, so the
        // two touch without overlapping.
        b.translate({0, -0.06f, z});
        board(b, 0.7f, 0.06f, 0.1f, woodDark);
        b.pop();
    }
    for (int i = 0; i < 4; ++i) {
        b.push();
        // Centres run -0.255, -0.085, 0.085, 0.255, symmetric about the middle; planks 0.16 wide
        // leave seams of 0.01.
        b.translate({-0.255f + 0.17f * float(i), 0.0f, 0}).rotate({0, 90, 0});
        board(b, 0.7f, 0.06f, 0.16f, i % 2 ? wood : woodLight);
        b.pop();
    }
    b.colorJitter(0);
}

void woodenWall(MeshBuilder& b) {
    b.colorJitter(0.06f);
    for (int i = 0; i < 4; ++i) {
        b.push();
        b.translate({-0.255f + 0.17f * float(i), 0, 0}).rotate({0, 0, 90}).rotate({90, 0, 0}); // upright, edge to edge
        board(b, 0.72f, 0.06f, 0.16f, i % 2 ? wood : woodLight);
        b.pop();
    }
    for (float y : {-0.22f, 0.22f}) {
        b.push();
        // Puts the rails against the planks' front face at z = 0.03 instead of inside them.
        b.translate({0, y, 0.06f});
        board(b, 0.7f, 0.1f, 0.06f, woodDark);
        b.pop();
    }
    b.colorJitter(0);
}

void hammer(MeshBuilder& b) {
    b.color(wood).colorJitter(0.05f).box({0.05f, 0.5f, 0.05f});
    b.colorJitter(0);
    b.push();
    b.color(steel).translate({0.03f, 0.26f, 0}).box({0.2f, 0.08f, 0.08f});
    // Still inside the head's push, so the offset counts from the head: x ends at 0.03 - 0.13 =
    // -0.10.
    b.translate({-0.13f, 0.0f, 0}).rotate({0, 0, 20}).box({0.1f, 0.05f, 0.06f});
    b.pop();
    b.push();
    // Slightly wider than the 0.05 handle, so the grip encloses it and their faces do not
    // coincide.
    b.color(iron).translate({0, -0.2f, 0}).box({0.062f, 0.12f, 0.062f});
    b.pop();
}

void spear(MeshBuilder& b, bool fishing) {
    b.color(wood).cylinder(0.022f, 1.3f, 6);
    b.color(rope);
    b.push();
    b.translate({0, 0.62f, 0}).cylinder(0.03f, 0.06f, 6);
    b.pop();
    b.color(steel);
    if (!fishing) {
        b.push();
        b.translate({0, 0.74f, 0}).scale({1, 1, 0.45f}).cone(0.06f, 0.2f, 4);
        b.pop();
        // The blade's push is already popped here, so the early return leaves the builder's stack
        // balanced.
        return;
    }
    b.push();
    b.translate({0, 0.67f, 0}).box({0.2f, 0.025f, 0.025f});
    b.pop();
    for (float x : {-0.09f, 0.0f, 0.09f}) {
        b.push();
        b.translate({x, 0.75f, 0}).box({0.018f, 0.15f, 0.018f});
        // Relative to the prong: its tip sits at 0.75 + 0.1 = 0.85.
        b.translate({0, 0.1f, 0}).cone(0.02f, 0.06f, 4);
        b.pop();
    }
}

void torch(MeshBuilder& b) {
    b.color(woodDark).cylinder(0.03f, 0.5f, 6);
    b.push();
    // Spans 0.16 to 0.28 and so hides the shaft's end at 0.25.
    b.color(cream).translate({0, 0.22f, 0}).cylinder(0.05f, 0.12f, 7);
    b.pop();
    b.push();
    b.color({1.0f, 0.45f, 0.08f}).translate({0, 0.36f, 0}).cone(0.065f, 0.18f, 6);
    b.pop();
    b.push();
    b.color({1.0f, 0.85f, 0.25f}).translate({0.01f, 0.34f, 0.01f}).cone(0.04f, 0.13f, 5);
    b.pop();
}

void shell(MeshBuilder& b) {
    // A scallop: ribs fanning out from the hinge.
    for (int i = 0; i < 7; ++i) {
        // Seven ribs from -60 to 60 degrees, with rib 3 upright at 0.
        float a = -60.0f + 20.0f * float(i);
        const Vec2 rib[] = {{0, 0}, {-0.03f, 0.2f}, {0, 0.24f}, {0.03f, 0.2f}};
        b.push();
        b.color(i % 2 ? Color{0.98f, 0.78f, 0.70f} : Color{0.95f, 0.62f, 0.55f});
        // Depth falls from 0.05 at the middle rib to 0.038 at the outermost, so overlapping
        // neighbours do not share a front plane.
        b.rotate({-90, 0, 0}).rotate({0, 0, a}).prism(rib, 0.05f - 0.004f * float(std::abs(i - 3)));
        b.pop();
    }
    b.push();
    b.color({0.9f, 0.55f, 0.5f}).translate({0, 0, 0.01f}).box({0.08f, 0.04f, 0.05f});
    b.pop();
}

} // namespace game::meshkit
