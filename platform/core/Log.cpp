#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace dw {
namespace {
struct LogState {
    std::vector<std::string> lines;
    std::size_t dropped = 0;
    std::ofstream file;
    bool echo = true;
};
LogState& state() {
    static LogState s;
    return s;
}
} // namespace

void log(std::string_view line) {
    auto& s = state();
    if (s.lines.size() >= 100000) {
        // Long play must not grow memory without bound.
        s.lines.erase(s.lines.begin(), s.lines.begin() + 50000);
        s.dropped += 50000;
    }
    s.lines.emplace_back(line);
    if (s.echo) std::cerr << line << '\n';
    if (s.file.is_open()) s.file << line << '\n' << std::flush;
}

namespace Log {
void openFile(const std::string& path) {
    auto& s = state();
    s.file.close();
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) {
        if (s.echo) std::cerr << "could not open the log file " << path << '\n';
    }
}
void closeFile() { state().file.close(); }
const std::vector<std::string>& lines() { return state().lines; }
void clear() {
    state().lines.clear();
    state().dropped = 0;
}
std::size_t total() { return state().lines.size() + state().dropped; }
std::size_t dropped() { return state().dropped; }
void setEcho(bool toStderr) { state().echo = toStderr; }
} // namespace Log
} // namespace dw
