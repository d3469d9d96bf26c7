// Every primitive and every shape of the mesh builder must be a closed,
// outward-facing solid (or, for the flat ones, face up): see SolidMeshChecks.h.
#include "platform/render/MeshBuilder.h"

#include "platform/render/Meshes.h"
#include "tests/platform/render/SolidMeshChecks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace dw;
using namespace dw::test;

namespace {

// The callback gets a fresh builder each time, so no transform or geometry carries over from one
// case to the next.
MeshPtr built(const std::function<void(MeshBuilder&)>& shapes) {
    MeshBuilder b;
    shapes(b);
    return b.build("shape");
}

// The name ends up in the test's name, so it must be unique and made of letters, digits and
// underscores. `make` puts the work off: the mesh is built when the test body calls it, not while
// the list of cases is put together.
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
                 // Both ends of the profile start at 0 in the first number, so the solid closes in
                 // a point at each end.
                 const Vec2 profile[] = {{0, -0.5f}, {0.4f, -0.1f}, {0.3f, 0.3f}, {0, 0.5f}};
                 b.lathe(profile, 8);
             });
         }},
        {"lathe_capped",
         [] {
             return built([](MeshBuilder& b) {
                 // Neither end reaches 0 here (0.30 at both), so the solid is closed only if the
                 // builder adds the end caps itself.
                 const Vec2 profile[] = {{0.30f, -0.5f}, {0.39f, 0.0f}, {0.30f, 0.5f}};
                 b.lathe(profile, 10);
             });
         }},
        {"cone", [] { return built([](MeshBuilder& b) { b.cone(0.3f, 0.8f, 5); }); }},
        {"torus", [] { return built([](MeshBuilder& b) { b.torus(0.2f, 0.04f, 12, 5); }); }},
        {"prism",
         [] {
             return built([](MeshBuilder& b) {
                 // A convex kite, its points listed counter-clockwise: the signed area comes to
                 // +0.0104.
                 const Vec2 outline[] = {{0, 0}, {0.1f, -0.08f}, {0.13f, 0}, {0.1f, 0.08f}};
                 b.prism(outline, 0.02f);
             });
         }},
        {"moved_and_turned",
         [] {
             return built([](MeshBuilder& b) {
                 // The scale differs by axis, so normals that were merely multiplied by the same
                 // matrix would lose their unit length and fail the check.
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

// This holds only for convex shapes: there the middle lies behind every face. A torus has faces
// that look towards its middle, so it is left to the signed volume check.
TEST(ConvexPrimitives, EveryFaceLooksAwayFromTheMiddle) {
    for (MeshPtr m : {Meshes::box(Vec3(1)), Meshes::cylinder(), Meshes::sphere(), Meshes::capsule()}) {
        Vec3 mid = m->bounds().center();
        for (std::size_t t = 0; t < m->indices.size(); t += 3) {
            Vec3 c = (m->positions[m->indices[t]] + m->positions[m->indices[t + 1]] + m->positions[m->indices[t + 2]]) /
                     3.0f;
            // Taking the middle of the triangle, not a corner, gives one clear direction for the
            // whole face.
            EXPECT_GT(glm::dot(m->normals[m->indices[t]], c - mid), 0.0f) << m->name() << " triangle " << t / 3;
        }
    }
}

TEST(MirroredShapes, StayOutsideOut) {
    // A fin mirrored to the other side of a body keeps its faces outward.
    MeshBuilder b;
    // Scaling by -1 on one axis turns counter-clockwise triangles clockwise, so the builder has to
    // swap the winding back for the box to stay outside out.
    b.scale({-1, 1, 1}).translate({1, 0, 0}).box(Vec3(0.5f));
    MeshPtr m = b.build("mirrored");
    Shape s = weldPositions(*m);
    // A mesh flipped as a whole still passes this, since every a->b still meets its b->a. The
    // signed volume below is what tells the two apart.
    EXPECT_EQ(firstOpenEdge(*m, s), "");
    for (double v : partVolumes(*m, s)) EXPECT_GT(v, 0.0);
}

TEST(FlatMeshes, PlaneAndSeaFaceUpAndCoverTheirExtent) {
    struct Case {
        MeshPtr mesh;
        float halfExtent;
    };
    // The plane takes its full width, so 10 reaches 5 each way; the sea takes the half extent
    // itself, 300.
    for (const Case& c : {Case{Meshes::plane(10, 6, 5, 3), 5}, Case{Meshes::seaGrid(300, 20, 2), 300}}) {
        const Mesh& m = *c.mesh;
        EXPECT_NEAR(m.bounds().max.x, c.halfExtent, 1e-3f) << m.name();
        EXPECT_NEAR(m.bounds().min.x, -c.halfExtent, 1e-3f) << m.name();
        EXPECT_FLOAT_EQ(m.bounds().size().y, 0);
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], d = m.positions[m.indices[t + 2]];
            // For corners (0,0,0), (0,0,1) and (1,0,0) the cross product's y is 1, so that order
            // faces up. A triangle without area gives 0 and fails too.
            ASSERT_GT(glm::cross(b - a, d - a).y, 0.0f) << m.name() << " triangle " << t / 3 << " faces down";
        }
        for (const auto& n : m.normals) ASSERT_EQ(n, Vec3(0, 1, 0));
    }
}

TEST(SeaGrid, EvenCellsUnderTheRaftWiderTowardsTheRimAndNoCracks) {
    MeshPtr m = Meshes::seaGrid(600, 40, 2);
    // Within 40 m every vertex sits on the 2 m lattice.
    int inside = 0;
    for (const auto& p : m->positions)
        if (std::abs(p.x) <= 40.001f && std::abs(p.z) <= 40.001f) {
            ++inside;
            // `remainder` measures to the nearest multiple: 3.9999 gives -0.0001, where `fmod`
            // would give 1.9999 and fail a good vertex.
            ASSERT_NEAR(std::remainder(p.x, 2.0f), 0.0f, 1e-4f) << p.x << ", " << p.z;
            ASSERT_NEAR(std::remainder(p.z, 2.0f), 0.0f, 1e-4f) << p.x << ", " << p.z;
        }
    // From -40 to 40 in steps of 2 there are 41 vertices a side. A doubled vertex would push the
    // count over.
    EXPECT_EQ(inside, 41 * 41);
    // Every edge is shared by two triangles but on the rim: no vertex lies on another
    // triangle's edge, so the raised waves never open a crack.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    float longestNear = 0, shortestFar = 1e9f;
    for (std::size_t t = 0; t < m->indices.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            std::uint32_t a = m->indices[t + std::size_t(e)], b = m->indices[t + std::size_t((e + 1) % 3)];
            // The smaller index comes first, so both triangles count on one entry whichever way
            // they run along the edge. Indices are compared, not positions, so neighbours must
            // really share their vertices.
            ++edges[{std::min(a, b), std::max(a, b)}];
            const Vec3 mid = (m->positions[a] + m->positions[b]) * 0.5f;
            const float len = glm::distance(m->positions[a], m->positions[b]);
            // A radius of 30 stays well within the even 40 m square. The far test uses the larger
            // of x and z because the grid is square.
            if (glm::length(mid) < 30) longestNear = std::max(longestNear, len);
            if (std::max(std::abs(mid.x), std::abs(mid.z)) > 300) shortestFar = std::min(shortestFar, len);
        }
    }
    for (const auto& [edge, uses] : edges) {
        const Vec3 a = m->positions[edge.first], b = m->positions[edge.second];
        const bool rim = std::max(std::abs(a.x), std::abs(a.z)) > 599.9f && std::max(std::abs(b.x), std::abs(b.z)) > 599.9f;
        ASSERT_EQ(uses, rim ? 1 : 2) << "edge " << a.x << "," << a.z << " to " << b.x << "," << b.z;
    }
    // The longest edge of a 2 m cell is its diagonal, 2 * sqrt(2), about 2.83 m.
    EXPECT_LE(longestNear, 2.0f * std::sqrt(2.0f) + 1e-3f);
    EXPECT_GT(shortestFar, 15.0f) << "the calm far sea is drawn with few, large cells";
}

} // namespace
