#pragma once
// Appends widgets' triangles to a UIDrawList, joining consecutive triangles
// that use the same texture into one command so the renderer makes few draw calls.
#include "platform/ui/DrawList.h"

#include <span>
#include <utility>
#include <vector>

namespace dw {

class DrawListBuilder {
public:
    explicit DrawListBuilder(UIDrawList& list) : list_(list) {}

    // Vertices in canvas pixels; indices count from the first of `verts`.
    // Glyph vertices carry atlas texels as uv until finish() divides them.
    void triangles(std::span<const UIVertex> verts, std::span<const std::uint32_t> indices, UIDrawCmd::Texture tex,
                   const SpritePtr& sprite = nullptr);
    // A quad from its four corners, clockwise from the top-left.
    void quad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], const Color& color, UIDrawCmd::Texture tex,
              const SpritePtr& sprite = nullptr);

    // Glyph uvs become 0..1 now that the atlas has its final size for the frame.
    void finish(int atlasWidth, int atlasHeight);

private:
    UIDrawList& list_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> glyphVertices_; // first, count
};

} // namespace dw
