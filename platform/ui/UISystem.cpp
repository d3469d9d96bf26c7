/*
 * Keeps the state behind a world's UI and turns it into the frame's draw list. The screen size and
 * match rule give one scale, from which the canvas size follows. buildDrawList walks the canvases
 * through UITree, lets each graphic draw itself, then adds the overlays gathered since beginFrame.
 */
#include "platform/ui/UISystem.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UITree.h"
#include "platform/ui/text/TextEngine.h"

#include <algorithm>
#include <cmath>

namespace dw {

UISystem& UISystem::of(World& world) {
    if (UISystem* s = world.system<UISystem>()) return *s;
    return world.addSystem<UISystem>();
}

void UISystem::beginFrame() { overlays_.clear(); }

void UISystem::sceneUnloading() {
    // held_ is cleared directly, not through release(). With the presses dropped as well, a later
    // pointerUp from these fingers finds no entry and returns false.
    for (auto& [id, p] : presses_)
        if (Button* b = p.button.get()) b->held_ = false;
    presses_.clear();
}

void UISystem::setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("ui: ignoring a screen size of " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    screen_ = Vec2(float(width), float(height));
    rescale();
}

void UISystem::setScreenMatch(ScreenMatch m) {
    match_ = m;
    rescale();
}

void UISystem::rescale() {
    const Vec2 ratio = screen_ / referenceSize;
    if (match_ == ScreenMatch::Expand) {
        // The smaller ratio keeps the canvas at least as large as the reference size both ways.
        scale_ = std::min(ratio.x, ratio.y);
        return;
    }
    const float lw = std::log2(ratio.x);
    const float lh = std::log2(ratio.y);
    // Averaging the logarithms gives the geometric mean at 0.5. A 2560x720 screen has ratios 2 and
    // 1, so the logs 1 and 0 average to 0.5 and the scale is about 1.414.
    scale_ = std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

void UISystem::addCanvas(Canvas& c) {
    for (auto& r : canvases_)
        if (r.get() == &c) return;
    canvases_.emplace_back(&c);
}

void UISystem::removeCanvas(Canvas& c) {
    // Refs whose canvas is already gone are swept out on the same pass.
    std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || r.get() == &c; });
}

std::vector<Canvas*> UISystem::canvasesInOrder() const {
    std::vector<Canvas*> out;
    for (auto& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && c->isRoot()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        // The id breaks ties, so equal sort orders don't depend on which canvas was enabled first.
        return a->gameObject().id() < b->gameObject().id();
    });
    return out;
}

void UISystem::drawOverlay(SpritePtr sprite, Color color, int depth) {
    overlays_.push_back({{std::move(sprite), color}, depth});
}

float UISystem::overlayAlpha() const {
    float through = 1;
    // What each overlay lets through multiplies: two at alpha 0.5 pass 0.25, so together they
    // cover 0.75.
    for (const auto& o : overlays_) through *= 1 - math::clamp01(o.overlay.color.a);
    return 1 - through;
}

bool UISystem::buildOnce() {
    auto& text = TextEngine::instance();
    // Compared again at the end: a changed count means the atlas started over during this build,
    // and the result is false.
    const std::uint64_t resets = text.atlas().resets();
    list_.clear();
    list_.canvasSize = canvasSize();
    DrawListBuilder out(list_);
    UITree::visit(*this, [&](const UIVisit& v) {
        Color tint(1, 1, 1, v.group.alpha);
        // Only the graphic the button names takes its tint; others on the object get just the
        // group's alpha.
        if (Button* b = v.graphic.gameObject().getComponent<Button>(); b && b->graphic() == &v.graphic) {
            const Color t = b->tint();
            tint = {t.r, t.g, t.b, t.a * v.group.alpha};
        }
        UIDrawContext ctx{out, v.toCanvas, v.rect, tint, scale_};
        v.graphic.draw(ctx);
    });
    // The atlas is read after the walk because drawing text can change it.
    out.finish(GlyphAtlas::width, text.atlas().height());
    list_.atlasWidth = GlyphAtlas::width;
    list_.atlasHeight = text.atlas().height();
    list_.atlasPixels = text.atlas().pixels();
    list_.atlasVersion = text.atlas().version();
    // Sorting a copy leaves overlays_ in call order for a second build. Higher depths go first,
    // and equal depths keep their call order.
    auto sorted = overlays_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const OverlayEntry& a, const OverlayEntry& b) { return a.depth > b.depth; });
    for (auto& o : sorted) list_.overlays.push_back(o.overlay);
    return text.atlas().resets() == resets;
}

UIDrawList& UISystem::buildDrawList() {
    // The atlas starting over mid-frame leaves earlier glyphs pointing at
    // nothing: draw the frame again into the fresh atlas.
    if (!buildOnce()) buildOnce();
    return list_;
}

} // namespace dw
