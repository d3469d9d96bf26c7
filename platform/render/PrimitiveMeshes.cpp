/*
 * Builds ready-made meshes. The simple shapes set the colour on a MeshBuilder before adding their
 * geometry, then build under a fixed name. seaGrid() fills a Mesh directly: it works out one list
 * of coordinates and uses it for both x and z.
 */
#include "platform/render/MeshBuilder.h"
#include "platform/render/Meshes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dw::Meshes {

MeshPtr box(const Vec3& size, const Color& c) {
    MeshBuilder b;
    b.color(c).box(size);
    return b.build("box");
}

MeshPtr cylinder(float radius, float height, int segments, const Color& c) {
    MeshBuilder b;
    b.color(c).cylinder(radius, height, segments);
    return b.build("cylinder");
}

MeshPtr sphere(float radius, int rings, int segments, const Color& c) {
    MeshBuilder b;
    b.color(c).sphere(radius, rings, segments);
    return b.build("sphere");
}

MeshPtr capsule(float radius, float height, int segments, const Color& c) {
    MeshBuilder b;
    b.color(c).capsule(radius, height, segments);
    return b.build("capsule");
}

MeshPtr plane(float sizeX, float sizeZ, int cellsX, int cellsZ, const Color& c) {
    MeshBuilder b;
    b.color(c).grid(sizeX, sizeZ, cellsX, cellsZ);
    return b.build("plane");
}

MeshPtr seaGrid(float halfExtent, float innerHalfExtent, float innerCell) {
    // Even cells in the middle, then rings that grow outwards to the rim: the
    // waves near the camera get clean facets while the far sea costs little.
    innerCell = std::max(innerCell, 0.1f);
    // Each limit relies on the one before it. Together they keep the division below away from zero
    // and leave room for at least one outer ring.
    innerHalfExtent = std::max(innerHalfExtent, innerCell);
    halfExtent = std::max(halfExtent, innerHalfExtent + innerCell);
    std::vector<float> axis;
    // With the defaults, 40 / 2 gives 20 cells each way, so 41 coordinates from -40 to 40.
    int inner = int(std::round(innerHalfExtent / innerCell));
    for (int i = -inner; i <= inner; ++i) axis.push_back(float(i) * innerCell);
    float edge = float(inner) * innerCell, cell = innerCell;
    std::vector<float> outer;
    while (edge < halfExtent) {
        // Each cell is 12% wider than the last: from 40 with cells of 2, the next lines fall at
        // 42.24 and about 44.75. Overshooting the rim also passes the test below, so the last line
        // lands exactly on halfExtent.
        cell *= 1.12f;
        edge += cell;
        // No thin sliver at the rim: a short last step joins the one before.
        if (halfExtent - edge < cell * 1.12f * 0.5f) edge = halfExtent;
        outer.push_back(edge);
    }
    for (float v : outer) axis.push_back(v);
    // Inserting the nearest first leaves the farthest in front, so the axis stays in ascending
    // order.
    for (float v : outer) axis.insert(axis.begin(), -v);

    auto m = std::make_shared<Mesh>("sea");
    auto n = std::uint32_t(axis.size());
    for (float z : axis)
        for (float x : axis) m->positions.push_back({x, 0, z});
    m->normals.assign(m->positions.size(), Vec3(0, 1, 0));
    for (std::uint32_t z = 0; z + 1 < n; ++z)
        for (std::uint32_t x = 0; x + 1 < n; ++x) {
            // b is one step along z and c one along x, so both triangles wind to face +y like the
            // normals. With n = 3, the first cell uses points 0, 3, 1 and 4.
            std::uint32_t a = z * n + x, b = a + n, c = a + 1, d = b + 1;
            m->indices.insert(m->indices.end(), {a, b, c, c, b, d});
        }
    m->changed();
    return m;
}

} // namespace dw::Meshes
