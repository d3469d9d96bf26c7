#include "platform/core/Log.h"

#include "platform/core/Printable.h"
#include "platform/core/World.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unordered_map>

namespace dw {
namespace {

// Where a line was logged: repeats are told apart from lines that merely recur.
struct FrameMark {
    const World* world = nullptr;
    std::uint64_t frame = 0;
};

// A line seen in the current or the previous frame, and how often it was not written.
struct Run {
    FrameMark last;
    std::size_t unwritten = 0;
};

struct LogState {
    std::vector<std::string> lines;
    std::size_t dropped = 0;
    std::ofstream file;
    std::string path;
    std::size_t fileBytes = 0;
    std::size_t fileLimit = Log::kDefaultFileLimit;
    bool echo = true;
    std::unordered_map<std::string, Run> runs;
    FrameMark swept; // the frame of the last sweep for ended runs
};
LogState& state() {
    static LogState s;
    return s;
}

FrameMark here() {
    const World* w = World::currentOrNull();
    return {w, w ? w->frameCount() : 0};
}

bool sameOrNextFrame(const FrameMark& before, const FrameMark& now) {
    return before.world == now.world && (now.frame == before.frame || now.frame == before.frame + 1);
}

// `whole` is the length of the line as it was logged, before its control bytes were written out.
std::string cut(std::string_view line, std::size_t whole) {
    if (line.size() <= Log::kMaxLineBytes) return std::string(line);
    std::size_t end = Log::kMaxLineBytes;
    // Never split a character: step back over continuation bytes (10xxxxxx).
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    // Nor an escape such as \x1b.
    const std::size_t slash = line.rfind('\\', end - 1);
    if (slash != std::string_view::npos && end - slash < 6) end = slash;
    return std::string(line.substr(0, end)) + " \u2026 (cut: " + std::to_string(whole) + " bytes in all)";
}

// One line each, and nothing that a terminal would act on. Only what can be
// kept is escaped (an escape is at most six bytes for one).
std::string shown(std::string_view line) { return cut(printable(line.substr(0, Log::kMaxLineBytes + 1)), line.size()); }

void rotate(LogState& s) {
    s.file.close();
    std::error_code ec;
    std::filesystem::rename(s.path, s.path + ".1", ec);
    s.file.open(s.path, ec ? std::ios::app : std::ios::trunc);
    s.fileBytes = ec ? std::size_t(std::filesystem::file_size(s.path, ec)) : 0;
}

// To stderr and the file: the sinks a person reads.
void emit(LogState& s, const std::string& text) {
    if (s.echo) std::cerr << text << '\n';
    if (!s.file.is_open()) return;
    s.file << text << '\n' << std::flush;
    s.fileBytes += text.size() + 1;
    if (s.fileBytes >= s.fileLimit) rotate(s);
}

void summarise(LogState& s, const std::string& text, Run& run) {
    if (run.unwritten == 0) return;
    emit(s, text + " (repeated " + std::to_string(run.unwritten) + " times)");
    run.unwritten = 0;
}

// Ends the runs that skipped a frame. Within one frame no run can end, so this
// walks the runs once per frame at most.
void sweep(LogState& s, const FrameMark& now) {
    if (s.swept.world == now.world && s.swept.frame == now.frame) return;
    s.swept = now;
    for (auto it = s.runs.begin(); it != s.runs.end();) {
        if (sameOrNextFrame(it->second.last, now)) {
            ++it;
            continue;
        }
        summarise(s, it->first, it->second);
        it = s.runs.erase(it);
    }
}

void remember(LogState& s, std::string text) {
    if (s.lines.size() >= Log::kMaxLines) {
        // Long play must not grow memory without bound.
        s.lines.erase(s.lines.begin(), s.lines.begin() + Log::kMaxLines / 2);
        s.dropped += Log::kMaxLines / 2;
    }
    s.lines.push_back(std::move(text));
}

} // namespace

void log(std::string_view line) {
    auto& s = state();
    std::string text = shown(line);
    const FrameMark now = here();
    if (!now.world) {
        // Outside any frame (start-up, the command line) nothing repeats every frame.
        emit(s, text);
        remember(s, std::move(text));
        return;
    }
    sweep(s, now);
    auto [it, fresh] = s.runs.try_emplace(text, Run{now, 0});
    if (fresh) {
        emit(s, text);
    } else {
        it->second.last = now;
        if (++it->second.unwritten >= Log::kRepeatSummaryEvery) summarise(s, text, it->second);
    }
    remember(s, std::move(text));
}

namespace Log {
void openFile(const std::string& path, std::size_t limitBytes) {
    auto& s = state();
    s.file.close();
    s.path = path;
    s.fileLimit = limitBytes;
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    s.fileBytes = ec ? 0 : std::size_t(size);
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) {
        if (s.echo) std::cerr << "could not open the log file " << path << '\n';
        return;
    }
    if (s.fileBytes >= s.fileLimit) rotate(s);
}
void closeFile() {
    auto& s = state();
    for (auto& [text, run] : s.runs) summarise(s, text, run);
    s.file.close();
}
const std::vector<std::string>& lines() { return state().lines; }
void clear() {
    auto& s = state();
    s.lines.clear();
    s.dropped = 0;
    s.runs.clear();
    s.swept = {};
}
std::size_t total() { return state().lines.size() + state().dropped; }
std::size_t dropped() { return state().dropped; }
void setEcho(bool toStderr) { state().echo = toStderr; }
bool echoes() { return state().echo; }
} // namespace Log
} // namespace dw
