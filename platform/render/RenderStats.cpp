/*
 * Turns a frame's counts into one line of text: the totals first, then each pass as draw
 * calls/triangles, then the GPU memory.
 */
#include "platform/render/RenderStats.h"

#include <cstdio>

namespace dw {

const char* renderPassName(RenderPass pass) {
    switch (pass) {
    case RenderPass::Scene:
        return "scene";
    case RenderPass::Shadows:
        return "shadows";
    case RenderPass::Mirror:
        return "mirror";
    case RenderPass::Sea:
        return "sea";
    case RenderPass::Hud:
        return "HUD";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

std::string FrameCounts::describe() const {
    auto thousands = [](long long n) {
        // One decimal of a thousand: 51234 gives "51.2k" and 400 gives "0.4k".
        char b[32];
        std::snprintf(b, sizeof b, "%.1fk", double(n) / 1000.0);
        return std::string(b);
    };
    const DrawCount t = total();
    std::string s = std::to_string(t.drawCalls) + " draw calls, " + thousands(t.triangles) + " triangles (";
    for (int i = 0; i < kRenderPassCount; ++i) {
        if (i) s += ", ";
        // The loop index is cast to the pass, so the enumerators must stay numbered from 0 without
        // gaps.
        s += std::string(renderPassName(RenderPass(i))) + " " + std::to_string(passes[std::size_t(i)].drawCalls) + "/" +
             thousands(passes[std::size_t(i)].triangles);
    }
    char gpu[48];
    // Closes the bracket opened before the loop.
    std::snprintf(gpu, sizeof gpu, "); %.1f MB on the GPU", double(gpuBytes) / (1024.0 * 1024.0));
    return s + gpu;
}

} // namespace dw
