// The raft is built from boards in warm browns; the stages the quests add
// (floors, fences, walls, roofs) share these pieces.
#include "game/presentation/RaftMeshes.h"

#include "game/presentation/MeshKit.h"

namespace game {

using namespace dw;
using namespace meshkit::palette;

using meshkit::once;

MeshPtr RaftMeshes::plank() {
    // The static slot is what makes the mesh shared: once() fills it on the first call and returns
    // the same pointer afterwards. The lambda captures nothing because once() takes a plain
    // function pointer.
    static MeshPtr m;
    return once(m, "raft plank", [](MeshBuilder& b) {
        b.colorJitter(0.07f);
        meshkit::board(b, 2.0f, 0.08f, 0.25f, wood);
    });
}

MeshPtr RaftMeshes::floor() {
    static MeshPtr m;
    return once(m, "raft floor", [](MeshBuilder& b) {
        b.colorJitter(0.07f);
        // Two beams run along X, set 0.1 below the deck boards, which cross them.
        for (float z : {-0.7f, 0.7f}) { // the beams underneath
            b.push();
            b.translate({0, -0.1f, z});
            meshkit::board(b, 2.0f, 0.12f, 0.16f, woodDark);
            b.pop();
        }
        for (int i = 0; i < 8; ++i) {
            b.push();
            // Eight boards stand 0.25 apart, from -0.875 to 0.875, and fill the 2 m tile. The
            // quarter turn makes each run along Z, since board() lays its length along X.
            b.translate({-0.875f + 0.25f * float(i), 0, 0}).rotate({0, 90, 0});
            // Lengths repeat as 2.0, 1.96 and 1.92 for an uneven edge. A width of 0.235 in a 0.25
            // step leaves a gap of 0.015 between boards.
            meshkit::board(b, 2.0f - 0.04f * float(i % 3), 0.08f, 0.235f, i % 2 ? wood : woodLight);
            b.pop();
        }
    });
}

MeshPtr RaftMeshes::wall() {
    static MeshPtr m;
    return once(m, "raft wall", [](MeshBuilder& b) {
        b.colorJitter(0.07f);
        for (int i = 0; i < 8; ++i) {
            b.push();
            // Upright, its width along the wall and its thickness across it,
            // so the boards close the wall instead of standing as pickets.
            b.translate({-0.875f + 0.25f * float(i), 0.6f, 0}).rotate({0, 0, 90}).rotate({90, 0, 0});
            // Heights alternate between 1.2 and 1.15, and the shade changes with them. The 0.6
            // lift above is half the full height.
            meshkit::board(b, 1.2f - 0.05f * float(i % 2), 0.07f, 0.235f, i % 2 ? wood : woodLight);
            b.pop();
        }
        // Two cross rails, shifted 0.07 along Z so that they lie against one face of the boards
        // and not inside them.
        for (float y : {0.25f, 0.95f}) {
            b.push();
            b.translate({0, y, 0.07f});
            meshkit::board(b, 2.0f, 0.12f, 0.07f, woodDark);
            b.pop();
        }
    });
}

MeshPtr RaftMeshes::fence() {
    static MeshPtr m;
    return once(m, "raft fence", [](MeshBuilder& b) {
        b.colorJitter(0.07f);
        for (float x : {-0.95f, 0.0f, 0.95f}) {
            b.push();
            // The lift of 0.4 is half the post's height of 0.8.
            b.color(woodDark).translate({x, 0.4f, 0}).box({0.1f, 0.8f, 0.1f});
            b.pop();
        }
        for (float y : {0.4f, 0.75f}) {
            b.push();
            b.translate({0, y, 0});
            meshkit::board(b, 2.0f, 0.08f, 0.06f, wood);
            b.pop();
        }
    });
}

MeshPtr RaftMeshes::roof() {
    static MeshPtr m;
    return once(m, "raft roof", [](MeshBuilder& b) {
        b.colorJitter(0.08f);
        b.push();
        // This tilt sits in the outer push, so every board placed inside the loop inherits it. The
        // inner push and pop undo only a board's own placement; the last pop ends the tilt.
        b.rotate({-15, 0, 0});
        for (int i = 0; i < 8; ++i) {
            b.push();
            b.translate({-0.875f + 0.25f * float(i), 0, 0}).rotate({0, 90, 0});
            // At 2.1 the boards reach slightly beyond a 2 m tile.
            meshkit::board(b, 2.1f, 0.06f, 0.24f, i % 2 ? Color{0.55f, 0.62f, 0.30f} : Color{0.62f, 0.68f, 0.34f});
            b.pop();
        }
        b.pop();
    });
}

} // namespace game
