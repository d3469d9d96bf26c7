#pragma once
// The game's meshes, all made in code (there are no model files). Primitives
// come new on every call; the game's own meshes are built once and shared.
#include "platform/render/Mesh.h"

#include <string>
#include <string_view>
#include <vector>

namespace dw::Meshes {

// --- primitives (white unless a colour is given; vertex colours carry the look)
MeshPtr box(const Vec3& size = Vec3(1), const Color& c = Color::white());
MeshPtr cylinder(float radius = 0.5f, float height = 1, int segments = 12, const Color& c = Color::white());
MeshPtr sphere(float radius = 0.5f, int rings = 6, int segments = 10, const Color& c = Color::white());
MeshPtr capsule(float radius = 0.5f, float height = 2, int segments = 10, const Color& c = Color::white());
MeshPtr plane(float sizeX = 10, float sizeZ = 10, int cellsX = 1, int cellsZ = 1, const Color& c = Color::white());

// --- debris and crafted goods, by tag or counter name ("barrel" or "barrels",
// "crates", "Leaves", "medikit", "Hammar", ...; case does not matter). An unknown
// kind logs one line and gets a plain grey box, so the game goes on.
MeshPtr item(std::string_view kind);
bool isKnownItem(std::string_view kind);
// The canonical kind names, one per distinct mesh.
const std::vector<std::string>& itemKinds();

// --- the raft, the hook and the animals
MeshPtr raftPlank(); // one board, 2 m long
MeshPtr raftFloor(); // a 2 x 2 m floor tile of boards on two beams
MeshPtr raftWall();  // a 2 m wide, 1.2 m high wall of upright boards
MeshPtr raftFence(); // a low rail fence, 2 m wide
MeshPtr raftRoof();  // a sloped roof panel, 2 x 2 m
MeshPtr hook();
MeshPtr fish();
MeshPtr shark();

// The sea's grid, centred: even cells of `innerCell` metres out to
// `innerHalfExtent`, then ever wider cells out to `halfExtent`. Its facets and
// waves come from the sea shader.
MeshPtr seaGrid(float halfExtent = 600, float innerHalfExtent = 40, float innerCell = 2);

} // namespace dw::Meshes
