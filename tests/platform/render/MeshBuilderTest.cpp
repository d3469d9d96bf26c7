// Every primitive and every shape of the mesh builder must be a closed,
// outward-facing solid (or, for the flat ones, face up): see SolidMeshChecks.h.
#include "platform/render/MeshBuilder.h"

#include "platform/render/Meshes.h"
#include "tests/platform/render/SolidMeshChecks.h"

#include <functional>
#include <gtest/gtest.h>

using namespace dw;
using namespace dw::test;

namespace {

MeshPtr built(const std::function<void(MeshBuilder&)>& shapes) {
    MeshBuilder b;
    shapes(b);
    return b.build("shape");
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
        {"lathe_pointed",
         [] {
             return built([](MeshBuilder& b) {
                 const Vec2 profile[] = {{0, -0.5f}, {0.4f, -0.1f}, {0.3f, 0.3f}, {0, 0.5f}};
                 b.lathe(profile, 8);
             });
         }},
        {"lathe_capped",
         [] {
             return built([](MeshBuilder& b) {
                 const Vec2 profile[] = {{0.30f, -0.5f}, {0.39f, 0.0f}, {0.30f, 0.5f}};
                 b.lathe(profile, 10);
             });
         }},
        {"cone", [] { return built([](MeshBuilder& b) { b.cone(0.3f, 0.8f, 5); }); }},
        {"torus", [] { return built([](MeshBuilder& b) { b.torus(0.2f, 0.04f, 12, 5); }); }},
        {"prism",
         [] {
             return built([](MeshBuilder& b) {
                 const Vec2 outline[] = {{0, 0}, {0.1f, -0.08f}, {0.13f, 0}, {0.1f, 0.08f}};
                 b.prism(outline, 0.02f);
             });
         }},
        {"moved_and_turned",
         [] {
             return built([](MeshBuilder& b) {
                 b.translate({1, 2, 3}).rotate({30, 45, 60}).scale({1, 2, 0.5f}).box(Vec3(0.5f));
             });
         }},
    };
    return cases;
}

class SolidMeshes : public ::testing::TestWithParam<SolidCase> {};

TEST_P(SolidMeshes, AreClosedOutwardSolidsWithUnitNormals) { expectClosedOutwardSolid(GetParam().make()); }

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
        if (xs[i] <= 40.001f && xs[i - 1] >= -40.001f) {
            ASSERT_NEAR(cell, 2.0f, 1e-4f) << "at x " << xs[i];
        }
        if (xs[i - 1] >= 40) {
            ASSERT_GE(cell, xs[i - 1] - xs[i - 2] - 1e-3f) << "cells shrink at x " << xs[i];
        }
    }
}

} // namespace
