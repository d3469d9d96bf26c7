#pragma once
// Draws the UI's draw list over the 3D picture: its triangles in order, the
// glyph atlas as an 8-bit coverage texture, sprites as RGBA textures (uploaded
// again when their version rises), then the full-screen overlays last.
// What lies under an opaque quad over the whole canvas is not drawn at all.
#include "platform/render/GlProgram.h"
#include "platform/render/RenderStats.h"
#include "platform/ui/DrawList.h"

#include <cstdint>
#include <epoxy/gl.h>

namespace dw {

class GpuCache;

class UIRenderer {
public:
    UIRenderer() = default;
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;
    ~UIRenderer();

    bool init();
    // Into the framebuffer bound now, which is width x height pixels.
    void draw(const UIDrawList& list, GpuCache& cache, int width, int height);
    // What the draws since the last reset drew (the renderer resets it every frame).
    const DrawCount& counts() const { return counts_; }
    int drawCalls() const { return counts_.drawCalls; }
    void resetCounts() { counts_ = {}; }
    std::size_t atlasBytes() const { return std::size_t(atlasW_) * std::size_t(atlasH_); }
    // The last command that paints every pixel of the canvas opaque (a full-screen
    // panel of a solid colour or an opaque picture), or -1: nothing under it shows.
    static int coveringCommand(const UIDrawList& list, GpuCache& cache);

private:
    void uploadAtlas(const UIDrawList& list);
    void makeAtlas(const UIDrawList& list); // on the thread that holds GL
    void makeBuffers();
    void drawOverlays(const UIDrawList& list, GpuCache& cache, const Vec2& canvas);

    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLuint atlas_ = 0;
    std::uint64_t atlasVersion_ = 0;
    int atlasW_ = 0, atlasH_ = 0;
    DrawCount counts_;
};

} // namespace dw
