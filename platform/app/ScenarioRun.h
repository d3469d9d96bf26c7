#pragma once
// The inside of the scenario runner: the state of one run, the one table of
// commands (name, arguments, help line, handler) and the handlers it names.
// The parser, `--help-scenario` and the README's table all read that table.
#include "platform/app/Scenario.h"

#include <span>
#include <string>
#include <string_view>

namespace dw {

struct ScenarioRun {
    ScenarioRun(World& w, ScenarioRunner::Hooks h) : world(w), hooks(std::move(h)) {}
    World& world;
    ScenarioRunner::Hooks hooks;
    std::string failure, output;
    std::string scriptName;
    int lineNo = 0;
    std::string lineText;
    std::size_t logStart = 0, eventStart = 0, playStart = 0;

    // Records the failure of the current line; always false, so a handler can `return fail(...)`.
    bool fail(const std::string& message);
    void runFrames(long n);
    GameObject* object(const std::string& nameOrPath);
};

using ScenarioArgs = std::span<const ScenarioToken>; // the words after the command's name

struct ScenarioCommand {
    std::string_view name; // one word, or `expect` and the word of the expectation
    std::string_view args; // the form of the arguments; `[X]` marks an optional one
    std::string_view help; // one line
    bool (*run)(ScenarioRun&, ScenarioArgs);
};

std::span<const ScenarioCommand> scenarioCommands();
// How many words the form asks for at least (the optional ones not counted).
std::size_t requiredArgs(const ScenarioCommand& c);

namespace scenario {
// Number words; false when the word is not one whole number of that kind.
bool parseDouble(const std::string& s, double& out);
bool parseLong(const std::string& s, long& out);

// The actions (ScenarioActions.cpp).
bool load(ScenarioRun&, ScenarioArgs);
bool frames(ScenarioRun&, ScenarioArgs);
bool wait(ScenarioRun&, ScenarioArgs);
bool set(ScenarioRun&, ScenarioArgs);
bool deleteKey(ScenarioRun&, ScenarioArgs);
bool clearStore(ScenarioRun&, ScenarioArgs);
bool call(ScenarioRun&, ScenarioArgs);
bool click(ScenarioRun&, ScenarioArgs);
bool down(ScenarioRun&, ScenarioArgs);
bool up(ScenarioRun&, ScenarioArgs);
bool hold(ScenarioRun&, ScenarioArgs);
bool spawn(ScenarioRun&, ScenarioArgs);
bool tap(ScenarioRun&, ScenarioArgs);
bool drag(ScenarioRun&, ScenarioArgs);
bool key(ScenarioRun&, ScenarioArgs);
bool network(ScenarioRun&, ScenarioArgs);
bool memory(ScenarioRun&, ScenarioArgs);
bool cpu(ScenarioRun&, ScenarioArgs);
bool timescale(ScenarioRun&, ScenarioArgs);
bool focus(ScenarioRun&, ScenarioArgs);
bool dump(ScenarioRun&, ScenarioArgs);
bool screenshot(ScenarioRun&, ScenarioArgs);

// The expectations (ScenarioExpect.cpp).
bool expectKey(ScenarioRun&, ScenarioArgs);
bool expectMissing(ScenarioRun&, ScenarioArgs);
bool expectActive(ScenarioRun&, ScenarioArgs);
bool expectShown(ScenarioRun&, ScenarioArgs);
bool expectInteractable(ScenarioRun&, ScenarioArgs);
bool expectInvoking(ScenarioRun&, ScenarioArgs);
bool expectPosition(ScenarioRun&, ScenarioArgs);
bool expectText(ScenarioRun&, ScenarioArgs);
bool expectFill(ScenarioRun&, ScenarioArgs);
bool expectEvent(ScenarioRun&, ScenarioArgs);
bool expectLog(ScenarioRun&, ScenarioArgs);
bool expectTimescale(ScenarioRun&, ScenarioArgs);
bool expectFog(ScenarioRun&, ScenarioArgs);
bool expectCountTag(ScenarioRun&, ScenarioArgs);
bool expectTimedCalls(ScenarioRun&, ScenarioArgs);
bool expectScene(ScenarioRun&, ScenarioArgs);
bool expectQuit(ScenarioRun&, ScenarioArgs);
bool expectAudio(ScenarioRun&, ScenarioArgs);
bool expectPlayed(ScenarioRun&, ScenarioArgs);
bool expectStateHash(ScenarioRun&, ScenarioArgs);

// The ad network's test settings, the hand on a shown ad, and what it shows (ScenarioAds.cpp).
bool adFill(ScenarioRun&, ScenarioArgs);
bool adLatency(ScenarioRun&, ScenarioArgs);
bool adFail(ScenarioRun&, ScenarioArgs);
bool adClose(ScenarioRun&, ScenarioArgs);
bool adWatch(ScenarioRun&, ScenarioArgs);
bool adClick(ScenarioRun&, ScenarioArgs);
bool expectAdShowing(ScenarioRun&, ScenarioArgs);
bool expectAdView(ScenarioRun&, ScenarioArgs);
bool expectAdReady(ScenarioRun&, ScenarioArgs);
bool expectAdRequests(ScenarioRun&, ScenarioArgs);
bool expectAdCountdown(ScenarioRun&, ScenarioArgs);
bool expectAdClose(ScenarioRun&, ScenarioArgs);
bool expectClock(ScenarioRun&, ScenarioArgs);
} // namespace scenario

} // namespace dw
