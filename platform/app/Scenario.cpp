/*
 * Runs a scenario script against a World: the text is read, cut into lines, each line into words,
 * and the first words pick a row of the command table whose handler does the work. A ScenarioRun
 * carries what the handlers share: the world, the current line for messages, the counts taken at
 * the start, and the failure text. The first failing line stops the script, and that failure text,
 * not the handlers' return value, decides the exit code. Frames advance only when a handler asks
 * for them, so a line sees the state the lines before it left.
 */
#include "platform/app/Scenario.h"

#include "platform/app/RunLimits.h"
#include "platform/app/ScenarioProbes.h"
#include "platform/app/ScenarioRun.h"
#include "platform/core/Log.h"
#include "platform/core/Printable.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace dw {

// Quotes and `#` have a meaning only where a word starts: `a#b` and `a"b` are plain words, and
// `"a"b` gives two tokens. `""` gives an empty token marked as quoted, so an empty text can still
// be passed as an argument. On an error the result is empty, just as for a blank line, so callers
// must look at `error` first.
std::vector<ScenarioToken> tokenizeScenarioLine(const std::string& line, std::string& error) {
    std::vector<ScenarioToken> out;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        ScenarioToken t;
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size()) {
                    char e = line[i++];
                    switch (e) {
                    case 'n':
                        t.text += '\n';
                        break;
                    case 't':
                        t.text += '\t';
                        break;
                    case '"':
                        t.text += '"';
                        break;
                    case '\\':
                        t.text += '\\';
                        break;
                    default:
                        // An unknown escape keeps both characters, so `\d` stays a backslash and a
                        // "d".
                        t.text += '\\', t.text += e;
                        break;
                    }
                    continue;
                }
                t.text += d;
            }
            if (!closed) {
                error = "a quoted text is not closed";
                return {};
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
        }
        out.push_back(std::move(t));
    }
    return out;
}

ScenarioRunner::ScenarioRunner(World& world, Hooks hooks)
    : run_(std::make_unique<ScenarioRun>(world, std::move(hooks))) {}
// Defined here, where ScenarioRun is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ScenarioRunner::~ScenarioRunner() = default;
const std::string& ScenarioRunner::failure() const { return run_->failure; }
const std::string& ScenarioRunner::output() const { return run_->output; }

namespace {
// Reads a whole script, or says why not. Only a regular file of a sane size:
// a folder, a device such as /dev/zero or a pipe is a mistake, not a script.
// Opened close-on-exec (and without waiting for a pipe's writer), and closed
// before the first line runs, so no browser the game opens inherits it.
std::string readScript(const std::string& path, std::string& text) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return "cannot read the scenario " + path + ": " + std::strerror(errno);
    std::string error;
    struct stat st {};
    if (::fstat(fd, &st) != 0) error = std::strerror(errno);
    else if (!S_ISREG(st.st_mode)) error = "it is not a regular file";
    else if (std::size_t(st.st_size) > kLargestScriptBytes)
        error = "it is larger than " + std::to_string(kLargestScriptBytes / 1024) + " KB";
    char buf[16384];
    while (error.empty()) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal can interrupt a read before it delivers anything; that is tried again, not
        // reported.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = std::strerror(errno);
        if (n <= 0) break;
        text.append(buf, std::size_t(n));
        if (text.size() > kLargestScriptBytes) // it grew while being read
            error = "it is larger than " + std::to_string(kLargestScriptBytes / 1024) + " KB";
    }
    ::close(fd);
    return error.empty() ? "" : "cannot read the scenario " + path + ": " + error;
}

// A line as a failure message shows it: a very long one is cut short.
std::string shownLine(std::string line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.erase(0, 1);
    // A 200-character line is shown as its first 120 characters and "...".
    constexpr std::size_t kShown = 120;
    if (line.size() > kShown) line = line.substr(0, kShown) + "...";
    return line;
}
} // namespace

