#pragma once
// The frame's particles and lines as camera-facing quads, built on the CPU and
// streamed to one buffer per camera pass.
#include "platform/core/Math.h"

#include <cstdint>
#include <epoxy/gl.h>
#include <vector>

namespace dw {

class ParticleSystem;
class LineRenderer;
class GlProgram;

class FxBatch {
public:
    FxBatch() = default;
    FxBatch(const FxBatch&) = delete;
    FxBatch& operator=(const FxBatch&) = delete;
    ~FxBatch();

    void clear();
    void addLine(const LineRenderer& line, const Vec3& cameraPos);
    void addParticles(const ParticleSystem& ps, const Vec3& cameraPos, const Vec3& camRight, const Vec3& camUp,
                      bool additive);
    bool empty() const { return verts_.empty(); }
    std::size_t quadCount() const { return verts_.size() / 6; }
    std::size_t drawCount() const { return ranges_.size(); } // one draw a run of one blend
    // Draws with the fx program already in use (sets its uSoft and the blending).
    void draw(GlProgram& program);

private:
    struct Vertex {
        float pos[3];
        std::uint8_t color[4];
        float uv[2];
    };
    struct Range {
        GLint first;
        GLsizei count;
        bool soft, additive;
    };
    void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& ca, const Color& cb);
    void beginRange(bool soft, bool additive);
    void endRange();

    std::vector<Vertex> verts_;
    std::vector<Range> ranges_;
    GLuint vao_ = 0, vbo_ = 0;
};

} // namespace dw
