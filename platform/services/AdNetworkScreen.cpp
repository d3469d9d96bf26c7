// What the ad network stand-in has on the screen, where, and the touches it takes.
#include "platform/services/AdNetworkState.h"

#include <algorithm>

namespace dw::AdNetwork {

using namespace detail;

namespace {

float point(Vec2 canvas) { return devicePoint(canvas); }

// In device points; viewBox scales them to the canvas.
Vec2 viewSize(Format f) { return f == Format::MRec ? Vec2(300, 250) : Vec2(320, 50); }

bool rewardedFormat(Format f) { return f == Format::Rewarded || f == Format::RewardedInterstitial; }

} // namespace

// Measured on the short side, so turning the device leaves ad sizes alone. A 1280x720 canvas gives
// 720 / 432, about 1.67 pixels per point.
float devicePoint(Vec2 canvas) { return std::min(canvas.x, canvas.y) / kShortSidePoints; }

// Rebuilds the snapshot held in the shared state and returns a reference to it, so the next call,
// pressClose's included, overwrites what an earlier caller still holds.
const Screen& screen() {
    auto& s = state();
    Screen& out = s.screen;
    out.fullScreen.reset();
    if (s.shown) {
        Screen::FullScreenAd a;
        a.format = s.shown->format;
        a.adUnitId = s.shown->adUnitId;
        a.shownFor = std::max(0.0, now() - s.shown->since);
        a.rewardEarned = s.shown->rewardEarned;
        if (rewardedFormat(a.format)) {
            a.secondsLeft = a.rewardEarned ? 0 : std::max(0.0, s.settings.rewardedLength - a.shownFor);
            a.closeButton = true; // closing before the end forfeits the reward
        } else if (a.format == Format::Interstitial) {
            a.closeButton = a.shownFor >= s.settings.interstitialClose;
        } else {
            a.closeButton = true;
        }
        out.fullScreen = a;
    }
    auto view = [&](Format f) -> std::optional<Screen::View> {
        auto it = s.views.find(f);
        if (it == s.views.end()) return std::nullopt;
        return Screen::View{f, it->second.position, it->second.visible && it->second.loaded, it->second.creative};
    };
    out.banner = view(Format::Banner);
    out.mrec = view(Format::MRec);
    return out;
}

bool covering() { return state().shown.has_value(); }

Box viewBox(Format f, int position, Vec2 canvas) {
    const float pt = point(canvas);
    const Vec2 size = viewSize(f) * pt;
    // Columns are matched by name because the middle row runs Centered, CenterLeft, CenterRight;
    // the rows do follow in threes. BottomCenter on 1280x720 gives column 1 and row 2: a box about
    // 533 by 83 pixels at x 373, y 637.
    const int col = position == TopLeft || position == CenterLeft || position == BottomLeft      ? 0
                    : position == TopRight || position == CenterRight || position == BottomRight ? 2
                                                                                                 : 1;
    const int rowIndex = position <= TopRight ? 0 : position <= CenterRight ? 1 : 2;
    Box b;
    b.w = size.x;
    b.h = size.y;
    b.x = col == 0 ? 0 : col == 2 ? canvas.x - size.x : (canvas.x - size.x) * 0.5f;
    b.y = rowIndex == 0 ? 0 : rowIndex == 2 ? canvas.y - size.y : (canvas.y - size.y) * 0.5f;
    return b;
}

Box closeButtonBox(Vec2 canvas) {
    const float pt = point(canvas);
    // On a 720-pixel short side this is a 60-pixel square, 20 pixels from the top and right edges.
    const float side = 36 * pt, margin = 12 * pt;
    return {canvas.x - side - margin, margin, side, side};
}

bool touch(TouchPhase phase, int pointerId, Vec2 pos, Vec2 canvas) {
    auto& s = state();
    auto held = s.touches.find(pointerId);
    if (s.shown) {
        const bool onClose = closeButtonBox(canvas).contains(pos);
        if (phase == TouchPhase::Down) {
            // Remembers where the finger went down. A close or a click needs both ends to agree,
            // so a drag from the button to the ad, or back, does neither.
            s.touches[pointerId] = onClose;
        } else if (phase == TouchPhase::Up && held != s.touches.end()) {
            const bool downOnClose = held->second;
            // Erased before pressClose, which clears the whole touch table through close and would
            // leave this iterator dangling.
            s.touches.erase(held);
            if (downOnClose && onClose)
                pressClose();
            else if (!downOnClose && !onClose)
                pressAd();
        }
        return true; // nothing reaches the app under a full-screen ad
    }
    // A banner or a medium rectangle takes the touches on it.
    const Screen& sc = screen();
    std::optional<Format> hit;
    // Where the two overlap, the medium rectangle wins, being tested last.
    for (const auto& v : {sc.banner, sc.mrec})
        if (v && v->shown && viewBox(v->format, v->position, canvas).contains(pos)) hit = v->format;
    if (phase == TouchPhase::Down) {
        if (!hit) return false;
        s.touches[pointerId] = false;
        return true;
    }
    // A touch that began off the ads stays with the app, even when it moves onto one.
    if (held == s.touches.end()) return false;
    if (phase == TouchPhase::Up) {
        s.touches.erase(held);
        // Lifting off the ads ends the touch without a click.
        if (hit) click(*hit, s.views[*hit].adUnitId);
    }
    return true;
}

} // namespace dw::AdNetwork
