/*
 * Draws one mesh offscreen with the lit shader and hands back its pixels as straight colour plus
 * coverage. init declares the program first; each take then gets a square target of twice the
 * asked size, fetches the mesh's buffers from the cache, draws, reads back and averages on the
 * CPU. The target is kept between calls and remade only when the size changes. Every refusal comes
 * before the output is touched, so a false result leaves the caller's snapshot as it was.
 */
#include "platform/render/MeshSnapshotRenderer.h"

#include "platform/render/FrameTarget.h"
#include "platform/render/GpuCache.h"
#include "platform/render/Shaders.h"

#include <string>
#include <vector>

namespace dw {

MeshSnapshotRenderer::~MeshSnapshotRenderer() { freeTarget(); }

bool MeshSnapshotRenderer::init() {
    // Its own units for the two kinds of sampler: WebGL refuses a draw whose sampler2D and
    // sampler2DShadow share one, even with no shadow drawn.
    program_.declare("snapshot", shaders::litVertex, std::string(shaders::fragmentCommon) + shaders::litFragment,
                     [](GlProgram& p) {
                         glUniform1i(p.uniform("uMainTex"), 0);
                         glUniform1i(p.uniform("uShadowMap"), 1);
                     });
    return true;
}

// Zeroing the names and size lets this run again, or on a half-made target, without deleting
// anything twice. It calls GL, so the destructor needs the context current too.
void MeshSnapshotRenderer::freeTarget() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    size_ = 0;
}

// A size that failed is remembered, so asking for it again gives up at once instead of retrying
// the allocation. Only the latest failure is kept, and the previous target is already gone by
// then.
bool MeshSnapshotRenderer::ensureTarget(int size) {
    if (fbo_ && size_ == size) return true;
    if (size <= 0 || size == failedSize_) return false;
    freeTarget();
    if (!makeColorDepthTarget(size * 2, size * 2, GL_NEAREST, color_, depth_, fbo_)) {
        freeTarget();
        failedSize_ = size;
        return false;
    }
    size_ = size;
    return true;
}

bool MeshSnapshotRenderer::take(const MeshPtr& mesh, const SnapshotView& view, Snapshot& out, GpuCache& cache) {
    if (!mesh || !program_.ready() || !ensureTarget(view.size)) return false;
    const auto* buf = cache.mesh(mesh);
    if (!buf) return false;
    // Inverse transpose keeps normals perpendicular to their faces when the model scales unevenly.
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(view.model)));

    int s = size_ * 2;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // The target was made on unit 0: left bound there it would be read while drawn into (WebGL refuses).
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glViewport(0, 0, s, s);
    // Alpha starts at zero, so what the mesh leaves uncovered reads back as no coverage.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    program_.use();
    glUniformMatrix4fv(program_.uniform("uViewProj"), 1, GL_FALSE, &view.viewProj[0][0]);
    glUniformMatrix4fv(program_.uniform("uModel"), 1, GL_FALSE, &view.model[0][0]);
    glUniformMatrix3fv(program_.uniform("uNormalMatrix"), 1, GL_FALSE, &nm[0][0]);
    glUniform4f(program_.uniform("uTint"), 1, 1, 1, 1);
    glUniform1f(program_.uniform("uLit"), 1);
    glUniform1f(program_.uniform("uReceiveShadows"), 0);
    glUniform1f(program_.uniform("uHasTexture"), 0);
    glUniform4f(program_.uniform("uFog"), 0, 0, 0, 0);
    glUniform3fv(program_.uniform("uSunDir"), 1, &view.towardsLight[0]);
    glUniform3fv(program_.uniform("uSunColor"), 1, &view.lightColor[0]);
    glUniform3fv(program_.uniform("uAmbient"), 1, &view.ambient[0]);
    glBindVertexArray(buf->vao);
    glDrawElements(GL_TRIANGLES, buf->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);

    std::vector<std::uint8_t> big(std::size_t(s * s * 4));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s, s, GL_RGBA, GL_UNSIGNED_BYTE, big.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Down to size, 2x2 samples a pixel, colour weighted by coverage; rows flipped to top first.
    int n = size_;
    out.size = n;
    out.rgba.assign(std::size_t(n * n * 4), 0.0f);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const auto* p = &big[std::size_t(((2 * y + dy) * s + (2 * x + dx)) * 4)];
                    float a = p[3] / 255.0f;
                    // Weighting keeps the clear background from darkening edges: two opaque red
                    // samples and two empty ones sum to red 2, alpha 2, giving red 1 at coverage
                    // 0.5.
                    for (int k = 0; k < 3; ++k) acc[k] += p[k] / 255.0f * a;
                    acc[3] += a;
                }
            float* o = &out.rgba[std::size_t(((n - 1 - y) * n + x) * 4)];
            // With no coverage there is nothing to divide by, so the colour stays black.
            for (int k = 0; k < 3; ++k) o[k] = acc[3] > 0 ? acc[k] / acc[3] : 0;
            o[3] = acc[3] / 4;
        }
    return true;
}

} // namespace dw
