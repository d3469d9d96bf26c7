/*
 * Draws a UI draw list on the render thread, from copies made on the calling thread. init builds
 * the program and buffers and must succeed before draw. Each draw sets the GL state, refreshes the
 * glyph atlas if it changed, skips commands hidden under a covering one, merges the rest into runs
 * that share a texture, and lays the overlays on top. Commands and overlays use the same vertex
 * array and buffers, so the order in which the tasks are posted is the order on screen.
 */
#include "platform/render/UIRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/GpuCache.h"
#include "platform/render/RenderThread.h"
#include "platform/render/Shaders.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dw {

namespace {
// The values are what the UI fragment shader compares with 0.5 and 1.5, so both must change
// together.
enum Mode { Plain = 0, Coverage = 1, Rgba = 2 };
// What the GPU reads: the draw list's vertex and how its texture counts, so that
// commands of different modes (a panel, the text on it) go in one draw.
struct GpuVertex {
    // Has to stay the first member: makeBuffers uses offsets within UIVertex as offsets within
    // GpuVertex.
    UIVertex v;
    float mode;
};
static_assert(sizeof(UIVertex) == sizeof(float) * 8, "UIVertex is read as 8 floats");
static_assert(sizeof(GpuVertex) == sizeof(float) * 9, "GpuVertex is read as 9 floats");
// Two triangles that split an axis-aligned rectangle along a diagonal, and that
// rectangle holds the whole canvas.
bool coversCanvas(const UIDrawList& list, const UIDrawCmd& cmd, Vec2 canvas) {
    if (cmd.indexCount != 6) return false;
    const std::uint32_t* idx = &list.indices[cmd.firstIndex];
    Vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 6; ++i) {
        if (idx[i] >= list.vertices.size()) return false;
        const UIVertex& v = list.vertices[idx[i]];
        // One corner that is not fully opaque would let the commands below show through.
        if (v.color.a < 1.0f) return false;
        lo = glm::min(lo, v.pos);
        hi = glm::max(hi, v.pos);
    }
    if (lo.x > 0 || lo.y > 0 || hi.x < canvas.x || hi.y < canvas.y) return false;
    auto corner = [&](std::uint32_t i) {
        Vec2 p = list.vertices[i].pos;
        // Each axis gives 0 for the low edge, 1 for the high edge and 2 for neither, so a point
        // off the corners gets 2 or anything from 5 to 8, which the loop below rejects.
        return int(p.x == lo.x ? 0 : p.x == hi.x ? 1 : 2) + 3 * int(p.y == lo.y ? 0 : p.y == hi.y ? 1 : 2);
    };
    // Corners by number: 0 top left, 1 top right, 3 bottom left, 4 bottom right.
    int a[3], b[3];
    for (int i = 0; i < 3; ++i) {
        a[i] = corner(idx[i]);
        b[i] = corner(idx[3 + i]);
        if (a[i] % 3 == 2 || a[i] > 4 || b[i] % 3 == 2 || b[i] > 4) return false;
    }
    auto distinct = [](const int* t) { return t[0] != t[1] && t[1] != t[2] && t[0] != t[2]; };
    if (!distinct(a) || !distinct(b)) return false;
    // The corner each triangle leaves out must be opposite the other's.
    int missA = 0 + 1 + 3 + 4 - a[0] - a[1] - a[2], missB = 0 + 1 + 3 + 4 - b[0] - b[1] - b[2];
    // Corners 0, 1, 4 leave out 3 and corners 0, 4, 3 leave out 1; 3 + 1 is 4, so the two halves
    // fill the rectangle. Leaving out 0 and 1 adds up to 1: the triangles overlap and leave a gap.
    return missA + missB == 4 && missA != missB;
}
// Whether any triangle of the command shows its texture smaller than the
// texture is (more than a texel to a pixel along either screen axis): only then
// does sampling reach past the first mipmap level.
bool drawnSmaller(const UIDrawList& list, const UIDrawCmd& cmd, Vec2 texels, Vec2 pixelsPerUnit) {
    for (std::uint32_t i = 0; i + 2 < cmd.indexCount; i += 3) {
        const UIVertex& a = list.vertices[list.indices[cmd.firstIndex + i]];
        const UIVertex& b = list.vertices[list.indices[cmd.firstIndex + i + 1]];
        const UIVertex& c = list.vertices[list.indices[cmd.firstIndex + i + 2]];
        // The columns are two edges of the triangle, here in pixels and below in texels, so
        // texture times the inverse of screen maps a step of one pixel to texels. A 128 texel
        // picture across 64 pixels gives 2.
        glm::mat2 screen((b.pos - a.pos) * pixelsPerUnit, (c.pos - a.pos) * pixelsPerUnit);
        glm::mat2 texture((b.uv - a.uv) * texels, (c.uv - a.uv) * texels);
        // A triangle with no area covers no pixels, and its matrix has no usable inverse.
        if (std::abs(glm::determinant(screen)) < 1e-6f) continue;
        glm::mat2 perPixel = texture * glm::inverse(screen); // texels moved per pixel along x, y
        // The slack above 1 keeps rounding from making a picture drawn at its own size count as
        // reduced.
        if (std::max(glm::length(perPixel[0]), glm::length(perPixel[1])) > 1.00001f) return true;
    }
    return false;
}
} // namespace

