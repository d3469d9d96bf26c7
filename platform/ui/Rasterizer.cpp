/*
 * Turns a UIDrawList into RGBA8 bytes in software. rasterize scales vertices from canvas to output
 * pixels and hands triangles to a TexelCanvas along with a shading callback; the canvas finds the
 * covered pixels, asks the callback for a colour at their barycentric weights and blends it over
 * what is there. Order matters, since a blend reads the result of earlier ones: commands run in
 * list order and overlays after them. Colours stay in float until the canvas is turned into bytes
 * at the end.
 */
#include "platform/ui/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace dw {

namespace {
struct Texel {
    float r, g, b, a;
};

// Bilinear, clamped to the edge, like the renderer's sampler.
Texel sampleRgba(const Sprite& s, Vec2 uv) {
    // The half-texel shift puts whole numbers at texel centres. With width 4, u = 0.5 gives x =
    // 1.5, an even mix of texels 1 and 2; u = 0 gives -0.5, where both neighbours clamp to texel
    // 0.
    const float x = uv.x * float(s.width) - 0.5f, y = uv.y * float(s.height) - 0.5f;
    // floor, not a plain cast: -0.5 must go to -1 with a fraction of 0.5, while a cast would give
    // 0 and a negative fraction.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    auto at = [&](int xi, int yi, int c) {
        xi = std::clamp(xi, 0, s.width - 1);
        yi = std::clamp(yi, 0, s.height - 1);
        return float(s.rgba[(size_t(yi) * size_t(s.width) + size_t(xi)) * 4 + size_t(c)]) / 255.0f;
    };
    float out[4];
    for (int c = 0; c < 4; ++c)
        out[c] = (at(x0, y0, c) * (1 - fx) + at(x0 + 1, y0, c) * fx) * (1 - fy) +
                 (at(x0, y0 + 1, c) * (1 - fx) + at(x0 + 1, y0 + 1, c) * fx) * fy;
    return {out[0], out[1], out[2], out[3]};
}

// The same filter over the glyph atlas, which holds one byte a texel. atlasPixels must not be
// null; rasterize checks that before it asks for coverage.
float sampleCoverage(const UIDrawList& l, Vec2 uv) {
    const float x = uv.x * float(l.atlasWidth) - 0.5f, y = uv.y * float(l.atlasHeight) - 0.5f;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    auto at = [&](int xi, int yi) {
        xi = std::clamp(xi, 0, l.atlasWidth - 1);
        yi = std::clamp(yi, 0, l.atlasHeight - 1);
        return float(l.atlasPixels[size_t(yi) * size_t(l.atlasWidth) + size_t(xi)]) / 255.0f;
    };
    return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
           (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

class TexelCanvas {
public:
    TexelCanvas(int w, int h, Color bg) : w_(w), h_(h), px_(size_t(w) * size_t(h), Texel{bg.r, bg.g, bg.b, bg.a}) {}

    // Source-over with straight source alpha and no bounds check: triangle keeps x and y inside
    // the canvas. Alpha 0.5 over a stored 0.5 leaves 0.75.
    void blend(int x, int y, Texel s) {
        Texel& d = px_[size_t(y) * size_t(w_) + size_t(x)];
        const float a = std::clamp(s.a, 0.0f, 1.0f);
        d.r = s.r * a + d.r * (1 - a);
        d.g = s.g * a + d.g * (1 - a);
        d.b = s.b * a + d.b * (1 - a);
        d.a = a + d.a * (1 - a);
    }

    // Pixel centres inside the triangle, with the top-left rule so that two
    // triangles sharing an edge never blend a pixel twice.
    template <class Shade> void triangle(Vec2 p0, Vec2 p1, Vec2 p2, Shade&& shade) {
        // Twice the signed area: (0,0) (4,0) (0,4) gives 16. Near zero there is nothing to fill,
        // and the weights below would divide by it.
        float area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
        if (std::abs(area) < 1e-12f) return;
        // The inside test wants non-negative edge values, which one winding gives; the other is
        // turned round here and its weights are swapped back before shading.
        const bool flip = area < 0;
        if (flip) {
            std::swap(p1, p2);
            area = -area;
        }
        const int x0 = std::max(0, int(std::floor(std::min({p0.x, p1.x, p2.x}))));
        const int x1 = std::min(w_ - 1, int(std::ceil(std::max({p0.x, p1.x, p2.x}))));
        const int y0 = std::max(0, int(std::floor(std::min({p0.y, p1.y, p2.y}))));
        const int y1 = std::min(h_ - 1, int(std::ceil(std::max({p0.y, p1.y, p2.y}))));
        auto edge = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        // Neighbours run a shared edge in opposite directions, so exactly one owns it.
        auto owns = [](Vec2 a, Vec2 b) { return (a.y == b.y && b.x < a.x) || b.y < a.y; };
        // A square cut into (0,0) (2,0) (2,2) and (0,0) (2,2) (0,2) has the centre (0.5, 0.5) on
        // its diagonal. The first triangle runs that edge upwards and owns it, the second runs it
        // downwards and skips the pixel.
        const bool o0 = owns(p1, p2), o1 = owns(p2, p0), o2 = owns(p0, p1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
                const float w0 = edge(p1, p2, p), w1 = edge(p2, p0, p), w2 = edge(p0, p1, p);
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                if ((w0 == 0 && !o0) || (w1 == 0 && !o1) || (w2 == 0 && !o2)) continue;
                // The three edge values add up to area, so the weights add up to 1.
                float b0 = w0 / area, b1 = w1 / area, b2 = w2 / area;
                if (flip) std::swap(b1, b2);
                blend(x, y, shade(b0, b1, b2));
            }
    }

    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out(px_.size() * 4);
        auto q = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        for (size_t i = 0; i < px_.size(); ++i) {
            out[i * 4 + 0] = q(px_[i].r);
            out[i * 4 + 1] = q(px_[i].g);
            out[i * 4 + 2] = q(px_[i].b);
            out[i * 4 + 3] = q(px_[i].a);
        }
        return out;
    }

private:
    int w_, h_;
    std::vector<Texel> px_;
};
} // namespace

