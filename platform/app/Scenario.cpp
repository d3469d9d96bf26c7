#include "platform/app/Scenario.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/app/ScenarioProbes.h"
#include "platform/core/Log.h"

namespace dw {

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
                    case 'n': t.text += '\n'; break;
                    case 't': t.text += '\t'; break;
                    case '"': t.text += '"'; break;
                    case '\\': t.text += '\\'; break;
                    default: t.text += '\\', t.text += e; break;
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

namespace {
bool parseDouble(const std::string& s, double& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
bool parseLong(const std::string& s, long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
bool validOp(const std::string& op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}
bool compareNumbers(double a, const std::string& op, double b) {
    // Floats from the store are 32-bit: compare within their precision.
    const double eps = 1e-5 * std::max(1.0, std::abs(b));
    if (op == "==") return std::abs(a - b) <= eps;
    if (op == "!=") return std::abs(a - b) > eps;
    if (op == "<") return a < b - eps;
    if (op == "<=") return a <= b + eps;
    if (op == ">") return a > b + eps;
    return a >= b - eps;
}
bool compareText(const std::string& a, const std::string& op, const std::string& b) {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
}
std::string quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '"') out += "\\\"";
        else out += c;
    }
    return out + "\"";
}
std::string fmt(double v) {
    std::ostringstream os;
    os << v;
    return os.str();
}
} // namespace

ScenarioRunner::ScenarioRunner(World& world, Hooks hooks) : world_(world), hooks_(std::move(hooks)) {}

int ScenarioRunner::runFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        failure_ = "cannot read the scenario " + path;
        std::cerr << failure_ << '\n';
        return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return runText(ss.str(), path);
}

int ScenarioRunner::runText(const std::string& text, const std::string& name) {
    scriptName_ = name;
    logStart_ = Log::total();
    eventStart_ = probes::eventCount();
    playStart_ = probes::playCount();
    std::istringstream in(text);
    std::string line;
    lineNo_ = 0;
    while (std::getline(in, line)) {
        ++lineNo_;
        lineText_ = line;
        std::string err;
        auto tokens = tokenizeScenarioLine(line, err);
        if (!err.empty()) {
            fail(err);
            break;
        }
        if (tokens.empty()) continue;
        if (!runLine(tokens)) break;
        if (world_.quitRequested() && tokens[0].text != "expect") {
            // The game asked to end (quit confirmed): later frames would run a dead app.
        }
    }
    if (!failure_.empty()) {
        std::cerr << failure_ << '\n';
        return 1;
    }
    return 0;
}

bool ScenarioRunner::fail(const std::string& message) {
    std::string trimmed = lineText_;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t')) trimmed.erase(0, 1);
    failure_ = scriptName_ + ":" + std::to_string(lineNo_) + ": `" + trimmed + "`: " + message;
    return false;
}

void ScenarioRunner::runFrames(long n) {
    for (long i = 0; i < n; ++i) world_.frame(1.0 / 60.0);
}

GameObject* ScenarioRunner::object(const std::string& nameOrPath) {
    if (GameObject* o = world_.find(nameOrPath)) return o;
    return world_.findIncludingInactive(nameOrPath);
}