// Finds the topmost command that hides everything before it, or -1. With a wallpaper, a full
// opaque panel and then text it returns 1, and draw starts at the panel. Glyph and alpha mask
// commands never qualify, because their texture decides the coverage.
int UIRenderer::coveringCommand(const UIDrawList& list, GpuCache& cache) {
    Vec2 canvas = list.canvasSize;
    if (canvas.x <= 0 || canvas.y <= 0) return -1;
    for (int i = int(list.commands.size()) - 1; i >= 0; --i) {
        const UIDrawCmd& cmd = list.commands[std::size_t(i)];
        // Widened before adding, so that where size_t has 64 bits a large firstIndex cannot wrap
        // round and pass the test.
        if (std::size_t(cmd.firstIndex) + cmd.indexCount > list.indices.size()) continue;
        if (!coversCanvas(list, cmd, canvas)) continue;
        if (cmd.texture == UIDrawCmd::Texture::None) return i;
        if (cmd.texture == UIDrawCmd::Texture::Sprite && !cmd.alphaMask && cache.opaque(cmd.sprite)) return i;
    }
    return -1;
}

UIRenderer::~UIRenderer() {
    // The names are captured by value, so the task does not need this object to exist when it
    // runs.
    RenderThread::post([vao = vao_, vbo = vbo_, ibo = ibo_, atlas = atlas_] {
        if (vao) glDeleteVertexArrays(1, &vao);
        if (vbo) glDeleteBuffers(1, &vbo);
        if (ibo) glDeleteBuffers(1, &ibo);
        if (atlas) glDeleteTextures(1, &atlas);
    });
}

// The program comes first because makeBuffers sets its sampler uniform; if the build fails, no
// buffers are made.
bool UIRenderer::init() {
    if (!program_.build("ui", shaders::uiVertex, shaders::uiFragment)) return false;
    RenderThread::call([this] { makeBuffers(); });
    return true;
}

void UIRenderer::makeBuffers() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers this binding, so it must be bound before the index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    // The stride is the whole GpuVertex, 36 bytes, so that each step also passes over the mode.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), (void*)offsetof(UIVertex, pos));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), (void*)offsetof(UIVertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), (void*)offsetof(UIVertex, color));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), (void*)offsetof(GpuVertex, mode));
    glBindVertexArray(0);
    program_.use();
    glUniform1i(program_.uniform("uTexture"), 0);
    glUseProgram(0);
}

// Without atlas pixels the earlier texture stays in use. Otherwise the version and both sizes must
// match for the upload to be skipped.
void UIRenderer::uploadAtlas(const UIDrawList& list) {
    if (!list.atlasPixels || list.atlasWidth <= 0 || list.atlasHeight <= 0) return;
    if (atlas_ && atlasVersion_ == list.atlasVersion && atlasW_ == list.atlasWidth && atlasH_ == list.atlasHeight)
        return;
    // The task reads list by reference and sets atlas_, which draw copies soon after, so it must
    // finish before this returns.
    RenderThread::call([&] { makeAtlas(list); });
}

