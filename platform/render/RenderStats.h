#pragma once
// What a frame drew, by pass: draw calls and triangles. The scene is the
// on-screen cameras' meshes, sky and effects; the shadows are the sun's shadow
// map; the mirror is every off-screen camera (the sea's reflection); the sea is
// the water surface; the HUD is the UI and the ads over it.
#include <array>
#include <cstddef>
#include <string>

namespace dw {

enum class RenderPass { Scene, Shadows, Mirror, Sea, Hud };
constexpr int kRenderPassCount = 5;
const char* renderPassName(RenderPass pass); // "scene", "shadows", "mirror", "sea", "HUD"

struct DrawCount {
    int drawCalls = 0;
    long long triangles = 0;
    void add(long long tris) {
        ++drawCalls;
        triangles += tris;
    }
    DrawCount& operator+=(const DrawCount& o) {
        drawCalls += o.drawCalls;
        triangles += o.triangles;
        return *this;
    }
};

struct FrameCounts {
    std::array<DrawCount, kRenderPassCount> passes{};
    DrawCount& operator[](RenderPass p) { return passes[std::size_t(p)]; }
    const DrawCount& operator[](RenderPass p) const { return passes[std::size_t(p)]; }
    DrawCount total() const {
        DrawCount t;
        for (const DrawCount& p : passes) t += p;
        return t;
    }
    std::size_t gpuBytes = 0; // what the renderer keeps on the GPU after the frame
    // "87 draw calls, 51.2k triangles (scene 40/18.1k, shadows 30/9.5k, mirror 12/3.0k, sea 1/20.2k, HUD 4/0.4k); 24.5 MB on the GPU"
    std::string describe() const;
};

} // namespace dw
