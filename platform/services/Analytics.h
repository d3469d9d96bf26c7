#pragma once
// Stand-ins for the two analytics SDKs, and the record of what they were given.
//
// Nothing leaves the machine: every event handed to either SDK is recorded, in
// order, with its SDK ("design" or "event"), the game time, the wall-clock
// time and the scene, durably in <data folder>/events.db. That file is apart
// from the settings store, so a new game's delete-all keeps the record.
//
// The record is bounded: it keeps the newest kMaxEvents events and none older
// than kMaxDays days by the wall clock, trimmed by a worker of its own after
// each open, a short transaction at a time. Nothing of it is loaded at start:
// memory holds this run's events only (the newest kMaxEvents of them), and
// eachEvent() reads the file in pages. An event that cannot be written (a
// failing disk, a lock) waits in memory and is tried again every second, as
// the settings are. All of it but the trimming is for the main thread.
#include "platform/core/World.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

namespace DesignAnalytics {
void initialize();
bool initialized();
// Recorded even before initialize(); `delivered` then says the SDK would have dropped it.
void newDesignEvent(std::string_view name);
} // namespace DesignAnalytics

namespace EventAnalytics {
// Starts the SDK's dependency check. The result reaches `onResult` on the main
// thread, from the AnalyticsSystem's beginFrame of a later frame (the next one
// unless a test delays it); never from inside this call.
void checkDependencies(std::function<void(bool available)> onResult);
// The status of the last completed check: 0 available, anything else a failure code.
int lastDependencyStatus();
// The SDK's default application object; null until a check has succeeded.
struct App {
    std::string name;
};
const App* defaultApp();
void setCollectionEnabled(bool on);
bool collectionEnabled();
// While collection is off or no check has succeeded, the event is still
// recorded (the game hands it over all the same) with one log line saying it
// is not collected.
void logEvent(std::string_view name);

// The test value for the dependency check: the status it reports (0 available)
// and after how many frames (at least 1). nullopt restores "available, next frame".
void setTestDependencyCheck(std::optional<int> status, int delayFrames = 1);
} // namespace EventAnalytics

namespace Analytics {

inline constexpr std::size_t kMaxEvents = 100000;
inline constexpr int kMaxDays = 30;

struct RecordedEvent {
    std::string sdk; // "design" or "event"
    std::string name;
    double gameTime = 0;   // game seconds; 0 when no world runs
    std::string wallTime;  // UTC, e.g. "2024-06-07T12:00:00.123Z"
    bool delivered = true; // false when the SDK was not ready to collect it
    int scene = -1;        // the active scene's build index; -1 when no world runs
};

// Opens (or creates) <dataFolder>/events.db and starts trimming it to its
// bound. Before open(), events are kept in memory only. A damaged file is
// kept aside like a damaged settings store and a fresh one started.
bool open(const std::string& dataFolder);
// Writes what waits (naming what cannot be written) and closes the file.
void close();
bool isOpen();
// The trimming after the last open has finished (for tests and benchmarks).
bool trimmed();

// Delivers the dependency checks' results at the start of each frame, and
// tries the record's failed writes again now and then.
class AnalyticsSystem : public System {
public:
    void beginFrame() override;
};
void install(World& world); // adds the AnalyticsSystem

// This run's events, oldest first.
std::vector<RecordedEvent> recorded();
// Every kept event, oldest first: the file's in pages, then this run's not yet
// written (without a file, this run's).
void eachEvent(const std::function<void(const RecordedEvent&)>& f);
// One line per event, for `driftwood events`: wall time, game time, SDK,
// scene, name. With `json`, one JSON object a line for tools.
void print(std::ostream& out, bool json = false);

// Back to a fresh app run in memory: closes the file, forgets the records in
// memory, both SDKs' state, pending checks and the test value.
void resetForTests();

// Used by the SDK stand-ins.
void record(std::string_view sdk, std::string_view name, bool delivered);
void retryWrites(); // from the AnalyticsSystem

} // namespace Analytics
} // namespace dw
