#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dw {

namespace {
UIDrawCmd::Texture textureOf(const SpritePtr& s) {
    return s && s->width > 0 && s->height > 0 ? UIDrawCmd::Texture::Sprite : UIDrawCmd::Texture::None;
}
} // namespace

void Image::draw(UIDrawContext& ctx) {
    const Color c = ctx.shade(color);
    if (c.a <= 0) return;
    const Rect& r = ctx.rect;
    float amount = std::clamp(std::isfinite(fillAmount) ? fillAmount : 0.0f, 0.0f, 1.0f);
    if (fillMethod == FillMethod::None) amount = 1;
    if (amount <= 0 || r.w <= 0 || r.h <= 0) return;
    if (fillMethod == FillMethod::Radial360 && amount < 1) {
        drawRadial(ctx, c, amount);
        return;
    }
    // Linear fills: the kept part of the rect, and the same part of the sprite.
    Vec2 lo(0, 0), hi(1, 1);
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == FillOrigin::Right)
            lo.x = 1 - amount;
        else
            hi.x = amount;
    } else if (fillMethod == FillMethod::Vertical) {
        if (fillOrigin == FillOrigin::Top)
            hi.y = amount;
        else
            lo.y = 1 - amount;
    }
    const Vec2 uv[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = ctx.toCanvasPoint(r.min() + uv[i] * r.size());
    ctx.out.quad(corners, uv, c, textureOf(sprite), sprite);
}

// The part of the rect swept by a ray from its centre turning `amount` of a
// full turn from the origin edge: a fan of triangles through the centre whose
// outer points walk the rect's border, corners included.
void Image::drawRadial(UIDrawContext& ctx, const Color& c, float amount) {
    const Rect& r = ctx.rect;
    const Vec2 half = r.size() * 0.5f;
    FillOrigin origin = fillOrigin == FillOrigin::Default ? FillOrigin::Bottom : fillOrigin;
    // Screen angles, y down: 0 points right, a quarter turn points down.
    float start = 0.5f * math::pi; // bottom
    if (origin == FillOrigin::Left)
        start = math::pi;
    else if (origin == FillOrigin::Top)
        start = -0.5f * math::pi;
    else if (origin == FillOrigin::Right)
        start = 0;
    // On a y-down screen a rising angle turns clockwise.
    const float dir = fillClockwise ? 1.0f : -1.0f;
    const float sweep = amount * 2 * math::pi;

    auto border = [&](float a) {
        const Vec2 d(std::cos(a), std::sin(a));
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return d * std::min(tx, ty); // from the centre
    };
    std::vector<float> steps{0};
    for (Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        float a = std::atan2(corner.y * half.y, corner.x * half.x);
        float t = std::fmod(dir * (a - start) + 4 * math::pi, 2 * math::pi);
        if (t > 0 && t < sweep) steps.push_back(t);
    }
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);

    const Vec2 centre = r.center();
    auto vertex = [&](Vec2 local) {
        const Vec2 uv = (local - r.min()) / r.size();
        return UIVertex{ctx.toCanvasPoint(local), uv, c};
    };
    std::vector<UIVertex> verts{vertex(centre)};
    std::vector<std::uint32_t> idx;
    for (float t : steps) verts.push_back(vertex(centre + border(start + dir * t)));
    for (std::uint32_t i = 1; i + 1 < verts.size(); ++i) idx.insert(idx.end(), {0, i, i + 1});
    ctx.out.triangles(verts, idx, textureOf(sprite), sprite);
}

} // namespace dw
