#pragma once
// The scenario runner: drives a real scene from a small text script and checks
// what a player would see. One command a line; `#` starts a comment.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace dw {

struct ScenarioToken {
    std::string text;
    bool quoted = false;
};

// Splits a script line into words and "quoted strings" (with \n, \t, \" and \\ escapes).
std::vector<ScenarioToken> tokenizeScenarioLine(const std::string& line, std::string& error);

class ScenarioRunner {
public:
    struct Hooks {
        std::function<bool(const std::string& path)> screenshot; // null: no window to take one from
    };
    ScenarioRunner(World& world, Hooks hooks = {});
    // Runs the script; returns 0 when every expectation holds, 1 otherwise (the
    // message names the failing line, what was expected and what was found).
    int runFile(const std::string& path);
    int runText(const std::string& text, const std::string& name = "script");
    const std::string& failure() const { return failure_; }
    const std::string& output() const { return output_; } // what `dump` printed

private:
    bool runLine(const std::vector<ScenarioToken>& t);
    bool fail(const std::string& message);
    void runFrames(long n);
    GameObject* object(const std::string& nameOrPath);
    bool expect(const std::vector<ScenarioToken>& t);
    std::string dumpJson() const;

    World& world_;
    Hooks hooks_;
    std::string failure_, output_;
    std::string scriptName_;
    int lineNo_ = 0;
    std::string lineText_;
    size_t logStart_ = 0, eventStart_ = 0, playStart_ = 0;
};

} // namespace dw
