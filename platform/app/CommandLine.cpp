/*
 * Turns the program's words into a CommandLine, and builds the usage text from the same table of
 * flags, so a row added there is both parsed and listed. The parser walks the words once, left to
 * right: a leading subcommand sets the mode, that mode gets first claim on the words after it, and
 * what is left is looked up in the table. A row's handler writes its field and hands back an empty
 * string or a message. The first message ends the walk and comes back in the error field, and
 * checks between flags run only when there is none.
 */
#include "platform/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/app/RunLimits.h"

namespace dw {

namespace {
// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12x" reads 12 but leaves the end pointer short and fails. Empty text, a leading space, a
// leading "+" and a value too large for T fail too, and so does "-1" for an unsigned T. `out` may
// already hold the partial value when the result is false.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// One row a flag: the parser, `--help` and the README's flags table read it.
struct Flag {
    std::string_view name;
    std::string_view arg; // the value's name; empty for a switch
    std::string_view help;
    // A plain function pointer, so named functions and lambdas without captures both fit and the
    // table can be constexpr. A switch is called with an empty value.
    std::string (*apply)(CommandLine&, const std::string& value); // "" or what is wrong with the value
};

std::string frames(CommandLine& cl, const std::string& v) {
    long n = 0;
    if (!parseNumber(v, n) || n < 0 || n > kLongestRunFrames)
        return "--frames needs a whole number of frames from 0 to " + std::to_string(kLongestRunFrames);
    // The field is an optional, so a given 0 stays apart from no --frames at all: `--frames 0
    // --seconds 5` is still caught as giving both.
    cl.frames = n;
    return {};
}

std::string seconds(CommandLine& cl, const std::string& v) {
    double s = 0;
    // from_chars reads "inf" and "nan" too: a run of them would never end.
    if (!parseNumber(v, s) || !std::isfinite(s) || s < 0 || s > kLongestRunSeconds)
        return "--seconds needs a number of seconds from 0 to " + std::to_string(long(kLongestRunSeconds));
    cl.seconds = s;
    return {};
}

std::string seed(CommandLine& cl, const std::string& v) {
    // Parsed straight into the unsigned 64-bit field, which refuses a minus sign and anything
    // above 18446744073709551615.
    if (!parseNumber(v, cl.seed)) return "--seed needs a whole number";
    return {};
}

std::string sample(CommandLine& cl, const std::string& v) {
    double s = 0;
    // Unlike --seconds, 0 is refused: a sampleEvery of 0 means no --sample was given, and the
    // check against --autoplay relies on that.
    if (!parseNumber(v, s) || !std::isfinite(s) || s <= 0 || s > kLongestRunSeconds)
        return "--sample needs a number of seconds above 0, at most " + std::to_string(long(kLongestRunSeconds));
    cl.sampleEvery = s;
    return {};
}

std::string window(CommandLine& cl, const std::string& v) {
    // Splits at the first "x": "1280x720" gives 1280 and 720, while "1280x720x2" fails because
    // "720x2" is not a number. The test for a missing "x" comes first, as both substr calls count
    // on its position. Sizes below 160x90 are refused with the same message.
    auto x = v.find('x');
    int w = 0, h = 0;
    if (x == std::string::npos || !parseNumber(v.substr(0, x), w) || !parseNumber(v.substr(x + 1), h) || w < 160 ||
        h < 90)
        return "--window needs a size such as 1280x720";
    cl.width = w, cl.height = h;
    return {};
}

// The help lines below quote these bounds.
static_assert(kLongestRunSeconds == 86400 && kLongestRunFrames == 5184000);

// Row order is the order of the help text. The lambdas use the comma operator to set a field and
// then yield an empty string, which means success. The help rows change the mode instead of a
// field, so they also override an earlier `save` or `events`, and the later of two help flags
// wins.
constexpr Flag kFlags[] = {
    {"--headless", "",
     "runs with no window, no GL context and no audio device, at 60 frames per second of game time, as fast as the "
     "machine allows",
     [](CommandLine& cl, const std::string&) { return cl.headless = true, std::string(); }},
    {"--frames", "N", "stops after N frames, at most a day of game time (5184000); also ends a windowed run", frames},
    {"--seconds", "S", "stops after S × 60 frames, at most a day (86400); also ends a windowed run", seconds},
    {"--seed", "N", "the seed of the one random generator behind every draw of the game (default 0)", seed},
    {"--script", "FILE",
     "runs a scenario (`--help-scenario`); exits 0 when every expectation holds, 1 naming the failing line",
     [](CommandLine& cl, const std::string& v) { return cl.script = v, std::string(); }},
    {"--autoplay", "",
     "the player bot plays from the first menu to quest index 10 with a player's inputs only, printing a line per "
     "quest and a summary; with --frames or --seconds it plays on to that limit; exits 1 when it is stuck",
     [](CommandLine& cl, const std::string&) { return cl.autoplay = true, std::string(); }},
    {"--sample", "S",
     "with --autoplay, prints every S seconds of play the live objects, pending timed calls, log size and RSS",
     sample},
    {"--data-dir", "DIR", "where the settings store, the log and the event record live (default: the user's data folder)",
     [](CommandLine& cl, const std::string& v) { return cl.dataDir = v, std::string(); }},
    {"--window", "WxH", "the window's size (default 1280x720, landscape)", window},
    {"--fullscreen", "", "fills the screen with the window",
     [](CommandLine& cl, const std::string&) { return cl.fullscreen = true, std::string(); }},
    {"--screenshot", "FILE.png",
     "writes a picture of the last frame (with `--frames N`); it needs the renderer, so not with `--headless` (with "
     "no display it renders offscreen)",
     [](CommandLine& cl, const std::string& v) { return cl.screenshot = v, std::string(); }},
    {"--verbose", "", "prints the game's log lines on the terminal too (they always go to the log file)",
     [](CommandLine& cl, const std::string&) { return cl.verbose = true, std::string(); }},
    {"--help", "", "prints this help (also `-h`)",
     [](CommandLine& cl, const std::string&) { return cl.mode = CommandLine::Mode::Help, std::string(); }},
    {"--help-scenario", "", "prints the commands a scenario script may use",
     [](CommandLine& cl, const std::string&) { return cl.mode = CommandLine::Mode::HelpScenario, std::string(); }},
};

// Compares whole words, so `--frames=10` is not found: a value has to be the next word. The
// pointer leads into the static table; null means no such flag.
const Flag* findFlag(std::string_view name) {
    if (name == "-h") name = "--help";
    for (const auto& f : kFlags)
        if (f.name == name) return &f;
    return nullptr;
}

// After `save`: `set KEY VALUE`, `delete KEY`. VALUE is taken as it is, even when it
// starts with "--". No key does, so `save set --data-dir DIR` stays an option (and a
// usage error), never a key.
bool takeSaveWords(CommandLine& cl, const std::vector<std::string>& args, std::size_t& i) {
    const std::string& a = args[i];
    if (cl.saveArgs.empty() && (a == "set" || a == "delete")) {
        cl.saveArgs.push_back(a);
        // rfind from position 0 can match only at the start, so this asks whether the next word
        // begins with "--". For `save set --data-dir DIR` only "set" is kept here, and
        // runSaveCommand then answers with its usage line because it wants three words.
        if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
            cl.saveArgs.push_back(args[++i]);
            // The value is taken without that test. In `save set volume --5` the index ends on
            // "--5", and the caller's own increment steps past it.
            if (a == "set" && i + 1 < args.size()) cl.saveArgs.push_back(args[++i]);
        }
        return true;
    }
    if (a.rfind("--", 0) == 0) return false;
    // Surplus words are kept rather than refused here: `save delete a b` collects three words, and
    // runSaveCommand turns them down by their count.
    cl.saveArgs.push_back(a);
    return true;
}
} // namespace

CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine cl;
    // argv[0], the program itself, is left out, so argc has to be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size() && cl.error.empty(); ++i) {
        const std::string& a = args[i];
        // Only the very first word can be a subcommand; a later `save` is looked up as a flag and
        // reported as unknown.
        if (i == 0 && (a == "save" || a == "events")) {
            cl.mode = a == "save" ? CommandLine::Mode::Save : CommandLine::Mode::Events;
            continue;
        }
        // Has to come before the table lookup, or a saved value such as "--help" would be taken as
        // a flag.
        if (cl.mode == CommandLine::Mode::Save && takeSaveWords(cl, args, i)) continue;
        if (cl.mode == CommandLine::Mode::Events && a == "--json") {
            cl.eventsJson = true;
            continue;
        }
        const Flag* f = findFlag(a);
        if (!f) {
            cl.error = "unknown option " + a;
        } else if (f->arg.empty()) {
            cl.error = f->apply(cl, {});
        } else if (i + 1 >= args.size()) {
            cl.error = a + " needs " + std::string(f->arg);
        } else {
            cl.error = f->apply(cl, args[++i]);
        }
    }
    // These checks wait until every word is read, so the order of the flags does not matter. Each
    // one tests for an empty error first, which keeps the earliest message.
    if (cl.error.empty() && cl.autoplay && cl.script) cl.error = "--autoplay and --script each drive the game; give one";
    if (cl.error.empty() && cl.frames && cl.seconds)
        cl.error = "--frames and --seconds each set where the run ends; give one";
    if (cl.error.empty() && cl.sampleEvery > 0 && !cl.autoplay)
        cl.error = "--sample reports on a run of the player bot: add --autoplay";
    if (cl.error.empty() && cl.headless && cl.screenshot)
        cl.error = "--screenshot needs the renderer, which --headless leaves out; drop --headless (with no display "
                   "the picture renders offscreen)";
    return cl;
}

std::string usageText(const std::string& p) {
    std::string out = "usage:\n"
                      "  " + p + "                          play in a window\n"
                      "  " + p + " --headless [--frames N | --seconds S]   run with no window, no GPU and no sound\n"
                      "  " + p + " --headless --script FILE  run a scenario; exit 0 when every expectation holds\n"
                      "  " + p + " --autoplay [--headless] [--seed N]  the player bot plays to quest index 10\n"
                      "  " + p + " save                     print every saved entry with its type\n"
                      "  " + p + " save set KEY VALUE       set one entry (its type is kept, or guessed from VALUE;\n"
                      "                                   VALUE is taken as is, even when it starts with --)\n"
                      "  " + p + " save delete KEY          delete one entry\n"
                      "  " + p + " events [--json]          print the analytics events the game recorded: time, SDK,\n"
                      "                                   scene and name (--json: one JSON object a line)\n"
                      "options:\n";
    for (const auto& f : kFlags) {
        out += "  " + std::string(f.name);
        if (!f.arg.empty()) out += " " + std::string(f.arg);
        out += "\n      " + std::string(f.help) + "\n";
    }
    return out;
}

} // namespace dw
