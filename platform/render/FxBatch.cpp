/*
 * Turns lines and particles into world-space triangles in one CPU vector, with ranges marking
 * which run of it is drawn with which soft and blend setting. A pass clears the batch, adds its
 * items, then draws; ranges are drawn in the order they were added, so that order decides how they
 * blend over each other. The GL names are made on the render thread at the first draw that has
 * vertices, then reused until the batch is destroyed.
 */
#include "platform/render/FxBatch.h"

#include "platform/render/GlProgram.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderThread.h"

#include <algorithm>

namespace dw {

// The names are captured by value because the batch may be gone by the time the render thread runs
// the task.
FxBatch::~FxBatch() {
    if (vao_ || vbo_)
        RenderThread::post([vao = vao_, vbo = vbo_] {
            if (vao) glDeleteVertexArrays(1, &vao);
            if (vbo) glDeleteBuffers(1, &vbo);
        });
}

void FxBatch::clear() {
    verts_.clear();
    ranges_.clear();
}

// Ranges do not nest: the new one starts at the next vertex to be added, and endRange fills in its
// count.
void FxBatch::beginRange(bool soft, bool additive) { ranges_.push_back({GLint(verts_.size()), 0, soft, additive}); }
void FxBatch::endRange() {
    Range& r = ranges_.back();
    r.count = GLsizei(verts_.size()) - r.first;
    // A range that got no vertices is dropped, so drawCount stays the number of real draws.
    if (r.count == 0) ranges_.pop_back();
}

// a-b along one side (colour ca), d-c along the other (colour cb); uv 0..1 across.
void FxBatch::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& ca, const Color& cb) {
    auto v = [](const Vec3& p, const Color& col, float u, float w) {
        return Vertex{{p.x, p.y, p.z},
                      {math::unorm8(col.r), math::unorm8(col.g), math::unorm8(col.b), math::unorm8(col.a)},
                      {u, w}};
    };
    // Two triangles, a-b-c and a-c-d, written out without an index buffer; quadCount divides by 6
    // for this reason.
    verts_.insert(verts_.end(),
                  {v(a, ca, 0, 0), v(b, ca, 1, 0), v(c, cb, 1, 1), v(a, ca, 0, 0), v(c, cb, 1, 1), v(d, cb, 0, 1)});
}

void FxBatch::addLine(const LineRenderer& line, const Vec3& cameraPos) {
    std::vector<Vec3> pts = line.worldPoints();
    if (pts.size() < 2) return;
    beginRange(false, false);
    // Half-width vector at a point, square to both the line and the sight line so that the ribbon
    // faces the camera. The tangent runs from the previous to the next point, clamped at the ends:
    // of 3 points, the first uses 1-0, the middle 2-0, the last 2-1.
    auto sideAt = [&](std::size_t i, float width) {
        Vec3 tangent = pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0];
        Vec3 side = glm::cross(tangent, cameraPos - pts[i]);
        float len = glm::length(side);
        // With no tangent, or one pointing straight at the camera, the cross product vanishes; the
        // ribbon then narrows to nothing here instead of dividing by zero.
        return len > 1e-6f ? side / len * (width * 0.5f) : Vec3(0);
    };
    // Width and colour run by point index, not by distance: with 5 points n is 4, and the third
    // segment covers 0.5 to 0.75 however long it is. Adjoining segments compute the same side
    // vector at their common point, so they meet without a gap.
    float n = float(pts.size() - 1);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        float t0 = float(i) / n, t1 = float(i + 1) / n;
        Vec3 s0 = sideAt(i, math::lerp(line.startWidth, line.endWidth, t0));
        Vec3 s1 = sideAt(i + 1, math::lerp(line.startWidth, line.endWidth, t1));
        quad(pts[i] - s0, pts[i] + s0, pts[i + 1] + s1, pts[i + 1] - s1, math::lerp(line.startColor, line.endColor, t0),
             math::lerp(line.startColor, line.endColor, t1));
    }
    endRange();
}

void FxBatch::addParticles(const ParticleSystem& ps, const Vec3& cameraPos, const Vec3& camRight, const Vec3& camUp,
                           bool additive) {
    const auto& all = ps.particles();
    if (all.empty()) return;
    // Only positions go through this matrix; the quad's size is taken from sizeOf without the
    // object's scale.
    Mat4 toWorld = ps.worldSpace ? Mat4(1.0f) : ps.transform().localToWorld();
    struct Item {
        Vec3 pos;
        float dist;
        const ParticleSystem::Particle* p;
    };
    std::vector<Item> items;
    items.reserve(all.size());
    for (const auto& p : all) {
        Vec3 w = Vec3(toWorld * Vec4(p.position, 1));
        items.push_back({w, glm::length(w - cameraPos), &p});
    }
    // Far ones first, so blending reads right.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.dist > b.dist; });
    beginRange(true, additive);
    for (const auto& it : items) {
        float h = ps.sizeOf(*it.p) * 0.5f;
        Color c = ps.colorOf(*it.p);
        Vec3 r = camRight * h, u = camUp * h;
        quad(it.pos - r - u, it.pos + r - u, it.pos + r + u, it.pos - r + u, c, c);
    }
    endRange();
}

void FxBatch::draw(GlProgram& program) {
    if (verts_.empty()) return;
    // This waits for the render thread, since the names it writes are copied into the task posted
    // below.
    if (!vao_)
        RenderThread::call([this] {
            glGenVertexArrays(1, &vao_);
            glGenBuffers(1, &vbo_);
            glBindVertexArray(vao_);
            glBindBuffer(GL_ARRAY_BUFFER, vbo_);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, pos));
            glEnableVertexAttribArray(1);
            // GL_TRUE maps the bytes 0..255 to 0..1 in the shader.
            glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), (void*)offsetof(Vertex, color));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, uv));
            glBindVertexArray(0);
        });
    // The render thread draws from copies: this batch is refilled for the next pass at once.
    RenderThread::post([verts = verts_, ranges = ranges_, vao = vao_, vbo = vbo_, soft = program.uniform("uSoft")] {
        glBindVertexArray(vao);
        // The vertex array does not hold the GL_ARRAY_BUFFER binding, so the buffer is bound again
        // for the upload.
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(Vertex)), verts.data(), GL_STREAM_DRAW);
        for (const auto& r : ranges) {
            glUniform1f(soft, r.soft ? 1.0f : 0.0f);
            // Additive quads leave the target's alpha as it was. The others accumulate it: 0.5
            // drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
            if (r.additive)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDrawArrays(GL_TRIANGLES, r.first, r.count);
        }
        glBindVertexArray(0);
    });
}

} // namespace dw
