// The two analytics SDKs as the game sees them. They send nothing anywhere;
// what they are handed goes to the event record.
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsState.h"

#include <utility>

namespace dw {
namespace {

// Status and delay are copied in when the check is requested, so a test value set later leaves
// checks already queued unchanged.
struct PendingCheck {
    std::function<void(bool)> onResult;
    int status;
    // Counted down before it is tested: 1 is due at the next beginFrame, 3 at the third.
    int framesLeft;
};

struct SdkState {
    bool designInitialized = false;
    bool collection = false;
    // One success sets this for the run; a later failed check changes lastStatus but leaves it
    // true, until resetSdks.
    bool dependenciesOk = false;
    int lastStatus = -1; // no check has completed
    std::optional<int> testStatus;
    int testDelay = 1;
    std::vector<PendingCheck> pending;
};

SdkState& sdk() {
    static SdkState s;
    return s;
}

} // namespace

namespace DesignAnalytics {
void initialize() { sdk().designInitialized = true; }
bool initialized() { return sdk().designInitialized; }
void newDesignEvent(std::string_view name) { Analytics::record("design", name, sdk().designInitialized); }
} // namespace DesignAnalytics

namespace EventAnalytics {

void checkDependencies(std::function<void(bool available)> onResult) {
    auto& s = sdk();
    s.pending.push_back({std::move(onResult), s.testStatus.value_or(0), s.testDelay});
}

int lastDependencyStatus() { return sdk().lastStatus; }
const App* defaultApp() {
    static const App app{"[DEFAULT]"};
    return sdk().dependenciesOk ? &app : nullptr;
}
void setCollectionEnabled(bool on) { sdk().collection = on; }
bool collectionEnabled() { return sdk().collection; }

void logEvent(std::string_view name) {
    auto& s = sdk();
    bool collected = s.collection && s.dependenciesOk;
    if (!collected)
        log("event analytics: \"" + std::string(name) + "\" is not collected (" +
            (s.collection ? "its dependencies are not available" : "collection is off") + ")");
    Analytics::record("event", name, collected);
}

void setTestDependencyCheck(std::optional<int> status, int delayFrames) {
    sdk().testStatus = status;
    // A delay of 0 or less becomes 1; without a status the given delay is ignored.
    sdk().testDelay = status ? std::max(1, delayFrames) : 1;
}

} // namespace EventAnalytics

namespace Analytics {

void AnalyticsSystem::beginFrame() {
    auto& s = sdk();
    // Due checks are moved out before a handler runs, since a handler's checkDependencies appends
    // to pending and could invalidate the loop's iterator.
    std::vector<PendingCheck> due;
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(*it));
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    // Handlers may start another check; it waits for a later frame.
    for (auto& c : due) {
        // Status and flag are set before the call, so a handler already sees its own check's
        // outcome through lastDependencyStatus and defaultApp.
        s.lastStatus = c.status;
        if (c.status == 0) s.dependenciesOk = true;
        if (c.onResult) c.onResult(c.status == 0);
    }
    // Called every frame, because retryWrites counts these calls to space its tries.
    retryWrites();
}

void install(World& world) {
    // A second system would count framesLeft down twice a frame.
    if (!world.system<AnalyticsSystem>()) world.addSystem<AnalyticsSystem>();
}

// Pending checks are dropped without their handlers being called.
void resetSdks() { sdk() = SdkState{}; }

void resetForTests() {
    resetSdks();
    forgetRecords();
}

} // namespace Analytics
} // namespace dw
