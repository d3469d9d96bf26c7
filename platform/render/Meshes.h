#pragma once
// Primitive meshes made in code (there are no model files), new on every call:
// white unless a colour is given, the vertex colours carry the look. A game's
// own meshes are built with MeshBuilder.
#include "platform/render/Mesh.h"

namespace dw::Meshes {

MeshPtr box(const Vec3& size = Vec3(1), const Color& c = Color::white());
MeshPtr cylinder(float radius = 0.5f, float height = 1, int segments = 12, const Color& c = Color::white());
MeshPtr sphere(float radius = 0.5f, int rings = 6, int segments = 10, const Color& c = Color::white());
MeshPtr capsule(float radius = 0.5f, float height = 2, int segments = 10, const Color& c = Color::white());
MeshPtr plane(float sizeX = 10, float sizeZ = 10, int cellsX = 1, int cellsZ = 1, const Color& c = Color::white());

// The sea's grid, centred: even cells of `innerCell` metres out to
// `innerHalfExtent`, then ever wider cells out to `halfExtent`. Its facets and
// waves come from the sea shader.
MeshPtr seaGrid(float halfExtent = 600, float innerHalfExtent = 40, float innerCell = 2);

} // namespace dw::Meshes
