#include "platform/app/Scenario.h"

#include "platform/app/ScenarioProbes.h"
#include "platform/app/ScenarioRun.h"
#include "platform/core/Log.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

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
ScenarioRunner::~ScenarioRunner() = default;
const std::string& ScenarioRunner::failure() const { return run_->failure; }
const std::string& ScenarioRunner::output() const { return run_->output; }

int ScenarioRunner::runFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        run_->failure = "cannot read the scenario " + path;
        std::cerr << run_->failure << '\n';
        return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return runText(ss.str(), path);
}

int ScenarioRunner::runText(const std::string& text, const std::string& name) {
    ScenarioRun& r = *run_;
    r.scriptName = name;
    r.logStart = Log::total();
    r.eventStart = probes::eventCount();
    r.playStart = probes::playCount();
    std::istringstream in(text);
    std::string line;
    r.lineNo = 0;
    while (std::getline(in, line)) {
        ++r.lineNo;
        r.lineText = line;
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
    std::size_t nameWords = t[0].text == "expect" ? 2 : 1;
    ScenarioArgs args(t.data() + nameWords, t.size() - nameWords);
    if (args.size() < requiredArgs(*c))
        return r.fail("expected the form: " + std::string(c->name) + " " + std::string(c->args));
    return c->run(r, args);
}

bool ScenarioRun::fail(const std::string& message) {
    std::string trimmed = lineText;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t')) trimmed.erase(0, 1);
    failure = scriptName + ":" + std::to_string(lineNo) + ": `" + trimmed + "`: " + message;
    return false;
}

void ScenarioRun::runFrames(long n) {
    for (long i = 0; i < n; ++i) world.frame(1.0 / 60.0);
}

GameObject* ScenarioRun::object(const std::string& nameOrPath) {
    if (GameObject* o = world.find(nameOrPath)) return o;
    return world.findIncludingInactive(nameOrPath);
}

namespace scenario {
bool parseDouble(const std::string& s, double& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
bool parseLong(const std::string& s, long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
} // namespace scenario

} // namespace dw