bool ScenarioRunner::runLine(const std::vector<ScenarioToken>& t) {
    const std::string& cmd = t[0].text;
    auto need = [&](size_t n, const char* form) {
        if (t.size() < n) return fail(std::string("expected the form: ") + form);
        return true;
    };
    if (cmd == "load") {
        long n = 0;
        if (!need(2, "load N") || !parseLong(t[1].text, n)) return fail("load needs a scene index");
        world_.loadSceneNow(int(n));
        if (world_.activeSceneIndex() != int(n)) return fail("there is no scene " + t[1].text);
        runFrames(1);
        return true;
    }
    if (cmd == "frames") {
        long n = 0;
        if (!need(2, "frames N") || !parseLong(t[1].text, n) || n < 0) return fail("frames needs a whole number");
        runFrames(n);
        return true;
    }
    if (cmd == "wait") {
        double s = 0;
        if (!need(2, "wait SECONDS") || !parseDouble(t[1].text, s) || s < 0) return fail("wait needs seconds");
        runFrames(std::lround(s * 60.0));
        return true;
    }
    if (cmd == "set") {
        if (!need(4, "set int|float|string KEY VALUE")) return false;
        std::string err = probes::setKey(t[1].text, t[2].text, t[3].text);
        return err.empty() ? true : fail(err);
    }
    if (cmd == "delete") {
        if (!need(2, "delete KEY")) return false;
        probes::deleteKey(t[1].text);
        return true;
    }
    if (cmd == "clear-store") {
        probes::clearStore();
        return true;
    }
    if (cmd == "call") {
        if (!need(2, "call NAME.OPERATION [ARG]")) return false;
        const std::string& target = t[1].text;
        auto dot = target.rfind('.');
        if (dot == std::string::npos || dot == 0) return fail("call needs NAME.OPERATION");
        std::string name = target.substr(0, dot), op = target.substr(dot + 1);
        OpArg arg;
        if (t.size() >= 3) {
            long v = 0;
            if (!t[2].quoted && parseLong(t[2].text, v)) arg = int(v);
            else arg = t[2].text;
        }
        if (Component* c = world_.findComponentByName(name)) {
            if (!c->hasOperation(op)) return fail(name + " has no operation " + op);
            c->callOperation(op, arg);
            return true;
        }
        GameObject* o = object(name);
        if (!o) return fail("no component or object named " + name);
        if (!o->sendOperation(op, arg)) return fail(name + " has no component with the operation " + op);
        return true;
    }
    if (cmd == "click" || cmd == "down" || cmd == "up") {
        if (!need(2, "click OBJECT")) return false;
        GameObject* o = object(t[1].text);
        if (!o) return fail("no object named " + t[1].text);
        std::string err = probes::press(*o, cmd);
        if (!err.empty()) return fail(err);
        runFrames(1);
        return true;
    }
    if (cmd == "tap") {
        double x, y;
        if (!need(3, "tap X Y") || !parseDouble(t[1].text, x) || !parseDouble(t[2].text, y))
            return fail("tap needs canvas coordinates");
        probes::pointer(world_, "down", Vec2(x, y));
        runFrames(1);
        probes::pointer(world_, "up", Vec2(x, y));
        runFrames(1);
        return true;
    }
    if (cmd == "drag") {
        double x1, y1, x2, y2, s;
        if (!need(6, "drag X1 Y1 X2 Y2 SECONDS") || !parseDouble(t[1].text, x1) || !parseDouble(t[2].text, y1) ||
            !parseDouble(t[3].text, x2) || !parseDouble(t[4].text, y2) || !parseDouble(t[5].text, s))
            return fail("drag needs two canvas points and seconds");
        long n = std::max(1L, std::lround(s * 60.0));
        probes::pointer(world_, "down", Vec2(x1, y1));
        runFrames(1);
        for (long i = 1; i <= n; ++i) {
            double f = double(i) / double(n);
            probes::pointer(world_, "move", Vec2(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f));
            runFrames(1);
        }
        probes::pointer(world_, "up", Vec2(x2, y2));
        runFrames(1);
        return true;
    }
    if (cmd == "key") {
        if (!need(2, "key NAME")) return false;
        probes::key(t[1].text, true);
        runFrames(1);
        probes::key(t[1].text, false);
        runFrames(1);
        return true;
    }
    if (cmd == "hold") {
        // hold OBJECT SECONDS: a button pressed for that long, then released (a charged throw).
        double s = 0;
        if (!need(3, "hold OBJECT SECONDS") || !parseDouble(t[2].text, s) || s < 0) return fail("hold needs seconds");
        GameObject* o = object(t[1].text);
        if (!o) return fail("no object named " + t[1].text);
        std::string err = probes::press(*o, "down");
        if (!err.empty()) return fail(err);
        runFrames(std::max(1L, std::lround(s * 60.0)));
        err = probes::press(*o, "up");
        if (!err.empty()) return fail(err);
        runFrames(1);
        return true;
    }
    if (cmd == "spawn") {
        // spawn TEMPLATE X Y Z: a copy of the template at that world position, with
        // the template's rotation; no frame runs.
        double x, y, z;
        if (!need(5, "spawn TEMPLATE X Y Z") || !parseDouble(t[2].text, x) || !parseDouble(t[3].text, y) ||
            !parseDouble(t[4].text, z))
            return fail("spawn needs a template and a world position");
        GameObject* tmpl = object(t[1].text);
        if (!tmpl) return fail("no object named " + t[1].text);
        world_.instantiate(*tmpl, Vec3(float(x), float(y), float(z)), tmpl->transform().rotation());
        return true;
    }
    if (cmd == "network") {
        if (!need(2, "network on|off") || (t[1].text != "on" && t[1].text != "off")) return fail("network on|off");
        probes::setNetwork(t[1].text == "on");
        return true;
    }
    if (cmd == "memory") {
        long mb = 0;
        if (!need(2, "memory MB") || !parseLong(t[1].text, mb) || mb < 0) return fail("memory needs megabytes");
        probes::setMemory(int(mb));
        return true;
    }
    if (cmd == "cpu") {
        long bits = 0;
        if (!need(3, "cpu \"TEXT\" 32|64") || !parseLong(t[2].text, bits) || (bits != 32 && bits != 64))
            return fail("cpu needs a processor text and 32 or 64");
        probes::setCpu(t[1].text, bits == 64);
        return true;
    }
    if (cmd == "timescale") {
        double v = 0;
        if (!need(2, "timescale V") || !parseDouble(t[1].text, v) || v < 0) return fail("timescale needs a number");
        world_.setTimeScale(float(v));
        return true;
    }
    if (cmd == "focus") {
        if (!need(2, "focus on|off")) return false;
        world_.setFocus(t[1].text == "on");
        runFrames(1);
        return true;
    }
    if (cmd == "expect") return expect(t);
    if (cmd == "dump") {
        output_ = dumpJson();
        std::cout << output_ << std::endl;
        return true;
    }
    if (cmd == "screenshot") {
        if (!need(2, "screenshot FILE")) return false;
        if (!hooks_.screenshot) {
            std::cerr << "note: `screenshot` needs a window (run without --headless); skipped\n";
            return true;
        }
        if (!hooks_.screenshot(t[1].text)) return fail("the screenshot could not be written");
        return true;
    }
    return fail("unknown command " + cmd);
}

