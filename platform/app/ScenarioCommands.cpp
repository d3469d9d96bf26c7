// The one table of scenario commands. A new command is one row here and its
// handler; the parser, `--help-scenario` and the README's table
// (scripts/readme-tables) follow from the row.
#include "platform/app/RunLimits.h"
#include "platform/app/ScenarioRun.h"

#include <sstream>

namespace dw {

namespace {
using namespace scenario;

// The help lines below quote these bounds.
static_assert(kLongestRunSeconds == 86400 && kLongestRunFrames == 5184000 && kLargestTimeScale == 100);

// Each row is a name, the form of its arguments, a help text and the handler. The name is matched
// exactly and the first match wins, so names have to be unique; an `expect` row's name is two
// words with a single space, the way findCommand joins them. The argument text is more than help:
// requiredArgs counts its words to refuse a line that is too short, so rewording it can change
// which scripts are accepted. Row order matters only to the help text, which lists the commands as
// they stand here.
constexpr ScenarioCommand kCommands[] = {
    {"load", "N", "loads scene N (0 menu, 1 gameplay) and runs its first frame", load},
    {"frames", "N", "runs N frames (at most a day's worth, 5184000)", frames},
    {"wait", "SECONDS",
     "runs SECONDS × 60 frames of 1/60 s real time each (game time moves by that times the time scale); at most "
     "86400",
     wait},
    {"set", "int|float|string KEY VALUE", "sets a save key in the settings store", set},
    {"delete", "KEY", "deletes a save key", deleteKey},
    {"clear-store", "", "deletes every save key", clearStore},
    {"call", "NAME.OPERATION [ARG]",
     "calls an operation; NAME is a component class (its first live instance) or an object", call},
    {"click", "OBJECT",
     "presses a button as a player would (nothing happens unless it is shown and interactable), then runs a frame",
     click},
    {"down", "OBJECT", "puts the pointer down at a button's centre, then runs a frame", down},
    {"up", "OBJECT", "lifts the pointer at a button's centre, then runs a frame", up},
    {"hold", "OBJECT SECONDS", "pointer down on a button, SECONDS of frames, pointer up", hold},
    {"spawn", "TEMPLATE X Y Z",
     "a copy of a template at a world position, with the template's rotation (no frame runs); a name with a "
     "space goes in quotes: `spawn \"metal piece\" 0 1 5`",
     spawn},
    {"tap", "X Y", "a tap in canvas coordinates (1280x720, origin top-left)", tap},
    {"drag", "X1 Y1 X2 Y2 SECONDS", "a drag in canvas coordinates over SECONDS", drag},
    {"key", "NAME", "presses a key for a frame and lets it go for a frame", key},
    {"network", "on|off", "the device's network reachability", network},
    {"memory", "MB", "the device's memory size", memory},
    {"cpu", "\"TEXT\" 32|64", "the device's processor text and width", cpu},
    {"timescale", "V", "the game clock's time scale, from 0 to 100", timescale},
    {"focus", "on|off", "the app gains or loses focus, then a frame runs", focus},
    {"ad-fill", "on|off|SHARE", "the share of ad loads the ad network fills (spread evenly), from 0 to 1", adFill},
    {"ad-latency", "SECONDS", "how long an ad load takes with the network up (real time)", adLatency},
    {"ad-fail", "load|display N [CODE] [FORMAT]",
     "the next N ad loads (of one format, or all) fail with CODE (default AdLoadFailed), or the next N shows fail "
     "to display",
     adFail},
    {"ad-close", "", "presses the shown full-screen ad's close button (fails while it is not up), then a frame runs",
     adClose},
    {"ad-watch", "", "runs the shown rewarded video to its end; the reward follows on the frame that runs", adWatch},
    {"ad-click", "", "taps the shown full-screen ad, then a frame runs", adClick},
    {"expect key", "KEY OP VALUE", "OP is one of `== != < <= > >=`; numbers compare as numbers, a quoted VALUE as text",
     expectKey},
    {"expect missing", "KEY", "the settings store has no such key", expectMissing},
    {"expect active", "OBJECT true|false", "active in hierarchy", expectActive},
    {"expect shown", "OBJECT true|false", "the object's own active flag, whatever its parents", expectShown},
    {"expect interactable", "OBJECT true|false", "a button's state", expectInteractable},
    {"expect invoking", "COMPONENT.OPERATION true|false",
     "whether a timed or repeating call of that operation is pending on the component's first live instance",
     expectInvoking},
    {"expect position", "OBJECT X Y Z TOLERANCE", "the object's world position, within a distance", expectPosition},
    {"expect text", "OBJECT \"TEXT\"", "a label's text (`\\n`, `\\t` escapes)", expectText},
    {"expect fill", "OBJECT OP VALUE", "an image's fill amount", expectFill},
    {"expect event", "design|event \"NAME\" [COUNT]",
     "analytics events since the script began; no COUNT means at least one, 0 means none", expectEvent},
    {"expect log", "\"TEXT\" [COUNT]", "log lines equal to TEXT since the script began", expectLog},
    {"expect timescale", "OP V", "the game clock's time scale", expectTimescale},
    {"expect fog", "OP VALUE", "the scene's fog density (0.002 above water, 0.03 under it)", expectFog},
    {"expect count-tag", "TAG OP N", "active objects with a tag", expectCountTag},
    {"expect timed-calls", "OP N", "the timed and repeating calls pending (a call set every frame piles up here)",
     expectTimedCalls},
    {"expect scene", "N", "the active scene", expectScene},
    {"expect quit", "true|false", "whether the game asked to end", expectQuit},
    {"expect audio", "paused|playing", "the global sound pause", expectAudio},
    {"expect played", "CLIP OP N", "how often a clip was heard since the script began", expectPlayed},
    {"expect ad-showing", "FORMAT|none",
     "the full-screen ad on the screen: interstitial, rewarded, rewarded-interstitial, app-open or none",
     expectAdShowing},
    {"expect ad-view", "banner|mrec true|false", "the banner or the medium rectangle is on the screen", expectAdView},
    {"expect ad-ready", "FORMAT true|false", "an ad of that full-screen format is loaded and ready", expectAdReady},
    {"expect ad-requests", "load|show FORMAT N", "how many loads or shows of that format the app asked for since it "
     "started", expectAdRequests},
    {"expect ad-countdown", "SECONDS", "the whole seconds left of the shown rewarded video", expectAdCountdown},
    {"expect ad-close", "true|false", "the shown full-screen ad's close button is up", expectAdClose},
    {"expect clock", "held|running", "whether a full-screen ad holds the game's clock", expectClock},
    {"expect state-hash", "\"HEX\"",
     "a hash of every save key and the position of every active object: a seeded run must end the same every time",
     expectStateHash},
    {"dump", "", "prints the state as JSON: save keys, active objects, label texts, events, log lines", dump},
    {"screenshot", "FILE", "a picture of the frame (only when the script runs in a window: `--script FILE` without `--headless`)",
     screenshot},
};
} // namespace

// A view of the static table, not a copy. It stays valid for the whole run, which is why
// findCommand may return a pointer to a row after its span is gone.
std::span<const ScenarioCommand> scenarioCommands() { return kCommands; }

// Works out the least number of arguments from the form shown in the help, so the two cannot drift
// apart. Words are split at spaces and those opening with "[" are optional: "load|display N [CODE]
// [FORMAT]" gives 2, "NAME.OPERATION [ARG]" gives 1 and an empty form gives 0. Two rules follow
// for a new row. Alternatives are joined by "|" without spaces, as "on | off" would count as
// three. Each optional argument has its own brackets, as "[CODE FORMAT]" would make its second
// word required.
std::size_t requiredArgs(const ScenarioCommand& c) {
    // The stream needs a std::string, so the view is copied into one first; the braces keep the
    // line from being read as a function declaration.
    std::istringstream words{std::string(c.args)};
    std::size_t n = 0;
    // A successful `>>` yields at least one character, so front() is valid. Quotes in the form are
    // ordinary characters here: "\"TEXT\" 32|64" counts as 2.
    for (std::string w; words >> w;)
        if (w.front() != '[') ++n;
    return n;
}

std::string scenarioHelpText(const std::string& program) {
    // The two limits are filled in from RunLimits.h, the same constants readScript and runText
    // enforce, so this paragraph follows when they change. As they stand it says 1024 KB and 1000
    // characters. The bounds quoted inside the rows are fixed text instead, which is why the
    // static_assert above guards them.
    std::string out = "Scenario scripts (" + program + " --headless --script FILE): one command a line, # starts a\n"
                      "comment, a word with spaces goes in \"quotes\"; OBJECT is an object's name or a path a/b/c.\n"
                      "A script is a regular file of at most " +
                      std::to_string(kLargestScriptBytes / 1024) + " KB with lines of at most " +
                      std::to_string(kLongestScriptLine) + " characters; numbers are finite.\n\n";
    // Two lines a command: the name with its form, then the help text indented by six spaces. The
    // `expect` rows need no special case, since their names already hold both words.
    for (const auto& c : kCommands) {
        out += "  " + std::string(c.name);
        // A command without arguments, such as `clear-store`, gets no trailing space.
        if (!c.args.empty()) out += " " + std::string(c.args);
        out += "\n      " + std::string(c.help) + "\n";
    }
    return out;
}

} // namespace dw
