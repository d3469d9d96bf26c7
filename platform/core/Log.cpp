#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace dw {
namespace {
struct LogState {
    std::vector<std::string> lines;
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
void clear() { state().lines.clear(); }
void setEcho(bool toStderr) { state().echo = toStderr; }
} // namespace Log
} // namespace dw
