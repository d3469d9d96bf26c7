#pragma once
// Checks that a mesh is a closed, outward-facing solid with unit normals: an
// inside-out part shows as a hole in the light, a gap as a see-through crack,
// and both break the shadow map. Shared by the engine's and the game's mesh tests.
#include "platform/render/Mesh.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

namespace dw::test {

struct Shape {
    std::vector<std::uint32_t> weld; // vertex -> welded position id
    std::size_t positions = 0;
};

inline Shape weldPositions(const Mesh& m) {
    Shape s;
    std::map<std::tuple<long, long, long>, std::uint32_t> ids;
    for (const auto& p : m.positions) {
        auto key = std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
        auto it = ids.try_emplace(key, std::uint32_t(ids.size())).first;
        s.weld.push_back(it->second);
    }
    s.positions = ids.size();
    return s;
}

// Each directed edge a->b is matched by as many b->a: closed, and every
// neighbouring pair of triangles agrees on which side is out.
inline std::string firstOpenEdge(const Mesh& m, const Shape& s) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            std::uint32_t a = s.weld[m.indices[t + k]], b = s.weld[m.indices[t + (k + 1) % 3]];
            edges[{a, b}] += 1;
            edges[{b, a}] -= 1;
        }
    for (const auto& [e, n] : edges)
        if (n != 0) {
            Vec3 p = m.positions[std::size_t(std::find(s.weld.begin(), s.weld.end(), e.first) - s.weld.begin())];
            return "open or flipped edge near (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                   std::to_string(p.z) + ")";
        }
    return {};
}

// Signed volume of every connected part: an inside-out part is negative even
// when the rest of the mesh outweighs it.
inline std::vector<double> partVolumes(const Mesh& m, const Shape& s) {
    std::vector<std::uint32_t> parent(s.positions);
    std::iota(parent.begin(), parent.end(), 0u);
    std::function<std::uint32_t(std::uint32_t)> root = [&](std::uint32_t x) {
        return parent[x] == x ? x : parent[x] = root(parent[x]);
    };
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (int k = 1; k < 3; ++k) parent[root(s.weld[m.indices[t + k]])] = root(s.weld[m.indices[t]]);
    std::map<std::uint32_t, double> vol;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        vol[root(s.weld[m.indices[t]])] += double(glm::dot(a, glm::cross(b, c))) / 6.0;
    }
    std::vector<double> out;
    for (auto& [k, v] : vol) out.push_back(v);
    return out;
}

// Every check of a solid, as test failures.
inline void expectClosedOutwardSolid(const MeshPtr& m) {
    ASSERT_TRUE(m);
    ASSERT_GT(m->triangleCount(), 0u);
    ASSERT_EQ(m->indices.size() % 3, 0u);
    ASSERT_EQ(m->normals.size(), m->positions.size());
    ASSERT_EQ(m->colors.size(), m->positions.size());
    for (auto i : m->indices) ASSERT_LT(i, m->vertexCount());

    Shape s = weldPositions(*m);
    EXPECT_EQ(firstOpenEdge(*m, s), "");
    for (double v : partVolumes(*m, s)) EXPECT_GT(v, 0.0) << "a part of the mesh is inside out";

    for (std::size_t t = 0; t < m->indices.size(); t += 3) {
        std::uint32_t i0 = m->indices[t], i1 = m->indices[t + 1], i2 = m->indices[t + 2];
        Vec3 face = glm::cross(m->positions[i1] - m->positions[i0], m->positions[i2] - m->positions[i0]);
        ASSERT_GT(glm::length(face), 1e-10f) << "degenerate triangle " << t / 3;
        for (auto i : {i0, i1, i2}) {
            ASSERT_NEAR(glm::length(m->normals[i]), 1.0f, 1e-3f);
            ASSERT_GT(glm::dot(m->normals[i], glm::normalize(face)), 0.99f) << "triangle " << t / 3;
        }
    }
    const Bounds& b = m->bounds();
    EXPECT_GT(b.size().x, 0);
    EXPECT_GT(b.size().y, 0);
    EXPECT_GT(b.size().z, 0);
}

} // namespace dw::test
