#pragma once
// The scenario runner: drives a real scene from a small text script and checks
// what a player would see. One command a line; `#` starts a comment.
#include "platform/core/World.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dw {

struct ScenarioToken {
    std::string text;
    bool quoted = false;
};

// Splits a script line into words and "quoted strings" (with \n, \t, \" and \\ escapes).
std::vector<ScenarioToken> tokenizeScenarioLine(const std::string& line, std::string& error);

// Every command with its arguments and a help line (`--help-scenario`); PROGRAM is the game's command.
std::string scenarioHelpText(const std::string& program);

struct ScenarioRun;

class ScenarioRunner {
public:
    struct Hooks {
        std::function<bool(const std::string& path)> screenshot; // null: no window to take one from
    };
    ScenarioRunner(World& world, Hooks hooks = {});
    ~ScenarioRunner();
    // Runs the script; returns 0 when every expectation holds, 1 otherwise (the
    // message names the failing line, what was expected and what was found).
    int runFile(const std::string& path);
    int runText(const std::string& text, const std::string& name = "script");
    const std::string& failure() const;
    const std::string& output() const; // what `dump` printed

private:
    bool runLine(const std::vector<ScenarioToken>& t);

    std::unique_ptr<ScenarioRun> run_;
};

} // namespace dw
