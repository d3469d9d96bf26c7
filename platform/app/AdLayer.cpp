/*
 * Builds the draw list that shows the ad network's current state: a banner, a medium rectangle and
 * a full-screen ad, made of flat boxes and text alone. Each call starts the list afresh from the
 * screen state it is given, so no picture carries over between calls. The paint functions work out
 * the layout in canvas units, scaling fixed sizes by a device point, and hand it to a painter,
 * which turns it into quads. The caller gets a reference to the layer's own list, which the next
 * call overwrites.
 */
#include "platform/app/AdLayer.h"

#include "platform/ui/DrawListBuilder.h"
#include "platform/ui/text/TextEngine.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace dw {

namespace {

using AdNetwork::Box;
using AdNetwork::Format;

constexpr Color kInk{1, 1, 1, 1};
constexpr Color kBadge{0.98f, 0.77f, 0.18f, 1};
constexpr Color kBadgeInk{0.12f, 0.1f, 0.05f, 1};
constexpr Color kShade{0, 0, 0, 0.35f};

struct AdLook {
    Format format;
    Color background;
    Color accent;
    const char* title;
};
constexpr AdLook kLooks[] = {
    {Format::Interstitial, {0.2f, 0.16f, 0.42f, 1}, {0.45f, 0.38f, 0.85f, 1}, "Interstitial"},
    {Format::Rewarded, {0.07f, 0.3f, 0.24f, 1}, {0.2f, 0.75f, 0.5f, 1}, "Rewarded video"},
    {Format::RewardedInterstitial, {0.07f, 0.3f, 0.34f, 1}, {0.2f, 0.7f, 0.75f, 1}, "Rewarded interstitial"},
    {Format::Banner, {0.13f, 0.2f, 0.36f, 1}, {0.3f, 0.5f, 0.85f, 1}, "Banner 320x50"},
    {Format::MRec, {0.36f, 0.14f, 0.22f, 1}, {0.85f, 0.35f, 0.45f, 1}, "Medium rectangle 300x250"},
    {Format::AppOpen, {0.1f, 0.1f, 0.12f, 1}, {0.9f, 0.45f, 0.2f, 1}, "App open"},
};
// A format without a row gets the first look, so the returned reference is valid for any value.
const AdLook& look(Format f) {
    for (const auto& l : kLooks)
        if (l.format == f) return l;
    return kLooks[0];
}

// Borrows one label for every string. Each text call therefore sets all the fields it relies on,
// or bold from one string would carry over into the next.
class Painter {
public:
    Painter(UIDrawList& list, Label& label, float ppu) : out_(list), label_(label), ppu_(ppu) {}