bool ScenarioRunner::expect(const std::vector<ScenarioToken>& t) {
    if (t.size() < 2) return fail("expect what?");
    const std::string& what = t[1].text;
    if (what == "key") {
        if (t.size() < 5 || !validOp(t[3].text)) return fail("expected the form: expect key KEY OP VALUE");
        auto entry = probes::keyValue(t[2].text);
        if (!entry) return fail("expected " + t[2].text + " " + t[3].text + " " + t[4].text + ", found no such key");
        if (t[4].quoted) {
            if (!compareText(entry->text, t[3].text, t[4].text))
                return fail("expected " + t[2].text + " " + t[3].text + " " + quote(t[4].text) + ", found " +
                            quote(entry->text));
            return true;
        }
        double want = 0;
        if (!parseDouble(t[4].text, want)) return fail("the value must be a number or a quoted text");
        if (!entry->isNumber) return fail("expected a number, found the text " + quote(entry->text));
        if (!compareNumbers(entry->number, t[3].text, want))
            return fail("expected " + t[2].text + " " + t[3].text + " " + t[4].text + ", found " + fmt(entry->number));
        return true;
    }
    if (what == "missing") {
        if (t.size() < 3) return fail("expected the form: expect missing KEY");
        if (auto e = probes::keyValue(t[2].text)) return fail("expected no key " + t[2].text + ", found " + e->text);
        return true;
    }
    if (what == "active" || what == "interactable") {
        if (t.size() < 4 || (t[3].text != "true" && t[3].text != "false"))
            return fail("expected the form: expect " + what + " OBJECT true|false");
        GameObject* o = object(t[2].text);
        if (!o) return fail("no object named " + t[2].text);
        bool want = t[3].text == "true";
        bool found;
        if (what == "active") {
            found = o->activeInHierarchy();
        } else {
            auto v = probes::interactable(*o);
            if (!v) return fail(t[2].text + " has no button");
            found = *v;
        }
        if (found != want) return fail(std::string("expected ") + (want ? "true" : "false") + ", found " + (found ? "true" : "false"));
        return true;
    }
    if (what == "invoking") {
        if (t.size() < 4 || (t[3].text != "true" && t[3].text != "false"))
            return fail("expected the form: expect invoking COMPONENT.OPERATION true|false");
        auto dot = t[2].text.rfind('.');
        if (dot == std::string::npos || dot == 0) return fail("expected COMPONENT.OPERATION");
        std::string name = t[2].text.substr(0, dot), op = t[2].text.substr(dot + 1);
        Component* c = world_.findComponentByName(name);
        if (!c) return fail("no component " + name);
        bool found = c->isInvoking(op);
        if (found != (t[3].text == "true"))
            return fail("expected " + name + "." + op + (t[3].text == "true" ? " pending" : " not pending") + ", found it " +
                        (found ? "pending" : "not pending"));
        return true;
    }
    if (what == "shown") {
        // The object's own flag, whatever its parents: a widget on a closed screen.
        if (t.size() < 4 || (t[3].text != "true" && t[3].text != "false"))
            return fail("expected the form: expect shown OBJECT true|false");
        GameObject* o = object(t[2].text);
        if (!o) return fail("no object named " + t[2].text);
        bool want = t[3].text == "true";
        if (o->activeSelf() != want)
            return fail(std::string("expected ") + t[3].text + ", found " + (o->activeSelf() ? "true" : "false"));
        return true;
    }
    if (what == "position") {
        double x, y, z, tol;
        if (t.size() < 7 || !parseDouble(t[3].text, x) || !parseDouble(t[4].text, y) || !parseDouble(t[5].text, z) ||
            !parseDouble(t[6].text, tol))
            return fail("expected the form: expect position OBJECT X Y Z TOLERANCE");
        GameObject* o = object(t[2].text);
        if (!o) return fail("no object named " + t[2].text);
        Vec3 p = o->transform().position();
        if (glm::length(p - Vec3(float(x), float(y), float(z))) > tol)
            return fail("expected the position (" + t[3].text + ", " + t[4].text + ", " + t[5].text + ") within " +
                        t[6].text + ", found (" + fmt(p.x) + ", " + fmt(p.y) + ", " + fmt(p.z) + ")");
        return true;
    }
    if (what == "text") {
        if (t.size() < 4) return fail("expected the form: expect text OBJECT \"TEXT\"");
        GameObject* o = object(t[2].text);
        if (!o) return fail("no object named " + t[2].text);
        auto text = probes::labelText(*o);
        if (!text) return fail(t[2].text + " has no label");
        if (*text != t[3].text) return fail("expected " + quote(t[3].text) + ", found " + quote(*text));
        return true;
    }
    if (what == "fill") {
        double want = 0;
        if (t.size() < 5 || !validOp(t[3].text) || !parseDouble(t[4].text, want))
            return fail("expected the form: expect fill OBJECT OP VALUE");
        GameObject* o = object(t[2].text);
        if (!o) return fail("no object named " + t[2].text);
        auto fill = probes::fillAmount(*o);
        if (!fill) return fail(t[2].text + " has no image");
        if (!compareNumbers(*fill, t[3].text, want))
            return fail("expected fill " + t[3].text + " " + t[4].text + ", found " + fmt(*fill));
        return true;
    }
    if (what == "event") {
        if (t.size() < 4 || (t[2].text != "design" && t[2].text != "event"))
            return fail("expected the form: expect event design|event \"NAME\" [COUNT]");
        long count = probes::eventsNamed(t[2].text, t[3].text, eventStart_);
        if (t.size() >= 5) {
            long want = 0;
            if (!parseLong(t[4].text, want)) return fail("the count must be a whole number");
            if (count != want)
                return fail("expected " + std::to_string(want) + " " + t[2].text + " events " + quote(t[3].text) +
                            ", found " + std::to_string(count));
        } else if (count == 0) {
            return fail("expected a " + t[2].text + " event " + quote(t[3].text) + ", found none");
        }
        return true;
    }
    if (what == "log") {
        if (t.size() < 3) return fail("expected the form: expect log \"TEXT\" [COUNT]");
        long count = 0;
        const auto& lines = Log::lines();
        for (size_t i = logStart_ > Log::dropped() ? logStart_ - Log::dropped() : 0; i < lines.size(); ++i)
            if (lines[i] == t[2].text) ++count;
        if (t.size() >= 4) {
            long want = 0;
            if (!parseLong(t[3].text, want)) return fail("the count must be a whole number");
            if (count != want)
                return fail("expected the log line " + quote(t[2].text) + " " + std::to_string(want) +
                            " times, found it " + std::to_string(count) + " times");
        } else if (count == 0) {
            return fail("expected the log line " + quote(t[2].text) + ", found none");
        }
        return true;
    }
    if (what == "timescale") {
        double want = 0;
        if (t.size() < 4 || !validOp(t[2].text) || !parseDouble(t[3].text, want))
            return fail("expected the form: expect timescale OP V");
        if (!compareNumbers(world_.timeScale(), t[2].text, want))
            return fail("expected the time scale " + t[2].text + " " + t[3].text + ", found " + fmt(world_.timeScale()));
        return true;
    }
    if (what == "count-tag") {
        double want = 0;
        if (t.size() < 5 || !validOp(t[3].text) || !parseDouble(t[4].text, want))
            return fail("expected the form: expect count-tag TAG OP N");
        double n = double(world_.findAllWithTag(t[2].text).size());
        if (!compareNumbers(n, t[3].text, want))
            return fail("expected " + t[3].text + " " + t[4].text + " active objects tagged " + t[2].text + ", found " + fmt(n));
        return true;
    }
    if (what == "scene") {
        long want = 0;
        if (t.size() < 3 || !parseLong(t[2].text, want)) return fail("expected the form: expect scene N");
        if (world_.activeSceneIndex() != want)
            return fail("expected scene " + t[2].text + ", found " + std::to_string(world_.activeSceneIndex()));
        return true;
    }
    if (what == "audio") {
        if (t.size() < 3 || (t[2].text != "paused" && t[2].text != "playing"))
            return fail("expected the form: expect audio paused|playing");
        bool paused = probes::audioPaused();
        if (paused != (t[2].text == "paused"))
            return fail(std::string("expected the sound ") + t[2].text + ", found it " + (paused ? "paused" : "playing"));
        return true;
    }
    if (what == "played") {
        double want = 0;
        if (t.size() < 5 || !validOp(t[3].text) || !parseDouble(t[4].text, want))
            return fail("expected the form: expect played CLIP OP N");
        double n = double(probes::playedSince(t[2].text, playStart_));
        if (!compareNumbers(n, t[3].text, want))
            return fail("expected the clip " + t[2].text + " heard " + t[3].text + " " + t[4].text + " times, found " + fmt(n));
        return true;
    }
    if (what == "state-hash") {
        if (t.size() < 3) return fail("expected the form: expect state-hash \"HEX\"");
        std::string found = probes::stateHash(world_);
        if (found != t[2].text) return fail("expected the state hash " + quote(t[2].text) + ", found " + quote(found));
        return true;
    }
    if (what == "quit") {
        if (t.size() < 3 || (t[2].text != "true" && t[2].text != "false")) return fail("expected the form: expect quit true|false");
        bool want = t[2].text == "true";
        if (world_.quitRequested() != want) return fail(std::string("expected quit ") + t[2].text);
        return true;
    }
    return fail("unknown expectation " + what);
}

std::string ScenarioRunner::dumpJson() const { return probes::dumpState(world_, logStart_, eventStart_); }

} // namespace dw
