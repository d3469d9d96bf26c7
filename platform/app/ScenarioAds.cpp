// The scenario commands of the ad network stand-in: its test settings, the
// player's hand on a shown ad, and what it has on the screen. Each is a row of
// ScenarioCommands.cpp.
#include "platform/app/ScenarioRun.h"
#include "platform/services/AdNetwork.h"

#include <cmath>

namespace dw::scenario {

namespace {

using AdNetwork::Format;

// Turns a script word into a Format, or fails the step with the list of accepted names. On failure
// out keeps what it had, and the callers pass an uninitialised Format, so they must return before
// reading it.
bool formatOf(ScenarioRun& r, const ScenarioToken& t, Format& out) {
    if (auto f = AdNetwork::formatNamed(t.text)) {
        out = *f;
        return true;
    }
    return r.fail("no ad format " + t.text +
                  " (interstitial, rewarded, rewarded-interstitial, banner, mrec or app-open)");
}

// Takes just the exact words true and false; "on", "1" or "True" fails the step instead of
// silently counting as false.
bool wantBool(ScenarioRun& r, const ScenarioToken& t, bool& out) {
    if (t.text != "true" && t.text != "false") return r.fail("expected true or false, not " + t.text);
    out = t.text == "true";
    return true;
}

std::string yesNo(bool b) { return b ? "true" : "false"; }

} // namespace

// The words on and off stand for 1 and 0, and "0.25" is stored as 0.25. "1.5" is refused before
// the write, so a rejected command leaves the earlier share in force.
bool adFill(ScenarioRun& r, ScenarioArgs a) {
    double rate = 0;
    if (a[0].text == "on")
        rate = 1;
    else if (a[0].text == "off")
        rate = 0;
    else if (!parseDouble(a[0].text, rate) || rate < 0 || rate > 1)
        return r.fail("ad-fill needs on, off or a share from 0 to 1");
    AdNetwork::testSettings().fillRate = rate;
    return true;
}

bool adLatency(ScenarioRun& r, ScenarioArgs a) {
    double s = 0;
    if (!parseDouble(a[0].text, s) || s < 0 || s > 3600) return r.fail("ad-latency needs seconds from 0 to 3600");
    AdNetwork::testSettings().latency = s;
    return true;
}

// The words are read by position, so a FORMAT can be given only after a CODE, as in `ad-fail load
// 2 NoFill rewarded`. Every word is checked before the network is told anything, so a bad one arms
// no failures.
bool adFail(ScenarioRun& r, ScenarioArgs a) {
    long n = 0;
    // The ceiling of a million keeps N within int for the casts below; 0 is accepted.
    if ((a[0].text != "load" && a[0].text != "display") || !parseLong(a[1].text, n) || n < 0 || n > 1000000)
        return r.fail("expected the form: ad-fail load|display N [CODE] [FORMAT]");
    if (a[0].text == "display") {
        AdNetwork::forceDisplayFailures(int(n));
        return true;
    }
    auto code = AdNetwork::ErrorCode::AdLoadFailed;
    if (a.size() > 2) {
        auto c = AdNetwork::errorNamed(a[2].text);
        if (!c) return r.fail("no error code " + a[2].text + " (NoFill, AdLoadFailed, NetworkTimeout, ...)");
        code = *c;
    }
    // Stays empty when the script names no format, which asks for failures on loads of all
    // formats.
    std::optional<Format> only;
    if (a.size() > 3) {
        Format f;
        if (!formatOf(r, a[3], f)) return false;
        only = f;
    }
    AdNetwork::forceLoadFailures(int(n), code, only);
    return true;
}

// Asking covering() first lets the script tell a missing ad from a close button that is not up
// yet. The frame runs only after a successful press, so the next command sees the state one frame
// later.
bool adClose(ScenarioRun& r, ScenarioArgs) {
    if (!AdNetwork::covering()) return r.fail("no full-screen ad is showing");
    if (!AdNetwork::pressClose()) return r.fail("the ad's close button is not up yet");
    r.runFrames(1);
    return true;
}

bool adWatch(ScenarioRun& r, ScenarioArgs) {
    if (!AdNetwork::watchToEnd()) return r.fail("no rewarded video is showing");
    r.runFrames(1);
    return true;
}

bool adClick(ScenarioRun& r, ScenarioArgs) {
    if (!AdNetwork::pressAd()) return r.fail("no full-screen ad is showing");
    r.runFrames(1);
    return true;
}

// A missing ad is given the name "none", so one text comparison covers both an expected ad and an
// expected empty screen.
bool expectAdShowing(ScenarioRun& r, ScenarioArgs a) {
    const auto& fs = AdNetwork::screen().fullScreen;
    const std::string found = fs ? std::string(AdNetwork::formatName(fs->format)) : "none";
    // Checking the word as a format first makes a misspelt name fail as unknown, not as a mismatch
    // with what is on the screen. The parsed value itself is not used.
    if (a[0].text != "none") {
        Format f;
        if (!formatOf(r, a[0], f)) return false;
    }
    if (found != a[0].text) return r.fail("expected the full-screen ad " + a[0].text + ", found " + found);
    return true;
}

bool expectAdView(ScenarioRun& r, ScenarioArgs a) {
    bool want = false;
    if ((a[0].text != "banner" && a[0].text != "mrec") || !wantBool(r, a[1], want))
        return r.fail("expected the form: expect ad-view banner|mrec true|false");
    const auto& s = AdNetwork::screen();
    const auto& v = a[0].text == "banner" ? s.banner : s.mrec;
    // A view that does not exist counts as not shown, the same as one that exists but is hidden.
    const bool found = v && v->shown;
    if (found != want) return r.fail("expected the " + a[0].text + " shown " + a[1].text + ", found " + yesNo(found));
    return true;
}

bool expectAdReady(ScenarioRun& r, ScenarioArgs a) {
    Format f;
    bool want = false;
    if (!formatOf(r, a[0], f) || !wantBool(r, a[1], want)) return false;
    // Any unit: the script knows formats, not the build's unit ids.
    bool found = false;
    // One ready unit with a non-empty id is enough; an empty id does not count.
    for (const auto& unit : AdNetwork::readyUnits(f)) found = found || !unit.empty();
    if (found != want) return r.fail("expected a " + a[0].text + " ad ready " + a[1].text + ", found " + yesNo(found));
    return true;
}

bool expectAdRequests(ScenarioRun& r, ScenarioArgs a) {
    Format f;
    long want = 0;
    if ((a[0].text != "load" && a[0].text != "show") || !parseLong(a[2].text, want))
        return r.fail("expected the form: expect ad-requests load|show FORMAT N");
    if (!formatOf(r, a[1], f)) return false;
    const int found = a[0].text == "load" ? AdNetwork::loadRequests(f) : AdNetwork::showRequests(f);
    if (found != want)
        return r.fail("expected " + a[2].text + " " + a[0].text + " requests of " + a[1].text + ", found " +
                      std::to_string(found));
    return true;
}

bool expectAdCountdown(ScenarioRun& r, ScenarioArgs a) {
    long want = 0;
    if (!parseLong(a[0].text, want)) return r.fail("expected the form: expect ad-countdown SECONDS");
    const auto& fs = AdNetwork::screen().fullScreen;
    if (!fs) return r.fail("no full-screen ad is showing");
    // Rounds up, so 3.2 s left reads as 4. Taking off a millionth first keeps rounding noise from
    // adding a second: 4.0000001 gives 4, not 5, and 0 stays 0.
    const long found = long(std::ceil(fs->secondsLeft - 1e-6));
    if (found != want) return r.fail("expected " + a[0].text + " s left, found " + std::to_string(found));
    return true;
}

bool expectAdClose(ScenarioRun& r, ScenarioArgs a) {
    bool want = false;
    if (!wantBool(r, a[0], want)) return false;
    const auto& fs = AdNetwork::screen().fullScreen;
    // With no full-screen ad the button counts as not up, so `expect ad-close false` also passes
    // on an empty screen.
    const bool found = fs && fs->closeButton;
    if (found != want) return r.fail("expected the close button up " + a[0].text + ", found " + yesNo(found));
    return true;
}

bool expectClock(ScenarioRun& r, ScenarioArgs a) {
    if (a[0].text != "held" && a[0].text != "running") return r.fail("expected the form: expect clock held|running");
    const bool held = r.world.clockHeld();
    if (held != (a[0].text == "held"))
        return r.fail("expected the clock " + a[0].text + ", found it " + (held ? "held" : "running"));
    return true;
}

} // namespace dw::scenario