    void box(const Box& b, const Color& c) {
        const Vec2 corners[4] = {{b.x, b.y}, {b.x + b.w, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}};
        const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        out_.quad(corners, uv, c, UIDrawCmd::Texture::None);
    }
    // The four strips lie inside the box, so a border never widens the ad. They overlap at the
    // corners, where a translucent colour would be laid down twice.
    void frame(const Box& b, float width, const Color& c) {
        box({b.x, b.y, b.w, width}, c);
        box({b.x, b.y + b.h - width, b.w, width}, c);
        box({b.x, b.y, width, b.h}, c);
        box({b.x + b.w - width, b.y, width, b.h}, c);
    }
    void text(const std::string& s, const Box& b, float size, const Color& c, bool bold = false,
              Label::HAlign h = Label::HAlign::Center) {
        label_.text = s;
        label_.fontSize = size;
        label_.bold = bold;
        label_.hAlign = h;
        label_.vAlign = Label::VAlign::Middle;
        label_.wrap = false;
        label_.bestFit = true;
        label_.bestFitMinSize = 6;
        label_.color = c;
        UIDrawContext ctx{out_, glm::mat3(1.0f), Rect{b.x, b.y, b.w, b.h}, Color::white(), ppu_};
        label_.draw(ctx);
    }
    // The yellow "Test Ad" tag in a corner of an ad.
    void badge(const Box& ad, float pt) {
        // At a point of 1 the tag spans 4 to 50 across, which is why the one-line ad text starts
        // at 56.
        Box tag{ad.x + 4 * pt, ad.y + 4 * pt, 46 * pt, 14 * pt};
        box(tag, kBadge);
        text("Test Ad", tag, 10 * pt, kBadgeInk, true);
    }
    // Call once, after the last box or text: the atlas height is read here, and drawing text can
    // change the atlas.
    void finish() { out_.finish(GlyphAtlas::width, TextEngine::instance().atlas().height()); }

private:
    DrawListBuilder out_;
    Label& label_;
    float ppu_;
};

void paintView(Painter& p, const AdNetwork::Screen::View& v, Vec2 canvas, float pt) {
    const AdLook& l = look(v.format);
    const Box b = AdNetwork::viewBox(v.format, v.position, canvas);
    p.box(b, l.background);
    p.frame(b, 2 * pt, l.accent);
    p.badge(b, pt);
    if (v.format == Format::MRec) {
        p.box({b.x + 20 * pt, b.y + 40 * pt, b.w - 40 * pt, 110 * pt}, l.accent);
        p.text("Your ad here", {b.x + 20 * pt, b.y + 40 * pt, b.w - 40 * pt, 110 * pt}, 26 * pt, kInk, true);
        p.text(l.title, {b.x, b.y + 160 * pt, b.w, 30 * pt}, 15 * pt, kInk);
        p.text("Test ad " + std::to_string(v.creative), {b.x, b.y + 195 * pt, b.w, 30 * pt}, 12 * pt, kInk);
    } else {
        // The width gives up 64 points, 56 for the tag and 8 as right margin: in an ad 320 points
        // wide the text runs from 56 to 312.
        p.text(std::string(l.title) + "  ·  test ad " + std::to_string(v.creative),
               {b.x + 56 * pt, b.y, b.w - 64 * pt, b.h}, 14 * pt, kInk);
    }
}

void paintFullScreen(Painter& p, const AdNetwork::Screen::FullScreenAd& a, Vec2 canvas, float pt) {
    const AdLook& l = look(a.format);
    const Box all{0, 0, canvas.x, canvas.y};
    p.box(all, l.background);
    p.box({0, canvas.y * 0.3f, canvas.x, canvas.y * 0.34f}, l.accent);
    p.badge({0, 0, canvas.x, canvas.y}, pt * 1.6f);
    p.text("Test Ad", {0, canvas.y * 0.3f, canvas.x, canvas.y * 0.2f}, 64 * pt, kInk, true);
    p.text(l.title, {0, canvas.y * 0.5f, canvas.x, canvas.y * 0.12f}, 28 * pt, kInk);

    const Box close = AdNetwork::closeButtonBox(canvas);
    const bool rewarded = a.format == Format::Rewarded || a.format == Format::RewardedInterstitial;
    const Box status{canvas.x * 0.1f, canvas.y * 0.72f, canvas.x * 0.8f, 30 * pt};
    if (rewarded) {
        // The full length is time shown plus time left: 12 s shown with 18 s left fills 0.4 of the
        // bar. A zero length counts as done, which avoids dividing by zero.
        const double length = a.shownFor + a.secondsLeft;
        const float done = length > 0 ? float(std::clamp(a.shownFor / length, 0.0, 1.0)) : 1.0f;
        const Box bar{canvas.x * 0.1f, canvas.y * 0.84f, canvas.x * 0.8f, 8 * pt};
        p.box(bar, kShade);
        p.box({bar.x, bar.y, bar.w * (a.rewardEarned ? 1.0f : done), bar.h}, l.accent);
        // The countdown rounds up, so 0.2 s left still reads 1 s.
        if (a.rewardEarned)
            p.text("Reward earned!", status, 20 * pt, kInk, true);
        else
            p.text("Reward in " + std::to_string(int(std::ceil(a.secondsLeft))) + " s  ·  closing now gives no reward",
                   status, 20 * pt, kInk, true);
    } else if (a.format == Format::Interstitial && !a.closeButton) {
        // Held at zero in case the ad has been up longer than the delay. With a delay of 5 s, 3.4
        // s shown leaves 1.6, displayed as 2.
        const double left = std::max(0.0, AdNetwork::testSettings().interstitialClose - a.shownFor);
        p.text("You can close this ad in " + std::to_string(int(std::ceil(left))) + " s", status, 20 * pt, kInk);
    } else if (a.format == Format::AppOpen) {
        p.text("Tap the button to continue to the app", status, 20 * pt, kInk);
    }
    // Separate from the status chain above, so any format can have the button, and painted last to
    // lie on top.
    if (a.closeButton) {
        p.box(close, kShade);
        p.frame(close, 2 * pt, kInk);
        p.text(a.format == Format::AppOpen ? ">" : "X", close, 22 * pt, kInk, true);
    }
}

} // namespace

const UIDrawList& AdLayer::draw(Vec2 canvas, float pixelsPerUnit) {
    return build(AdNetwork::screen(), canvas, pixelsPerUnit);
}

const UIDrawList& AdLayer::build(const AdNetwork::Screen& screen, Vec2 canvas, float pixelsPerUnit) {
    // The atlas starting over mid-build leaves earlier glyphs pointing at nothing: build again.
    if (!buildOnce(screen, canvas, pixelsPerUnit)) buildOnce(screen, canvas, pixelsPerUnit);
    return list_;
}

// Returns false if the atlas started over during the pass. It clears the list first, so a second
// pass leaves no quads from the first.
bool AdLayer::buildOnce(const AdNetwork::Screen& screen, Vec2 canvas, float pixelsPerUnit) {
    auto& atlas = TextEngine::instance().atlas();
    const std::uint64_t resets = atlas.resets();
    list_.clear();
    list_.canvasSize = canvas;
    const bool any =
        screen.fullScreen || (screen.banner && screen.banner->shown) || (screen.mrec && screen.mrec->shown);
    // With nothing to show no glyph is used, so the empty list is already good.
    if (!any) return true;
    const float pt = AdNetwork::devicePoint(canvas);
    Painter p(list_, text_, pixelsPerUnit);
    // Later quads cover earlier ones: the full-screen ad comes last and its opaque background
    // hides both views.
    if (screen.banner && screen.banner->shown) paintView(p, *screen.banner, canvas, pt);
    if (screen.mrec && screen.mrec->shown) paintView(p, *screen.mrec, canvas, pt);
    if (screen.fullScreen) paintFullScreen(p, *screen.fullScreen, canvas, pt);
    p.finish();
    // Copied only after all text is drawn, so that size, pixels and version describe the atlas the
    // glyph quads point into.
    list_.atlasWidth = GlyphAtlas::width;
    list_.atlasHeight = atlas.height();
    list_.atlasPixels = atlas.pixels();
    list_.atlasVersion = atlas.version();
    return atlas.resets() == resets;
}

} // namespace dw
