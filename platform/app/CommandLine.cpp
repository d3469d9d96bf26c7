#include "platform/app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "platform/app/RunLimits.h"

namespace dw {

namespace {
template <class T>
bool parseNumber(const std::string& s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
} // namespace

CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine cl;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                cl.error = a + " needs " + what;
                return std::nullopt;
            }
            return args[++i];
        };
        if (i == 0 && (a == "save" || a == "events")) {
            cl.mode = a == "save" ? CommandLine::Mode::Save : CommandLine::Mode::Events;
            continue;
        }
        if (cl.mode == CommandLine::Mode::Save && cl.saveArgs.empty() && (a == "set" || a == "delete")) {
            // VALUE is taken as it is, even when it starts with "--". No key does, so
            // `save set --data-dir DIR` stays an option (and a usage error), never a key.
            cl.saveArgs.push_back(a);
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                cl.saveArgs.push_back(args[++i]);
                if (a == "set" && i + 1 < args.size()) cl.saveArgs.push_back(args[++i]);
            }
            continue;
        }
        if (cl.mode == CommandLine::Mode::Save && a.rfind("--", 0) != 0) {
            cl.saveArgs.push_back(a);
            continue;
        }
        if (a == "--help" || a == "-h") {
            cl.mode = CommandLine::Mode::Help;
        } else if (a == "--help-scenario") {
            cl.mode = CommandLine::Mode::HelpScenario;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--verbose") {
            cl.verbose = true;
        } else if (a == "--fullscreen") {
            cl.fullscreen = true;
        } else if (a == "--script") {
            if (auto v = value("a script file")) cl.script = *v;
        } else if (a == "--data-dir") {
            if (auto v = value("a folder")) cl.dataDir = *v;
        } else if (a == "--screenshot") {
            if (auto v = value("a .png file")) cl.screenshot = *v;
        } else if (a == "--frames") {
            long n = 0;
            if (auto v = value("a number of frames"); v && parseNumber(*v, n) && n >= 0 && n <= kLongestRunFrames)
                cl.frames = n;
            else if (cl.error.empty())
                cl.error = "--frames needs a whole number of frames from 0 to " + std::to_string(kLongestRunFrames);
        } else if (a == "--seconds") {
            double s = 0;
            // from_chars reads "inf" and "nan" too: a run of them would never end.
            if (auto v = value("a number of seconds");
                v && parseNumber(*v, s) && std::isfinite(s) && s >= 0 && s <= kLongestRunSeconds)
                cl.seconds = s;
            else if (cl.error.empty())
                cl.error = "--seconds needs a number of seconds from 0 to " + std::to_string(long(kLongestRunSeconds));
        } else if (a == "--seed") {
            std::uint64_t s = 0;
            if (auto v = value("a number"); v && parseNumber(*v, s)) cl.seed = s;
            else if (cl.error.empty()) cl.error = "--seed needs a whole number";
        } else if (a == "--window") {
            auto v = value("a size such as 1280x720");
            if (!v) continue;
            auto x = v->find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !parseNumber(v->substr(0, x), w) || !parseNumber(v->substr(x + 1), h) ||
                w < 160 || h < 90)
                cl.error = "--window needs a size such as 1280x720";
            else
                cl.width = w, cl.height = h;
        } else {
            cl.error = "unknown option " + a;
        }
        if (!cl.error.empty()) break;
    }
    if (cl.error.empty() && cl.headless && cl.screenshot)
        cl.error = "--screenshot needs the renderer, which --headless leaves out; drop --headless (with no display "
                   "the picture renders offscreen)";
    return cl;
}

std::string usageText(const std::string& p) {
    return "usage:\n"
           "  " + p + "                          play in a window\n"
           "  " + p + " --headless [--frames N | --seconds S]   run with no window, no GPU and no sound\n"
           "  " + p + " --headless --script FILE  run a scenario; exit 0 when every expectation holds\n"
           "  " + p + " --help-scenario          the commands a scenario script may use\n"
           "  " + p + " save                     print every saved entry with its type\n"
           "  " + p + " save set KEY VALUE       set one entry (its type is kept, or guessed from VALUE; taken as is,\n"
           "                                   even when it starts with --)\n"
           "  " + p + " save delete KEY          delete one entry\n"
           "  " + p + " events                   print the analytics events the game recorded\n"
           "options:\n"
           "  --seed N          seed of the one random generator (default 0)\n"
           "  --verbose         also print the game's log lines here (they always go to the log file)\n"
           "  --data-dir DIR    where the save store, the log and the event record live\n"
           "  --window WxH      window size (default 1280x720); --fullscreen\n"
           "  --screenshot FILE.png   write a picture of the last frame (with --frames N)\n";
}

} // namespace dw
