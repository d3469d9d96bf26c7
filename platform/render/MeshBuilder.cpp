/*
 * Turns simple shapes into one mesh of coloured triangles, placed by the matrix on top of the
 * stack. Box, torus and prism settle their winding through triangleFacing, while the lathe and the
 * round shapes built on it call triangle directly and rely on a profile that runs bottom up. Both
 * ways end in emit, which appends three fresh vertices per triangle; only the grid bypasses it and
 * shares vertices. Colour, jitter and transform affect just the shapes added after them, and build
 * hands over the result.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cstdint>

namespace dw {

namespace {
// The same input gives the same value on each run. The multiplication may wrap, which is well
// defined for unsigned numbers; the low 16 bits then map 0 to -1 and 65535 to 1.
float hashUnit(std::uint32_t n) {
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27d4eb2du;
    n ^= n >> 15;
    return float(n & 0xffffu) / 65535.0f * 2.0f - 1.0f; // -1..1
}
} // namespace

MeshBuilder::MeshBuilder() : mesh_(std::make_shared<Mesh>()), stack_{Mat4(1.0f)} {}

MeshBuilder& MeshBuilder::color(const Color& c) {
    color_ = c;
    return *this;
}
MeshBuilder& MeshBuilder::colorJitter(float amount) {
    jitter_ = amount;
    return *this;
}
void MeshBuilder::push() { stack_.push_back(stack_.back()); }
void MeshBuilder::pop() {
    // The bottom matrix is kept, so stack_.back() stays valid even after one pop too many.
    if (stack_.size() > 1) stack_.pop_back();
}
MeshBuilder& MeshBuilder::translate(const Vec3& t) {
    // Multiplies on the right, as rotate and scale do, so the latest call acts on the points
    // first: translate then rotate turns a shape about its moved origin.
    stack_.back() = glm::translate(stack_.back(), t);
    return *this;
}
MeshBuilder& MeshBuilder::rotate(const Vec3& eulerDegrees) {
    stack_.back() = stack_.back() * glm::mat4_cast(math::euler(eulerDegrees));
    return *this;
}
MeshBuilder& MeshBuilder::scale(const Vec3& s) {
    stack_.back() = glm::scale(stack_.back(), s);
    return *this;
}

Color MeshBuilder::shade() const {
    if (jitter_ <= 0) return color_;
    // Seeded by the vertex count, so the same shapes in the same order get the same colours. With
    // jitter 0.1, k lies between 0.9 and 1.1.
    float k = 1.0f + jitter_ * hashUnit(std::uint32_t(mesh_->positions.size() / 3 + 7));
    return {std::clamp(color_.r * k, 0.0f, 1.0f), std::clamp(color_.g * k, 0.0f, 1.0f),
            std::clamp(color_.b * k, 0.0f, 1.0f), color_.a};
}

void MeshBuilder::emit(const Vec3& a, const Vec3& b, const Vec3& c) {
    // Taken from points already transformed, so the normal stays right under uneven scaling.
    Vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    if (len < 1e-12f) return; // a degenerate sliver adds nothing but bad normals
    n /= len;
    Color col = shade();
    auto base = std::uint32_t(mesh_->positions.size());
    for (const Vec3* p : {&a, &b, &c}) {
        mesh_->positions.push_back(*p);
        mesh_->normals.push_back(n);
        mesh_->colors.push_back(col);
    }
    mesh_->indices.insert(mesh_->indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    // A mirroring transform turns the winding inside out; keep the outside out.
    if (glm::determinant(Mat4(stack_.back())) < 0)
        emit(apply(a), apply(c), apply(b));
    else
        emit(apply(a), apply(b), apply(c));
}

void MeshBuilder::triangleFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outward) {
    // Compared before the transform, because outward is given in the same local frame as the
    // points; triangle handles mirroring afterwards.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0)
        triangle(a, c, b);
    else
        triangle(a, b, c);
}

// The corners must run around the edge in order, since the quad is split along the line from a to
// c.
void MeshBuilder::quadFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& outward) {
    triangleFacing(a, b, c, outward);
    triangleFacing(a, c, d, outward);
}

void MeshBuilder::box(const Vec3& size) {
    Vec3 h = size * 0.5f;
    Vec3 p[8];
    // The bits of i choose the signs of x, y and z: corner 5 is binary 101, so +x, -y, +z.
    for (int i = 0; i < 8; ++i) p[i] = Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    quadFacing(p[1], p[3], p[7], p[5], {1, 0, 0});
    quadFacing(p[0], p[4], p[6], p[2], {-1, 0, 0});
    quadFacing(p[2], p[6], p[7], p[3], {0, 1, 0});
    quadFacing(p[0], p[1], p[5], p[4], {0, -1, 0});
    quadFacing(p[4], p[5], p[7], p[6], {0, 0, 1});
    quadFacing(p[0], p[2], p[3], p[1], {0, 0, -1});
}

void MeshBuilder::lathe(std::span<const Vec2> profile, int segments) {
    if (profile.size() < 2) return;
    segments = std::max(segments, 3);
    auto ring = [&](std::size_t i, int s) {
        // The modulo makes the last column reuse the angle of the first, so the seam closes
        // exactly.
        float a = 2.0f * math::pi * float(s % segments) / float(segments);
        return Vec3(profile[i].x * std::cos(a), profile[i].y, profile[i].x * std::sin(a));
    };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        float r0 = profile[i].x, r1 = profile[i + 1].x;
        for (int s = 0; s < segments; ++s) {
            Vec3 a = ring(i, s), b = ring(i + 1, s), c = ring(i, s + 1), d = ring(i + 1, s + 1);
            // At an end of radius 0 the ring shrinks to a point, and one triangle of each quad
            // would have no area; it is skipped.
            if (r0 > 0) triangle(a, b, c);
            if (r1 > 0) triangle(c, b, d);
        }
    }
    Vec2 first = profile.front(), last = profile.back();
    for (int s = 0; s < segments; ++s) {
        if (first.x > 0) triangle(Vec3(0, first.y, 0), ring(0, s), ring(0, s + 1));
        // The ring points are swapped compared with the bottom cap, so this one faces up and the
        // other down.
        if (last.x > 0) triangle(Vec3(0, last.y, 0), ring(profile.size() - 1, s + 1), ring(profile.size() - 1, s));
    }
}

void MeshBuilder::cylinder(float radius, float height, int segments) {
    Vec2 prof[] = {{radius, -height / 2}, {radius, height / 2}};
    lathe(prof, segments);
}

void MeshBuilder::cone(float radius, float height, int segments) {
    Vec2 prof[] = {{radius, -height / 2}, {0, height / 2}};
    lathe(prof, segments);
}

void MeshBuilder::sphere(float radius, int rings, int segments) {
    rings = std::max(rings, 2);
    std::vector<Vec2> prof;
    for (int i = 0; i <= rings; ++i) {
        float a = math::pi * float(i) / float(rings) - math::pi / 2;
        // The poles are set to exactly 0, because the rounded cosine could leave a tiny radius and
        // the lathe would treat it as an open end.
        prof.push_back({i == 0 || i == rings ? 0.0f : radius * std::cos(a), radius * std::sin(a)});
    }
    lathe(prof, segments);
}

void MeshBuilder::capsule(float radius, float height, int segments) {
    // Half the length of the straight part: radius 0.5 and height 2 give 0.5. A height below twice
    // the radius gives 0, so the result is a full sphere, taller than asked.
    float half = std::max(height / 2 - radius, 0.0f);
    std::vector<Vec2> prof;
    const int cap = 3;
    for (int i = 0; i <= cap; ++i) {
        float a = math::pi / 2 * float(i) / float(cap) - math::pi / 2;
        prof.push_back({i == 0 ? 0.0f : radius * std::cos(a), -half + radius * std::sin(a)});
    }
    for (int i = 0; i <= cap; ++i) {
        float a = math::pi / 2 * float(i) / float(cap);
        prof.push_back({i == cap ? 0.0f : radius * std::cos(a), half + radius * std::sin(a)});
    }
    lathe(prof, segments);
}

void MeshBuilder::torus(float ringRadius, float tubeRadius, int segments, int sides) {
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    auto at = [&](int u, int v, Vec3* centre) {
        float a = 2 * math::pi * float(u % segments) / float(segments);
        float b = 2 * math::pi * float(v % sides) / float(sides);
        Vec3 c(ringRadius * std::cos(a), 0, ringRadius * std::sin(a));
        if (centre) *centre = c;
        return Vec3((ringRadius + tubeRadius * std::cos(b)) * std::cos(a), tubeRadius * std::sin(b),
                    (ringRadius + tubeRadius * std::cos(b)) * std::sin(a));
    };
    for (int u = 0; u < segments; ++u)
        for (int v = 0; v < sides; ++v) {
            Vec3 c0;
            Vec3 a = at(u, v, &c0), b = at(u + 1, v, nullptr), c = at(u + 1, v + 1, nullptr), d = at(u, v + 1, nullptr);
            Vec3 mid = (a + b + c + d) * 0.25f;
            // The point on the ring's centre circle nearest the face; the direction from there to
            // the face's middle is outward, also on the inner side of the hole.
            Vec3 centre = glm::normalize(Vec3(mid.x, 0, mid.z)) * ringRadius;
            quadFacing(a, b, c, d, mid - centre);
        }
}

void MeshBuilder::prism(std::span<const Vec2> outline, float thickness) {
    if (outline.size() < 3) return;
    // Both faces are fans around the centroid, which lies inside a convex outline. The outline may
    // run either way round, since triangleFacing fixes the order.
    Vec2 centroid(0);
    for (auto& p : outline) centroid += p;
    centroid /= float(outline.size());
    float h = thickness / 2;
    std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 p = outline[i], q = outline[(i + 1) % n];
        triangleFacing(Vec3(centroid, h), Vec3(p, h), Vec3(q, h), {0, 0, 1});
        triangleFacing(Vec3(centroid, -h), Vec3(p, -h), Vec3(q, -h), {0, 0, -1});
        Vec2 out = (p + q) * 0.5f - centroid;
        quadFacing(Vec3(p, -h), Vec3(q, -h), Vec3(q, h), Vec3(p, h), Vec3(out, 0));
    }
}

void MeshBuilder::grid(float sizeX, float sizeZ, int cellsX, int cellsZ) {
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    auto base = std::uint32_t(mesh_->positions.size());
    Vec3 up = glm::normalize(applyDir(Vec3(0, 1, 0)));
    for (int z = 0; z <= cellsZ; ++z)
        for (int x = 0; x <= cellsX; ++x) {
            float u = float(x) / float(cellsX), v = float(z) / float(cellsZ);
            mesh_->positions.push_back(apply(Vec3((u - 0.5f) * sizeX, 0, (v - 0.5f) * sizeZ)));
            mesh_->normals.push_back(up);
            // Takes the plain colour: jitter works per triangle, and these vertices are shared
            // between triangles.
            mesh_->colors.push_back(color_);
            // Earlier shapes add no uvs, so their places are filled with zeros first to keep uvs
            // matched to positions. After one box, that is 36 entries.
            if (mesh_->uvs.size() < mesh_->positions.size() - 1)
                mesh_->uvs.resize(mesh_->positions.size() - 1, Vec2(0));
            mesh_->uvs.push_back({u, v});
        }
    // Rows hold cellsX + 1 points, and base skips the vertices already in the mesh. With 2 cells
    // along X and base 0, point (1, 1) is index 4.
    auto idx = [&](int x, int z) { return base + std::uint32_t(z * (cellsX + 1) + x); };
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x) {
            // cross((0,0,1), (1,0,0)) is +Y: (x,z) -> (x,z+1) -> (x+1,z) faces up.
            mesh_->indices.insert(mesh_->indices.end(), {idx(x, z), idx(x, z + 1), idx(x + 1, z)});
            mesh_->indices.insert(mesh_->indices.end(), {idx(x + 1, z), idx(x, z + 1), idx(x + 1, z + 1)});
        }
}

void MeshBuilder::recolorSince(std::size_t firstVertex,
                               const std::function<Color(const Vec3& pos, const Vec3& normal)>& fn) {
    // fn gets positions and normals in mesh space, after the transforms, and its result replaces
    // any jittered colour.
    for (std::size_t i = firstVertex; i < mesh_->positions.size(); ++i)
        mesh_->colors[i] = fn(mesh_->positions[i], mesh_->normals[i]);
}

MeshPtr MeshBuilder::build(std::string name) {
    auto out = std::make_shared<Mesh>(std::move(name));
    out->positions = std::move(mesh_->positions);
    out->normals = std::move(mesh_->normals);
    out->colors = std::move(mesh_->colors);
    out->uvs = std::move(mesh_->uvs);
    out->indices = std::move(mesh_->indices);
    // Must follow the moves: it computes the bounds from the new positions and pads uvs if shapes
    // were added after a grid.
    out->changed();
    // The builder can be used again, with vertex counts starting from 0, but the transform stack,
    // colour and jitter carry over to the next mesh.
    mesh_ = std::make_shared<Mesh>();
    return out;
}

} // namespace dw