int ScenarioRunner::runFile(const std::string& path) {
    std::string text;
    if (std::string error = readScript(path, text); !error.empty()) {
        // The path may hold control bytes, so the message is made printable before it reaches the
        // terminal. Running the text is skipped, as there is no line to blame.
        run_->failure = printable(error);
        std::cerr << run_->failure << '\n';
        return 1;
    }
    return runText(text, path);
}

int ScenarioRunner::runText(const std::string& text, const std::string& name) {
    ScenarioRun& r = *run_;
    r.scriptName = name;
    // The log, event and play counts so far are the baselines that let an expectation count only
    // what happened since the script began.
    r.logStart = Log::total();
    r.eventStart = probes::eventCount();
    r.playStart = probes::playCount();
    std::istringstream in(text);
    std::string line;
    r.lineNo = 0;
    while (std::getline(in, line)) {
        // Number and text are set before anything can fail, as fail() builds its message from
        // them. Blank and comment lines count too, so the number matches an editor's.
        ++r.lineNo;
        r.lineText = line;
        if (line.size() > kLongestScriptLine) {
            r.fail("the line is longer than " + std::to_string(kLongestScriptLine) + " characters");
            break;
        }
        std::string err;
        auto tokens = tokenizeScenarioLine(line, err);
        if (!err.empty()) {
            r.fail(err);
            break;
        }
        if (tokens.empty()) continue;
        if (!runLine(tokens)) break;
    }
    if (!r.failure.empty()) {
        std::cerr << r.failure << '\n';
        return 1;
    }
    return 0;
}

namespace {
// The row for a line: `expect` takes its second word into the name.
const ScenarioCommand* findCommand(const std::vector<ScenarioToken>& t) {
    // A lone `expect` stays one word, matches no row and is reported as "expect what?" by runLine.
    std::string name = t[0].text;
    if (name == "expect" && t.size() >= 2) name += " " + t[1].text;
    for (const auto& c : scenarioCommands())
        if (c.name == name) return &c;
    return nullptr;
}
} // namespace

bool ScenarioRunner::runLine(const std::vector<ScenarioToken>& t) {
    ScenarioRun& r = *run_;
    const ScenarioCommand* c = findCommand(t);
    if (!c) {
        if (t[0].text != "expect") return r.fail("unknown command " + t[0].text);
        if (t.size() < 2) return r.fail("expect what?");
        return r.fail("unknown expectation " + t[1].text);
    }
    // Finding an `expect` row took two words, so the subtraction below cannot go under zero.
    // `expect key gold >= 10` has five words and leaves three arguments.
    std::size_t nameWords = t[0].text == "expect" ? 2 : 1;
    ScenarioArgs args(t.data() + nameWords, t.size() - nameWords);
    // Only too few arguments are caught here; extra ones and badly formed values are left to the
    // handler.
    if (args.size() < requiredArgs(*c))
        return r.fail("expected the form: " + std::string(c->name) + " " + std::string(c->args));
    return c->run(r, args);
}

// Returns false so that a handler can record the message and stop the script in one statement:
// `return r.fail(...)`.
bool ScenarioRun::fail(const std::string& message) {
    failure = printable(scriptName + ":" + std::to_string(lineNo) + ": `" + shownLine(lineText) + "`: " + message);
    return false;
}

// A fixed step, independent of how long a frame takes to compute: 120 frames are 2 seconds passed
// to the world.
void ScenarioRun::runFrames(long n) {
    for (long i = 0; i < n; ++i) world.frame(1.0 / 60.0);
}

GameObject* ScenarioRun::object(const std::string& nameOrPath) {
    // Active objects win over inactive ones of the same name; the second search lets a script name
    // a hidden object.
    if (GameObject* o = world.find(nameOrPath)) return o;
    return world.findIncludingInactive(nameOrPath);
}

namespace scenario {
bool parseDouble(const std::string& s, double& out) {
    // from_chars also reads "inf" and "nan", which no script means.
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // `out` is written before this test, so after a false result it may hold an infinity or a
    // partly read number.
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && std::isfinite(out);
}
bool parseLong(const std::string& s, long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
} // namespace scenario

} // namespace dw
