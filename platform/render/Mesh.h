#pragma once
// Triangle meshes made in code. Vertex-coloured, flat-shaded by default (every
// triangle owns its three vertices) for the low-poly look; the GPU copy is the
// renderer's business and follows `version()`.
#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dw {

struct Bounds {
    Vec3 min{0.0f}, max{0.0f};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    float radius() const { return glm::length(max - min) * 0.5f; }
};

class Mesh {
public:
    explicit Mesh(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec2> uvs; // optional: empty, or one per vertex
    std::vector<std::uint32_t> indices;

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    const Bounds& bounds() const { return bounds_; }
    std::uint64_t version() const { return version_; }

    // Call after editing the arrays: refreshes the bounds, fills missing
    // normals/colours, and tells the renderer to upload again.
    void changed();

private:
    std::string name_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace dw