std::vector<std::uint8_t> rasterize(const UIDrawList& list, int w, int h, Color background) {
    if (w <= 0 || h <= 0) return {};
    TexelCanvas canvas(w, h, background);
    const Vec2 k(float(w) / std::max(1.0f, list.canvasSize.x), float(h) / std::max(1.0f, list.canvasSize.y));
    for (const UIDrawCmd& cmd : list.commands) {
        const Sprite* sprite = cmd.texture == UIDrawCmd::Texture::Sprite ? cmd.sprite.get() : nullptr;
        const bool glyphs = cmd.texture == UIDrawCmd::Texture::GlyphAtlas && list.atlasPixels;
        // A command's range is cut to the indices there are, and a last group of fewer than three
        // is dropped.
        const size_t end = std::min<size_t>(size_t(cmd.firstIndex) + cmd.indexCount, list.indices.size());
        for (size_t i = cmd.firstIndex; i + 3 <= end; i += 3) {
            if (std::max({list.indices[i], list.indices[i + 1], list.indices[i + 2]}) >= list.vertices.size()) continue;
            const UIVertex& a = list.vertices[list.indices[i]];
            const UIVertex& b = list.vertices[list.indices[i + 1]];
            const UIVertex& c = list.vertices[list.indices[i + 2]];
            canvas.triangle(a.pos * k, b.pos * k, c.pos * k, [&](float u, float v, float t) {
                const Vec2 uv = a.uv * u + b.uv * v + c.uv * t;
                Texel col{a.color.r * u + b.color.r * v + c.color.r * t, a.color.g * u + b.color.g * v + c.color.g * t,
                          a.color.b * u + b.color.b * v + c.color.b * t, a.color.a * u + b.color.a * v + c.color.a * t};
                // A sprite tints all four channels, glyph coverage only thins the alpha. A sprite
                // without pixels draws as plain vertex colour.
                if (sprite && !sprite->rgba.empty()) {
                    const Texel s = sampleRgba(*sprite, uv);
                    col = {col.r * s.r, col.g * s.g, col.b * s.b, col.a * s.a};
                } else if (glyphs) {
                    col.a *= sampleCoverage(list, uv);
                }
                return col;
            });
        }
    }
    for (const auto& o : list.overlays) {
        const Vec2 p0{0, 0}, p1{float(w), 0}, p2{float(w), float(h)}, p3{0, float(h)};
        const Sprite* s = o.sprite && o.sprite->width > 0 && !o.sprite->rgba.empty() ? o.sprite.get() : nullptr;
        auto shade = [&](Vec2 uv) {
            Texel col{o.color.r, o.color.g, o.color.b, o.color.a};
            if (s) {
                const Texel t = sampleRgba(*s, uv);
                col = {col.r * t.r, col.g * t.g, col.b * t.b, col.a * t.a};
            }
            return col;
        };
        // Overlays cover the whole output, so their corners are in output pixels and skip the
        // scale k. The two halves share a diagonal that is blended once, so a half-transparent
        // overlay shows no seam.
        canvas.triangle(p0, p1, p2, [&](float u, float v, float t) {
            return shade(Vec2(0, 0) * u + Vec2(1, 0) * v + Vec2(1, 1) * t);
        });
        canvas.triangle(p0, p2, p3, [&](float u, float v, float t) {
            return shade(Vec2(0, 0) * u + Vec2(1, 1) * v + Vec2(0, 1) * t);
        });
    }
    return canvas.bytes();
}

} // namespace dw
