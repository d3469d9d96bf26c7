#pragma once
// Internal to the mesh files of this folder: the builders of the game's own
// meshes, and the palette they share so a plank on the raft and a plank at sea
// look alike.
#include "platform/render/MeshBuilder.h"

namespace game::meshkit {

using dw::Color;
using dw::MeshBuilder;

namespace palette {
inline constexpr Color wood{0.66f, 0.47f, 0.28f};
inline constexpr Color woodLight{0.80f, 0.64f, 0.40f};
inline constexpr Color woodDark{0.42f, 0.27f, 0.14f};
inline constexpr Color barrelWood{0.58f, 0.31f, 0.15f};
inline constexpr Color iron{0.25f, 0.25f, 0.28f};
inline constexpr Color steel{0.68f, 0.70f, 0.74f};
inline constexpr Color leaf{0.30f, 0.62f, 0.18f};
inline constexpr Color leafDark{0.18f, 0.42f, 0.12f};
inline constexpr Color grass{0.62f, 0.72f, 0.22f};
inline constexpr Color red{0.82f, 0.14f, 0.10f};
inline constexpr Color cream{0.93f, 0.90f, 0.80f};
inline constexpr Color rope{0.82f, 0.70f, 0.46f};
} // namespace palette

// The mesh in `slot`, built by `make` on the first call.
inline dw::MeshPtr once(dw::MeshPtr& slot, const char* name, void (*make)(MeshBuilder&)) {
    if (!slot) {
        MeshBuilder b;
        make(b);
        slot = b.build(name);
    }
    return slot;
}

// A board along X: length, thickness (Y), width (Z), in two grain strips.
void board(MeshBuilder& b, float length, float thickness, float width, const Color& c);

void barrel(MeshBuilder& b);
void crate(MeshBuilder& b);
void plank(MeshBuilder& b);
void leaves(MeshBuilder& b);
void bush(MeshBuilder& b);
void metal(MeshBuilder& b);
void cloth(MeshBuilder& b);
void oilCan(MeshBuilder& b);
void bottle(MeshBuilder& b);
void foodCan(MeshBuilder& b);
void medikit(MeshBuilder& b);

void ropeCoil(MeshBuilder& b);
void woodStack(MeshBuilder& b);
void nails(MeshBuilder& b);
void raftPiece(MeshBuilder& b);
void woodenWall(MeshBuilder& b);
void hammer(MeshBuilder& b);
void spear(MeshBuilder& b, bool fishing);
void torch(MeshBuilder& b);
void shell(MeshBuilder& b);

void fish(MeshBuilder& b);
void shark(MeshBuilder& b);
void hook(MeshBuilder& b);
void gull(MeshBuilder& b);

} // namespace game::meshkit
