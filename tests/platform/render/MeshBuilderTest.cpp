// Every mesh the game builds must be a closed, outward-facing solid (or, for
// the flat ones, face up): an inside-out part shows as a hole in the light, a
// gap as a see-through crack, and both break the shadow map.
#include "platform/render/MeshBuilder.h"

#include "platform/core/Log.h"
#include "platform/render/Meshes.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <tuple>

using namespace dw;

namespace {

struct Shape {
    std::vector<std::uint32_t> weld; // vertex -> welded position id
    std::size_t positions = 0;
};

Shape weldPositions(const Mesh& m) {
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
std::string firstOpenEdge(const Mesh& m, const Shape& s) {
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
std::vector<double> partVolumes(const Mesh& m, const Shape& s) {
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

struct SolidCase {
    std::string name;
    std::function<MeshPtr()> make;
};

std::vector<SolidCase> solidCases() {
    std::vector<SolidCase> cases = {
        {"box",
         [] {
             return Meshes::box({1, 2, 3});
         }},
        {"cylinder", [] { return Meshes::cylinder(0.5f, 2, 9); }},
        {"sphere", [] { return Meshes::sphere(0.7f, 5, 8); }},
        {"capsule", [] { return Meshes::capsule(0.4f, 2, 8); }},
        {"capsule_round", [] { return Meshes::capsule(0.5f, 1, 6); }}, // no straight middle
        {"raft_plank", Meshes::raftPlank},
        {"raft_floor", Meshes::raftFloor},
        {"raft_wall", Meshes::raftWall},
        {"raft_fence", Meshes::raftFence},
        {"raft_roof", Meshes::raftRoof},
        {"hook", Meshes::hook},
        {"shark", Meshes::shark},
    };
    for (const auto& kind : Meshes::itemKinds()) cases.push_back({kind, [kind] { return Meshes::item(kind); }});
    return cases;
}

class SolidMeshes : public ::testing::TestWithParam<SolidCase> {};

TEST_P(SolidMeshes, AreClosedOutwardSolidsWithUnitNormals) {
    MeshPtr m = GetParam().make();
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

INSTANTIATE_TEST_SUITE_P(AllBuilders, SolidMeshes, ::testing::ValuesIn(solidCases()),
                         [](const auto& info) { return info.param.name; });

TEST(ConvexPrimitives, EveryFaceLooksAwayFromTheMiddle) {
    for (MeshPtr m : {Meshes::box(Vec3(1)), Meshes::cylinder(), Meshes::sphere(), Meshes::capsule()}) {
        Vec3 mid = m->bounds().center();
        for (std::size_t t = 0; t < m->indices.size(); t += 3) {
            Vec3 c = (m->positions[m->indices[t]] + m->positions[m->indices[t + 1]] + m->positions[m->indices[t + 2]]) /
                     3.0f;
            EXPECT_GT(glm::dot(m->normals[m->indices[t]], c - mid), 0.0f) << m->name() << " triangle " << t / 3;
        }
    }
}

TEST(MirroredShapes, StayOutsideOut) {
    // A fin mirrored to the other side of a body keeps its faces outward.
    MeshBuilder b;
    b.scale({-1, 1, 1}).translate({1, 0, 0}).box(Vec3(0.5f));
    MeshPtr m = b.build("mirrored");
    Shape s = weldPositions(*m);
    EXPECT_EQ(firstOpenEdge(*m, s), "");
    for (double v : partVolumes(*m, s)) EXPECT_GT(v, 0.0);
}

TEST(FlatMeshes, PlaneAndSeaFaceUpAndCoverTheirExtent) {
    struct Case {
        MeshPtr mesh;
        float halfExtent;
    };
    for (const Case& c : {Case{Meshes::plane(10, 6, 5, 3), 5}, Case{Meshes::seaGrid(300, 20, 2), 300}}) {
        const Mesh& m = *c.mesh;
        EXPECT_NEAR(m.bounds().max.x, c.halfExtent, 1e-3f) << m.name();
        EXPECT_NEAR(m.bounds().min.x, -c.halfExtent, 1e-3f) << m.name();
        EXPECT_FLOAT_EQ(m.bounds().size().y, 0);
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], d = m.positions[m.indices[t + 2]];
            ASSERT_GT(glm::cross(b - a, d - a).y, 0.0f) << m.name() << " triangle " << t / 3 << " faces down";
        }
        for (const auto& n : m.normals) ASSERT_EQ(n, Vec3(0, 1, 0));
    }
}

TEST(SeaGrid, EvenCellsUnderTheRaftWiderTowardsTheRim) {
    MeshPtr m = Meshes::seaGrid(600, 40, 2);
    std::vector<float> xs;
    for (const auto& p : m->positions)
        if (p.z == m->positions[0].z) xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 1; i < xs.size(); ++i) {
        float cell = xs[i] - xs[i - 1];
        if (xs[i] <= 40.001f && xs[i - 1] >= -40.001f) ASSERT_NEAR(cell, 2.0f, 1e-4f) << "at x " << xs[i];
        if (xs[i - 1] >= 40) ASSERT_GE(cell, xs[i - 1] - xs[i - 2] - 1e-3f) << "cells shrink at x " << xs[i];
    }
}

TEST(ItemMeshes, TagsCounterNamesAndCloneNamesShareOneMesh) {
    struct Case {
        const char* asked;
        const char* kind;
    };
    const Case cases[] = {
        {"barrels", "barrel"},  {"barrel_1(Clone)", "barrel"},
        {"crates", "crate"},    {"Wood1", "plank"},
        {"Leaves", "leaves"},   {"metal piece", "metal"},
        {"medikit", "medikit"}, {"medic", "medikit"},
        {"Hammar", "hammer"},   {"grass", "rope"},
        {"Fish", "fish"},       {"FishingSpear", "fishingspear"},
        {"oil", "oil"},         {"bottle", "bottle"},
        {"food", "food"},       {"Shells", "shell"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Meshes::isKnownItem(c.asked)) << c.asked;
        EXPECT_EQ(Meshes::item(c.asked), Meshes::item(c.kind)) << c.asked;
        EXPECT_EQ(Meshes::item(c.asked)->name(), c.kind);
    }
    // Kinds the player must tell apart at a glance are different meshes.
    EXPECT_NE(Meshes::item("barrel"), Meshes::item("crate"));
    EXPECT_NE(Meshes::item("crate"), Meshes::item("plank"));
}

TEST(ItemMeshes, AnUnknownKindGetsAStandInAndOneLogLine) {
    Log::clear();
    MeshPtr a = Meshes::item("anchor");
    MeshPtr b = Meshes::item("anchor");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(Meshes::isKnownItem("anchor"));
    int lines = 0;
    for (const auto& l : Log::lines()) lines += l.find("anchor") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

} // namespace