void UIRenderer::makeAtlas(const UIDrawList& list) {
    if (!atlas_) glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // Rows are packed bytes: with the default alignment of 4, an atlas 510 wide would be read as
    // rows of 512 and come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, list.atlasWidth, list.atlasHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
                 list.atlasPixels);
    // Only level 0 is uploaded, so a filter that uses mipmaps would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    atlasVersion_ = list.atlasVersion;
    atlasW_ = list.atlasWidth;
    atlasH_ = list.atlasHeight;
}

void UIRenderer::draw(const UIDrawList& list, GpuCache& cache, int width, int height) {
    if (list.commands.empty() && list.overlays.empty()) return;
    Vec2 canvas = list.canvasSize;
    // With no canvas size given, one canvas unit is one pixel.
    if (canvas.x <= 0 || canvas.y <= 0) canvas = Vec2(float(width), float(height));
    program_.use();
    RenderThread::post([width, height, canvas, loc = program_.uniform("uCanvas")] {
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Colour blends over; alpha accumulates coverage, so a screenshot stays opaque.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUniform2f(loc, canvas.x, canvas.y);
        glActiveTexture(GL_TEXTURE0);
    });
    // Must come before the runs are built, as they store the value of atlas_.
    uploadAtlas(list);

    if (!list.commands.empty() && !list.vertices.empty()) {
        // The draw list is rebuilt for the next frame at once: the render thread draws from copies.
        // Each vertex carries its command's mode, so a run of commands needs one draw as long as
        // it reads at most one texture: a plain panel joins the text or the picture beside it.
        struct Run {
            GLuint texture;
            std::uint32_t first, count;
        };
        std::vector<Run> runs;
        runs.reserve(list.commands.size());
        std::vector<GpuVertex> vertices(list.vertices.size());
        std::vector<std::uint32_t> indices(list.indices);
        // Holds the mode each vertex was first used with, -1 while no command has used it. It
        // grows along with vertices.
        std::vector<signed char> modeOf(list.vertices.size(), -1);
        for (std::size_t i = 0; i < list.vertices.size(); ++i) vertices[i].v = list.vertices[i];
        // With no covering command the -1 becomes 0 and the whole list is drawn.
        int first = std::max(coveringCommand(list, cache), 0);
        for (std::size_t i = std::size_t(first); i < list.commands.size(); ++i) {
            const UIDrawCmd& cmd = list.commands[i];
            if (cmd.indexCount == 0 || std::size_t(cmd.firstIndex) + cmd.indexCount > list.indices.size()) continue;
            GLuint texture = 0;
            Mode mode = Plain;
            if (cmd.texture == UIDrawCmd::Texture::GlyphAtlas && atlas_) {
                texture = atlas_;
                mode = Coverage;
            } else if (cmd.texture == UIDrawCmd::Texture::Sprite) {
                // The mipmapped test comes before the walk over the triangles, which is then
                // skipped for a sprite that already has its mipmaps.
                bool mips = cmd.sprite && !cache.mipmapped(cmd.sprite) && cmd.sprite->width > 0 &&
                            drawnSmaller(list, cmd, Vec2(float(cmd.sprite->width), float(cmd.sprite->height)),
                                         Vec2(float(width), float(height)) / canvas);
                texture = cache.texture(cmd.sprite, mips);
                if (!texture) continue; // a sprite with no pixels draws nothing rather than a white box
                mode = cmd.alphaMask ? Coverage : Rgba;
            }
            bool bad = false;
            for (std::uint32_t k = cmd.firstIndex; k < cmd.firstIndex + cmd.indexCount; ++k) {
                std::uint32_t& index = indices[k];
                if (index >= vertices.size()) {
                    bad = true;
                    break;
                }
                if (modeOf[index] < 0) {
                    modeOf[index] = static_cast<signed char>(mode);
                } else if (modeOf[index] != mode) {
                    // A vertex two commands of different modes share: each gets its own copy.
                    vertices.push_back(vertices[index]);
                    modeOf.push_back(static_cast<signed char>(mode));
                    // Only this index moves to the copy, and the original keeps its first mode. A
                    // quad with six indices on four vertices already used in another mode
                    // therefore gets six copies.
                    index = std::uint32_t(vertices.size() - 1);
                }
                vertices[index].mode = float(mode);
            }
            if (bad) continue; // an index past the vertices: the driver would read out of bounds
            counts_.triangles += cmd.indexCount / 3;
            // A run is one unbroken range of indices, so a skipped command also ends it. A panel
            // at 0 to 5 and text at 6 to 35 become one draw of 36 indices; a picture with another
            // texture starts the next.
            if (!runs.empty() && runs.back().first + runs.back().count == cmd.firstIndex &&
                (texture == 0 || runs.back().texture == 0 || runs.back().texture == texture)) {
                runs.back().count += cmd.indexCount;
                // A run begun by plain commands takes the first texture that joins it, which they
                // ignore in mode 0.
                if (texture) runs.back().texture = texture;
                continue;
            }
            runs.push_back({texture, cmd.firstIndex, cmd.indexCount});
            ++counts_.drawCalls;
        }
        RenderThread::post([vertices = std::move(vertices), indices = std::move(indices), runs = std::move(runs),
                            vao = vao_, vbo = vbo_, ibo = ibo_] {
            glBindVertexArray(vao);
            glBindBuffer(GL_ARRAY_BUFFER, vbo);
            // Giving the buffer new storage every time spares the driver from waiting for draws
            // that still read the old contents.
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                         GL_STREAM_DRAW);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                         GL_STREAM_DRAW);
            for (const Run& r : runs) {
                // A run without a texture holds only plain vertices, so whatever is still bound
                // does not show.
                if (r.texture) glBindTexture(GL_TEXTURE_2D, r.texture);
                // With an index buffer bound this argument is an offset in bytes: first 6 becomes
                // 24.
                glDrawElements(GL_TRIANGLES, GLsizei(r.count), GL_UNSIGNED_INT,
                               (void*)(std::uintptr_t(r.first) * sizeof(std::uint32_t)));
            }
        });
    }
    drawOverlays(list, cache, canvas);
    // Depth writes come back on for later passes, but the depth test and face culling stay off
    // until a pass enables them.
    RenderThread::post([] {
        glBindVertexArray(0);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    });
}

