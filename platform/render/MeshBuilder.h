#pragma once
// Builds low-poly, vertex-coloured, flat-shaded meshes from simple shapes.
// Shapes go through a transform stack, so a cask is "a lathe, then hoops
// moved up a little". The outward side of a triangle (a, b, c) is where
// cross(b - a, c - a) points; the renderer treats that side as the front.
#include "platform/render/Mesh.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace dw {

class MeshBuilder {
public:
    MeshBuilder();

    // --- state for the shapes that follow
    MeshBuilder& color(const Color& c);
    // Each triangle's colour is scaled by 1 +- amount (a fixed hash, not the game's
    // random generator), so flat faces read as hand-made boards and facets.
    MeshBuilder& colorJitter(float amount);
    void push();
    void pop();
    MeshBuilder& translate(const Vec3& t);
    MeshBuilder& rotate(const Vec3& eulerDegrees);
    MeshBuilder& scale(const Vec3& s);

    // --- shapes, in the current frame
    void triangle(const Vec3& a, const Vec3& b, const Vec3& c);
    // Same, with the vertex order swapped if needed so the face points along `outward`.
    void triangleFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outward);
    void quadFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& outward);
    void box(const Vec3& size); // centred on the origin
    // A surface of revolution about Y: profile points (radius, height) from the
    // bottom up; an end with radius 0 closes in a point, otherwise with a flat cap.
    void lathe(std::span<const Vec2> profile, int segments);
    void cylinder(float radius, float height, int segments); // centred, along Y
    void cone(float radius, float height, int segments);     // base at -h/2, tip at +h/2
    void sphere(float radius, int rings, int segments);
    void capsule(float radius, float height, int segments);                  // total height, along Y
    void torus(float ringRadius, float tubeRadius, int segments, int sides); // in the XZ plane
    // A convex outline in the XY plane, extruded along Z by `thickness` (centred).
    void prism(std::span<const Vec2> outline, float thickness);
    // An open plane facing +Y, sizeX by sizeZ, centred; one vertex per grid point.
    void grid(float sizeX, float sizeZ, int cellsX, int cellsZ);

    // Recolours the vertices added since `firstVertex` (e.g. a pale belly under a dark back).
    void recolorSince(std::size_t firstVertex, const std::function<Color(const Vec3& pos, const Vec3& normal)>& fn);
    std::size_t vertexCount() const { return mesh_->positions.size(); }

    MeshPtr build(std::string name);

private:
    Vec3 apply(const Vec3& p) const { return Vec3(stack_.back() * Vec4(p, 1)); }
    Vec3 applyDir(const Vec3& d) const { return Vec3(stack_.back() * Vec4(d, 0)); }
    void emit(const Vec3& a, const Vec3& b, const Vec3& c); // already in mesh space
    Color shade() const;

    MeshPtr mesh_;
    std::vector<Mat4> stack_;
    Color color_ = Color::white();
    float jitter_ = 0;
};

} // namespace dw
