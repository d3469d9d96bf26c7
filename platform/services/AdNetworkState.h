#pragma once
// The ad network stand-in's state, shared by its source files (not for game code).
#include "platform/services/AdNetwork.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace dw::AdNetwork::detail {

struct PendingEvent {
    double due;
    std::uint64_t seq;
    std::function<void()> fire;
};

// One full-screen ad unit.
struct Unit {
    bool loading = false;
    bool ready = false;
    double loadDue = 0;
};

// The banner or the medium rectangle.
struct ViewState {
    std::string adUnitId;
    int position = BottomCenter;
    bool visible = false; // asked to show
    bool loaded = false;  // holds an ad
    bool loading = false;
    double loadDue = 0;
    double nextLoad = 0;
    int creative = 0;
};

struct Shown {
    Format format;
    std::string adUnitId;
    double since = 0;
    bool rewardEarned = false;
};

struct State {
    std::string key;
    bool initStarted = false, initialized = false;
    double initDue = 0;
    std::vector<std::function<void()>> initHandlers;
    std::map<Format, std::vector<Handlers>> handlers;
    std::map<std::pair<Format, std::string>, Unit> units;
    std::map<Format, ViewState> views; // banner and MRec
    std::optional<Shown> shown;
    std::vector<PendingEvent> events;
    std::uint64_t eventSeq = 0;
    TestSettings settings;
    struct Forced {
        int count = 0;
        ErrorCode code = ErrorCode::AdLoadFailed;
        std::optional<Format> format;
    } forcedLoads;
    int forcedDisplays = 0;
    long fillServed = 0, fillAsked = 0; // fill spread evenly over the loads
    std::map<Format, int> loads, shows;
    std::function<void(bool)> cover;
    // Touches the SDK took, by pointer id: whether each went down on the close button.
    std::map<int, bool> touches;
    Screen screen;
};

State& state();
double now();
// Queues an event for a later frame (after `delay` real seconds).
void emit(double delay, std::function<void()> fire);
// Every handler of the format registered for that event.
template <class Member, class... Args> void fire(Format f, Member member, const Args&... args) {
    auto list = state().handlers[f]; // a handler may register more
    for (auto& h : list)
        if (auto& fn = h.*member) fn(args...);
}
AdInfo info(Format f, const std::string& unit);
void close();
void click(Format f, const std::string& unit);

} // namespace dw::AdNetwork::detail
