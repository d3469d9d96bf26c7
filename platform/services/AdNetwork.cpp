// The ad network stand-in: start-up, loads, shows and the frame that delivers
// their events. What is on the screen and the touches: AdNetworkScreen.cpp.
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/services/AdNetworkState.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace dw::AdNetwork {

using namespace detail;

namespace {

// One format's fixed facts. formatName, isFullScreen and info all read them through row, so a new
// format needs a line in the table below.
struct FormatRow {
    Format format;
    std::string_view name;
    bool fullScreen;
    double revenue; // what one test impression pays
};
constexpr FormatRow kFormatRows[] = {
    {Format::Interstitial, "interstitial", true, 0.01},
    {Format::Rewarded, "rewarded", true, 0.02},
    {Format::RewardedInterstitial, "rewarded-interstitial", true, 0.015},
    {Format::Banner, "banner", false, 0.001},
    {Format::MRec, "mrec", false, 0.002},
    {Format::AppOpen, "app-open", true, 0.01},
};
const FormatRow& row(Format f) {
    for (const auto& r : kFormatRows)
        if (r.format == f) return r;
    return kFormatRows[0];
}

struct ErrorRow {
    ErrorCode code;
    std::string_view name;
    std::string_view message;
};
constexpr ErrorRow kErrors[] = {
    {ErrorCode::Unspecified, "Unspecified", "something went wrong"},
    {ErrorCode::NoFill, "NoFill", "no ad to serve"},
    {ErrorCode::AdLoadFailed, "AdLoadFailed", "the ad could not be loaded"},
    {ErrorCode::AdDisplayFailed, "AdDisplayFailed", "the ad could not be displayed"},
    {ErrorCode::NetworkTimeout, "NetworkTimeout", "the ad server did not answer in time"},
    {ErrorCode::NoNetwork, "NoNetwork", "the device is not connected"},
    {ErrorCode::FullscreenAdAlreadyShowing, "FullscreenAdAlreadyShowing", "another full-screen ad is showing"},
    {ErrorCode::FullscreenAdNotReady, "FullscreenAdNotReady", "no ad is loaded for this ad unit"},
    {ErrorCode::InvalidAdUnitId, "InvalidAdUnitId", "the ad unit id is not of the expected form"},
    {ErrorCode::NotInitialized, "NotInitialized", "the SDK is not initialized"},
};

// The message is copied out of the table. A code with no row keeps its own value and borrows the
// Unspecified message, which has to stay the first row for this.
ErrorInfo error(ErrorCode c) {
    for (const auto& e : kErrors)
        if (e.code == c) return {c, std::string(e.message)};
    return {c, std::string(kErrors[0].message)};
}

// The share of loads that fill, spread evenly: with a rate of 0.5 every other load fills.
bool fills(State& s) {
    double rate = std::clamp(s.settings.fillRate, 0.0, 1.0);
    // Counted over all formats together. A load fills when the ads served, with this one, stay
    // within the whole part of asked times rate. At 0.3, loads 1 to 3 give 0.3, 0.6 and 0.9 and
    // fail, load 4 gives 1.2 and fills, and the next fills are loads 7 and 10.
    ++s.fillAsked;
    // The small addend keeps a product that rounds to just under a whole number from losing the
    // fill it has earned.
    if (double(s.fillServed + 1) <= std::floor(double(s.fillAsked) * rate + 1e-9)) {
        ++s.fillServed;
        return true;
    }
    return false;
}

// Each failure it hands out uses up one of the forced count. A load of another format than the one
// named leaves the count alone.
std::optional<ErrorCode> forcedFailure(State& s, Format f) {
    auto& fl = s.forcedLoads;
    if (fl.count <= 0 || (fl.format && *fl.format != f)) return std::nullopt;
    --fl.count;
    return fl.code;
}

// Why a load that ends now fails, if it does.
std::optional<ErrorCode> loadOutcome(State& s, Format f, const std::string& unit) {
    // The order decides what a failing load uses up: a malformed unit id or a lost network takes
    // nothing from the forced failures, and a forced failure does not count among the loads asked
    // to fill.
    if (!unitIdHasForm(unit)) return ErrorCode::InvalidAdUnitId;
    if (!Device::networkReachable()) return ErrorCode::NoNetwork;
    if (auto code = forcedFailure(s, f)) return code;
    if (!fills(s)) return ErrorCode::NoFill;
    return std::nullopt;
}

// Reachability is read here when a load starts and again in loadOutcome when it ends, so a load
// begun offline can still succeed if the network returns before it is due.
double loadTime() {
    const auto& t = state().settings;
    return Device::networkReachable() ? std::max(0.0, t.latency) : std::max(0.0, t.noNetworkLatency);
}

void failLoad(Format f, const std::string& unit, ErrorCode code) {
    emit(0, [f, unit, code] { fire(f, &Handlers::loadFailed, unit, error(code)); });
}

void failDisplay(Format f, const std::string& unit, ErrorCode code) {
    emit(0, [f, unit, code] { fire(f, &Handlers::displayFailed, unit, error(code), info(f, unit)); });
}

void finishUnitLoad(Format f, const std::string& id, Unit& u) {
    u.loading = false;
    if (auto code = loadOutcome(state(), f, id)) return failLoad(f, id, *code);
    u.ready = true;
    emit(0, [f, id] { fire(f, &Handlers::loaded, id, info(f, id)); });
}

void startViewLoad(ViewState& v) {
    v.loading = true;
    v.loadDue = now() + loadTime();
}

void finishViewLoad(Format f, ViewState& v) {
    auto& s = state();
    v.loading = false;
    // Set before the outcome is known, so a failed load is tried again after the same interval as
    // a refresh. The floor of one second keeps a zero or negative setting from reloading on every
    // frame.
    v.nextLoad = now() + std::max(1.0, s.settings.refreshInterval);
    const std::string id = v.adUnitId;
    if (auto code = loadOutcome(s, f, id)) return failLoad(f, id, *code); // keeps the ad it holds, if any
    v.loaded = true;
    ++v.creative;
    emit(0, [f, id] { fire(f, &Handlers::loaded, id, info(f, id)); });
    // An ad arriving in a visible view is an impression at once. In a hidden view it pays when
    // showView reveals it.
    if (v.visible) emit(0, [f, id] { fire(f, &Handlers::revenuePaid, id, info(f, id)); });
}

void runClock(State& s) {
    double t = now();
    if (s.initStarted && !s.initialized && t >= s.initDue) {
        // Set before the handlers run, so that they can load ads straight away.
        s.initialized = true;
        // A copy, because a handler may register another one and so change the list while it is
        // walked.
        auto handlers = s.initHandlers;
        for (auto& h : handlers)
            if (h) h();
    }
    for (auto& [key, u] : s.units)
        if (u.loading && t >= u.loadDue) finishUnitLoad(key.first, key.second, u);
    for (auto& [f, v] : s.views) {
        if (!s.initialized) break;
        if (v.loading && t >= v.loadDue)
            finishViewLoad(f, v);
        else if (!v.loading && t >= v.nextLoad)
            startViewLoad(v);
    }
    // The rewardEarned test limits this to one reward per showing. With the default length, an ad
    // shown at 100 earns its reward on the first frame at or after 115.
    if (s.shown && (s.shown->format == Format::Rewarded || s.shown->format == Format::RewardedInterstitial) &&
        !s.shown->rewardEarned && t - s.shown->since >= s.settings.rewardedLength)
        watchToEnd();
}

} // namespace

namespace detail {

State& state() {
    static State s;
    return s;
}

double now() {
    World* w = World::currentOrNull();
    return w ? w->realtime() : 0.0;
}

// The sequence number keeps events with the same due time in the order they were queued, which is
// what puts loaded ahead of revenuePaid and a reward ahead of hidden.
void emit(double delay, std::function<void()> fire) {
    auto& s = state();
    s.events.push_back({now() + delay, ++s.eventSeq, std::move(fire)});
}

AdInfo info(Format f, const std::string& unit) {
    AdInfo i;
    i.adUnitId = unit;
    i.format = f;
    i.revenue = row(f).revenue;
    return i;
}

void close() {
    auto& s = state();
    if (!s.shown) return;
    Shown was = *s.shown;
    s.shown.reset();
    // A finger still down from the ad must not count as held for a banner beneath it.
    s.touches.clear();
    if (s.cover) s.cover(false);
    emit(0, [was] { fire(was.format, &Handlers::hidden, was.adUnitId, info(was.format, was.adUnitId)); });
}

void click(Format f, const std::string& unit) {
    log("ads SDK: a test " + std::string(formatName(f)) + " ad was clicked (test ads open no page)");
    emit(0, [f, unit] { fire(f, &Handlers::clicked, unit, info(f, unit)); });
}

} // namespace detail

std::string_view formatName(Format f) { return row(f).name; }
std::optional<Format> formatNamed(std::string_view name) {
    for (const auto& r : kFormatRows)
        if (r.name == name) return r.format;
    return std::nullopt;
}
bool isFullScreen(Format f) { return row(f).fullScreen; }

std::string_view errorName(ErrorCode c) {
    for (const auto& e : kErrors)
        if (e.code == c) return e.name;
    return "Unspecified";
}
std::optional<ErrorCode> errorNamed(std::string_view name) {
    for (const auto& e : kErrors)
        if (e.name == name) return e.code;
    return std::nullopt;
}

void setSdkKey(std::string key) { state().key = std::move(key); }

// The characters are taken as unsigned because std::isalnum is undefined for negative values,
// which a plain char can hold.
bool keyHasForm(std::string_view key) {
    return key.size() == 86 &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

bool unitIdHasForm(std::string_view id) {
    return id.size() == 16 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void initialize() {
    auto& s = state();
    // Only an accepted key sets initStarted, so after a refusal the app can set another key and
    // call again. Once started, further calls do nothing.
    if (s.initStarted) return;
    if (s.key.empty()) {
        log("ads SDK: no SDK key is set, so the SDK does not start and no ad will show");
        return;
    }
    if (!keyHasForm(s.key)) {
        // Never the key itself: it is the app's secret.
        log("ads SDK: the SDK key is not of the expected form (86 letters, digits, \"_\" or \"-\"), so the SDK "
            "does not start and no ad will show");
        return;
    }
    s.initStarted = true;
    s.initDue = now() + std::max(0.0, s.settings.initDelay);
}

bool isInitialized() { return state().initialized; }
// The list runs once, when start-up completes, so a handler has to be registered before then to be
// called.
void addInitializedHandler(std::function<void()> handler) { state().initHandlers.push_back(std::move(handler)); }
void addHandlers(Format f, Handlers h) { state().handlers[f].push_back(std::move(h)); }

void loadAd(Format f, const std::string& adUnitId) {
    auto& s = state();
    ++s.loads[f];
    if (!isFullScreen(f)) return; // banners and MRecs load by themselves
    if (!s.initialized) return failLoad(f, adUnitId, ErrorCode::NotInitialized);
    Unit& u = s.units[{f, adUnitId}];
    if (u.loading) return;
    if (u.ready) {
        // Already holding one: say so again rather than fetch a second.
        emit(0, [f, adUnitId] { fire(f, &Handlers::loaded, adUnitId, info(f, adUnitId)); });
        return;
    }
    u.loading = true;
    u.loadDue = now() + loadTime();
}

bool isReady(Format f, const std::string& adUnitId) {
    auto& s = state();
    if (!s.initialized) return false;
    auto it = s.units.find({f, adUnitId});
    return it != s.units.end() && it->second.ready;
}

void showAd(Format f, const std::string& adUnitId, const std::string&, const std::string&) {
    auto& s = state();
    ++s.shows[f];
    if (!isFullScreen(f)) return;
    if (!s.initialized) return failDisplay(f, adUnitId, ErrorCode::NotInitialized);
    // Refused before the unit is looked at, so an ad ready in it stays ready for a later show.
    if (s.shown) return failDisplay(f, adUnitId, ErrorCode::FullscreenAdAlreadyShowing);
    auto it = s.units.find({f, adUnitId});
    if (it == s.units.end() || !it->second.ready) return failDisplay(f, adUnitId, ErrorCode::FullscreenAdNotReady);
    it->second.ready = false; // an ad is shown once, or lost with its display
    if (s.forcedDisplays > 0) {
        --s.forcedDisplays;
        return failDisplay(f, adUnitId, ErrorCode::AdDisplayFailed);
    }
    s.shown = Shown{f, adUnitId, now()};
    // Touches that began before the ad are forgotten: lifting such a finger neither clicks nor
    // closes it.
    s.touches.clear();
    if (s.cover) s.cover(true);
    emit(0, [f, adUnitId] {
        fire(f, &Handlers::displayed, adUnitId, info(f, adUnitId));
        fire(f, &Handlers::revenuePaid, adUnitId, info(f, adUnitId));
    });
}

void createView(Format f, const std::string& adUnitId, int position) {
    auto& s = state();
    if (isFullScreen(f)) return;
    ViewState v;
    v.adUnitId = adUnitId;
    v.position = std::clamp(position, int(TopLeft), int(BottomRight));
    if (s.initialized)
        startViewLoad(v);
    else
        v.nextLoad = 0; // starts once initialized
    // Each format has one view. Creating it again replaces the old one, along with its ad and
    // refresh time.
    s.views[f] = v;
}

void showView(Format f, const std::string& adUnitId) {
    auto& s = state();
    auto it = s.views.find(f);
    if (it == s.views.end() || it->second.adUnitId != adUnitId) return;
    ViewState& v = it->second;
    if (!v.visible && v.loaded)
        emit(0, [f, adUnitId] { fire(f, &Handlers::revenuePaid, adUnitId, info(f, adUnitId)); });
    v.visible = true;
}

// Hiding only clears the flag: runClock goes on refreshing the view, and loaded events keep
// coming.
void hideView(Format f, const std::string& adUnitId) {
    auto& s = state();
    auto it = s.views.find(f);
    if (it != s.views.end() && it->second.adUnitId == adUnitId) it->second.visible = false;
}

void setCoverHandler(std::function<void(bool)> handler) { state().cover = std::move(handler); }

void AdNetworkSystem::beginFrame() {
    auto& s = state();
    // The queue below runs even before start-up, so that NotInitialized failures reach their
    // handlers.
    if (s.initialized || s.initStarted) runClock(s);
    // Handlers may load or show again: what they start waits for a later frame.
    double t = now();
    // Due events are moved out before any fires, because a handler may queue more and change
    // s.events during the loop.
    std::vector<PendingEvent> due;
    std::erase_if(s.events, [&](PendingEvent& e) {
        if (e.due > t) return false;
        due.push_back(std::move(e));
        return true;
    });
    std::sort(due.begin(), due.end(), [](const PendingEvent& a, const PendingEvent& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& e : due) e.fire();
}

void install(World& world) {
    if (!world.system<AdNetworkSystem>()) world.addSystem<AdNetworkSystem>();
}

TestSettings& testSettings() { return state().settings; }

void forceLoadFailures(int count, ErrorCode code, std::optional<Format> f) {
    // Replaces what was left of an earlier request rather than adding to it; a negative count
    // clears it.
    state().forcedLoads = {std::max(0, count), code, f};
}
void forceDisplayFailures(int count) { state().forcedDisplays = std::max(0, count); }

bool pressClose() {
    auto& s = state();
    if (!s.shown || !screen().fullScreen->closeButton) return false;
    close();
    return true;
}

bool pressAd() {
    auto& s = state();
    if (!s.shown) return false;
    click(s.shown->format, s.shown->adUnitId);
    return true;
}

bool watchToEnd() {
    auto& s = state();
    if (!s.shown || (s.shown->format != Format::Rewarded && s.shown->format != Format::RewardedInterstitial))
        return false;
    if (s.shown->rewardEarned) return true;
    s.shown->rewardEarned = true;
    // Moves the start back so the time shown agrees with a finished video: an ad shown at 100 and
    // ended at 104 gets a start of 89 with the default 15 seconds. At a natural end, the earlier
    // real start is kept.
    s.shown->since = std::min(s.shown->since, now() - s.settings.rewardedLength);
    Shown sh = *s.shown;
    emit(0, [sh] { fire(sh.format, &Handlers::rewardReceived, sh.adUnitId, Reward{}, info(sh.format, sh.adUnitId)); });
    return true;
}

std::vector<std::string> readyUnits(Format f) {
    std::vector<std::string> out;
    for (const auto& [key, u] : state().units)
        if (key.first == f && u.ready && state().initialized) out.push_back(key.second);
    return out;
}

int loadRequests(Format f) { return state().loads[f]; }
int showRequests(Format f) { return state().shows[f]; }

void resetForTests() {
    auto& s = state();
    // The handler and the covering flag are taken out before the state is overwritten. The handler
    // is told last, when covering already answers false.
    auto cover = std::move(s.cover);
    bool wasCovering = s.shown.has_value();
    s = State{};
    s.cover = std::move(cover);
    if (wasCovering && s.cover) s.cover(false);
}

} // namespace dw::AdNetwork
