#include "platform/render/MeshBuilder.h"
#include "platform/render/Meshes.h"

#include <algorithm>
#include <array>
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
    // Even cells in the middle; around them square rings, each the last one
    // scaled up, with as many cells around as the middle square's rim has, so
    // every ring meets the next vertex for vertex (no cracks when the waves rise).
    // A ring is deeper the farther out it lies, so a row of cells never gets
    // much thinner than a pixel or two towards the horizon (where a software
    // rasteriser would shade each block once for every sliver crossing it);
    // past `kFlatFrom` the waves have calmed and one ring reaches the rim.
    innerCell = std::max(innerCell, 0.1f);
    innerHalfExtent = std::max(innerHalfExtent, innerCell);
    const int inner = int(std::round(innerHalfExtent / innerCell));
    const float edge = float(inner) * innerCell;
    halfExtent = std::max(halfExtent, edge + innerCell);
    constexpr float kGrowth = 0.12f;   // a ring's depth, as a share of its inner radius
    constexpr float kDeepFrom = 100;   // metres: from here rings deepen with the square of the distance
    constexpr float kFlatFrom = 300;   // metres: the default waves are gone by here (the longest at 288 m)

    auto m = std::make_shared<Mesh>("sea");
    const int n = 2 * inner + 1;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) m->positions.push_back({float(x - inner) * innerCell, 0, float(z - inner) * innerCell});
    auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        // a b along one edge, c d the edge beyond; both triangles face up.
        for (std::array<std::uint32_t, 3> t : {std::array{a, c, b}, std::array{b, c, d}}) {
            const Vec3 p = m->positions[t[0]], q = m->positions[t[1]], r = m->positions[t[2]];
            if (glm::cross(q - p, r - p).y < 0) std::swap(t[1], t[2]);
            m->indices.insert(m->indices.end(), t.begin(), t.end());
        }
    };
    for (int z = 0; z + 1 < n; ++z)
        for (int x = 0; x + 1 < n; ++x) {
            auto a = std::uint32_t(z * n + x);
            quad(a, a + 1, a + std::uint32_t(n), a + std::uint32_t(n) + 1);
        }
    // The middle square's rim as one loop, then each ring's loop: the same points scaled.
    std::vector<std::uint32_t> loop;
    auto at = [&](int x, int z) { return std::uint32_t(z * n + x); };
    for (int i = 0; i < n - 1; ++i) loop.push_back(at(i, 0));
    for (int i = 0; i < n - 1; ++i) loop.push_back(at(n - 1, i));
    for (int i = n - 1; i > 0; --i) loop.push_back(at(i, n - 1));
    for (int i = n - 1; i > 0; --i) loop.push_back(at(0, i));
    std::vector<Vec3> unit;
    for (std::uint32_t i : loop) unit.push_back(m->positions[i] / edge);
    float radius = edge;
    while (radius < halfExtent) {
        float depth = radius * kGrowth * std::max(1.0f, radius / kDeepFrom);
        float next = radius >= kFlatFrom ? halfExtent : std::min(radius + depth, halfExtent);
        // No thin ring at the rim: a short last step joins the one before.
        if (halfExtent - next < depth * 0.5f) next = halfExtent;
        std::vector<std::uint32_t> outer;
        for (const Vec3& u : unit) {
            outer.push_back(std::uint32_t(m->positions.size()));
            m->positions.push_back(u * next);
        }
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const std::size_t j = (i + 1) % loop.size();
            quad(loop[i], loop[j], outer[i], outer[j]);
        }
        loop = std::move(outer);
        radius = next;
    }
    m->normals.assign(m->positions.size(), Vec3(0, 1, 0));
    m->changed();
    return m;
}

} // namespace dw::Meshes
