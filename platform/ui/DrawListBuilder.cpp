/*
 * Appends indexed triangles to a UIDrawList, extending the last command while texture, sprite and
 * mask stay the same, so draw order is kept. quad() goes through triangles(). Glyph vertices are
 * also noted as ranges, because finish() has to rescale their uvs after the last glyph of the
 * frame is in.
 */
#include "platform/ui/DrawListBuilder.h"

namespace dw {

void DrawListBuilder::triangles(std::span<const UIVertex> verts, std::span<const std::uint32_t> indices,
                                UIDrawCmd::Texture tex, const SpritePtr& sprite) {
    if (verts.empty() || indices.empty()) return;
    const bool mask = tex == UIDrawCmd::Texture::GlyphAtlas;
    const Sprite* s = tex == UIDrawCmd::Texture::Sprite ? sprite.get() : nullptr;
    // A sprite draw without a sprite turns into plain colour, so it can join untextured
    // neighbours.
    if (tex == UIDrawCmd::Texture::Sprite && !s) tex = UIDrawCmd::Texture::None;
    bool join = !list_.commands.empty() && list_.commands.back().texture == tex &&
                list_.commands.back().sprite.get() == s && list_.commands.back().alphaMask == mask;
    if (!join) {
        UIDrawCmd cmd;
        cmd.texture = tex;
        if (s) cmd.sprite = sprite;
        cmd.alphaMask = mask;
        cmd.firstIndex = std::uint32_t(list_.indices.size());
        list_.commands.push_back(std::move(cmd));
    }
    const auto base = std::uint32_t(list_.vertices.size());
    if (mask) glyphVertices_.emplace_back(base, std::uint32_t(verts.size()));
    list_.vertices.insert(list_.vertices.end(), verts.begin(), verts.end());
    // Rebased to the shared vertex array: with 8 vertices already there, a quad's 0,1,2,0,2,3
    // becomes 8,9,10,8,10,11.
    for (auto i : indices) list_.indices.push_back(base + i);
    list_.commands.back().indexCount += std::uint32_t(indices.size());
}

void DrawListBuilder::quad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], const Color& color, UIDrawCmd::Texture tex,
                           const SpritePtr& sprite) {
    static constexpr std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    UIVertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {corners[i], uv[i], color};
    triangles(v, idx, tex, sprite);
}

void DrawListBuilder::finish(int atlasWidth, int atlasHeight) {
    if (atlasWidth <= 0 || atlasHeight <= 0) return;
    const Vec2 inv(1.0f / float(atlasWidth), 1.0f / float(atlasHeight));
    for (auto [first, count] : glyphVertices_)
        for (std::uint32_t k = first; k < first + count; ++k) list_.vertices[k].uv *= inv;
    // Forgetting the ranges keeps a second call from dividing the same uvs again.
    glyphVertices_.clear();
}

} // namespace dw
