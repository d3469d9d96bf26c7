#include "platform/render/UIRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/GpuCache.h"
#include "platform/render/Shaders.h"

#include <vector>

namespace dw {

namespace {
enum Mode { Plain = 0, Coverage = 1, Rgba = 2 };
static_assert(sizeof(UIVertex) == sizeof(float) * 8, "UIVertex is read as 8 floats");
} // namespace

UIRenderer::~UIRenderer() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (atlas_) glDeleteTextures(1, &atlas_);
}

bool UIRenderer::init() {
    if (!program_.build("ui", shaders::uiVertex, shaders::uiFragment)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), (void*)offsetof(UIVertex, pos));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), (void*)offsetof(UIVertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UIVertex), (void*)offsetof(UIVertex, color));
    glBindVertexArray(0);
    program_.use();
    glUniform1i(program_.uniform("uTexture"), 0);
    glUseProgram(0);
    return true;
}

void UIRenderer::uploadAtlas(const UIDrawList& list) {
    if (!list.atlasPixels || list.atlasWidth <= 0 || list.atlasHeight <= 0) return;
    if (atlas_ && atlasVersion_ == list.atlasVersion && atlasW_ == list.atlasWidth && atlasH_ == list.atlasHeight)
        return;
    if (!atlas_) glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, list.atlasWidth, list.atlasHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
                 list.atlasPixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    atlasVersion_ = list.atlasVersion;
    atlasW_ = list.atlasWidth;
    atlasH_ = list.atlasHeight;
}

void UIRenderer::draw(const UIDrawList& list, GpuCache& cache, int width, int height) {
    drawCalls_ = 0;
    if (list.commands.empty() && list.overlays.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends over; alpha accumulates coverage, so a screenshot stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    Vec2 canvas = list.canvasSize;
    if (canvas.x <= 0 || canvas.y <= 0) canvas = Vec2(float(width), float(height));
    glUniform2f(program_.uniform("uCanvas"), canvas.x, canvas.y);
    glActiveTexture(GL_TEXTURE0);
    uploadAtlas(list);

    if (!list.commands.empty() && !list.vertices.empty()) {
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UIVertex)), list.vertices.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(std::uint32_t)),
                     list.indices.data(), GL_STREAM_DRAW);
        for (const auto& cmd : list.commands) {
            if (cmd.indexCount == 0 || std::size_t(cmd.firstIndex) + cmd.indexCount > list.indices.size()) continue;
            int mode = Plain;
            if (cmd.texture == UIDrawCmd::Texture::GlyphAtlas && atlas_) {
                glBindTexture(GL_TEXTURE_2D, atlas_);
                mode = Coverage;
            } else if (cmd.texture == UIDrawCmd::Texture::Sprite) {
                GLuint t = cache.texture(cmd.sprite);
                if (!t) continue; // a sprite with no pixels draws nothing rather than a white box
                glBindTexture(GL_TEXTURE_2D, t);
                mode = cmd.alphaMask ? Coverage : Rgba;
            }
            glUniform1i(program_.uniform("uMode"), mode);
            glDrawElements(GL_TRIANGLES, GLsizei(cmd.indexCount), GL_UNSIGNED_INT,
                           (void*)(std::uintptr_t(cmd.firstIndex) * sizeof(std::uint32_t)));
            ++drawCalls_;
        }
    }
    drawOverlays(list, cache, canvas);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void UIRenderer::drawOverlays(const UIDrawList& list, GpuCache& cache, const Vec2& c) {
    if (list.overlays.empty()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const std::uint32_t idx[] = {0, 1, 2, 0, 2, 3};
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(idx), idx, GL_STREAM_DRAW);
    for (const auto& o : list.overlays) {
        if (o.color.a <= 0) continue;
        const UIVertex quad[] = {{{0, 0}, {0, 0}, o.color},
                                 {{c.x, 0}, {1, 0}, o.color},
                                 {{c.x, c.y}, {1, 1}, o.color},
                                 {{0, c.y}, {0, 1}, o.color}};
        glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STREAM_DRAW);
        GLuint t = o.sprite ? cache.texture(o.sprite) : 0;
        if (t) glBindTexture(GL_TEXTURE_2D, t);
        glUniform1i(program_.uniform("uMode"), t ? Rgba : Plain);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
}

} // namespace dw