void UIRenderer::drawOverlays(const UIDrawList& list, GpuCache& cache, const Vec2& c) {
    if (list.overlays.empty()) return;
    // Bound again here because a list with overlays but no commands never reaches the binding in
    // draw.
    RenderThread::post([vao = vao_, vbo = vbo_, ibo = ibo_] {
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        // The corners run clockwise from the top left, and both triangles share the diagonal from
        // 0 to 2. The indices are loaded once and serve every overlay.
        const std::uint32_t idx[] = {0, 1, 2, 0, 2, 3};
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(idx), idx, GL_STREAM_DRAW);
    });
    for (const auto& o : list.overlays) {
        if (o.color.a <= 0) continue;
        GLuint t = o.sprite ? cache.texture(o.sprite) : 0;
        // Without a texture the overlay is a plain sheet of its colour over the whole canvas.
        const float mode = t ? Rgba : Plain;
        struct Quad {
            GpuVertex v[4];
        } const quad{{{{{0, 0}, {0, 0}, o.color}, mode},
                      {{{c.x, 0}, {1, 0}, o.color}, mode},
                      {{{c.x, c.y}, {1, 1}, o.color}, mode},
                      {{{0, c.y}, {0, 1}, o.color}, mode}}};
        // Each quad replaces the buffer's contents just before its own draw, so the overlays stack
        // in list order.
        RenderThread::post([quad, t] {
            glBufferData(GL_ARRAY_BUFFER, sizeof(quad.v), quad.v, GL_STREAM_DRAW);
            if (t) glBindTexture(GL_TEXTURE_2D, t);
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
        });
        counts_.add(2);
    }
}

} // namespace dw
