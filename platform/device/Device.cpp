/*
 * Answers questions about the machine and picks the folders the game uses, with nearly all of its
 * state in the one DeviceState that state() hands out. A query about the network, memory or
 * processor returns its test value if one is set, and otherwise falls through to a probe, whose
 * result is cached for the network and the processor. Folder paths are worked out on first use and
 * kept, an empty string meaning "not chosen yet". Call setAppFolder before setDataFolder, because
 * it discards any path already chosen.
 */
#include "platform/device/Device.h"

#include "platform/core/Log.h"
#include "platform/device/DeviceState.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#endif
#include <chrono>
#include <filesystem>
#include <fstream>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>
#include <system_error>

namespace dw::Device {

DeviceState& state() {
    static DeviceState s;
    return s;
}

namespace {

#ifdef __EMSCRIPTEN__
// In a browser the page knows whether it is online.
EM_JS(int, dw_page_online, (), { return typeof navigator === "undefined" || navigator.onLine ? 1 : 0; });
bool probeInterfaces() { return dw_page_online() != 0; }
#else
bool probeInterfaces() {
    ifaddrs* list = nullptr;
    // A failed query counts as offline.
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // An interface without an address has a null ifa_addr, so that test must come before
        // sa_family is read below.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING))
            continue;
        if (a->ifa_addr->sa_family == AF_INET) found = true;
        // A link-local IPv6 address comes with any cable and says nothing about a route out.
        if (a->ifa_addr->sa_family == AF_INET6)
            found = !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<sockaddr_in6*>(a->ifa_addr)->sin6_addr);
    }
    // The loop ends through its condition rather than a return, so the list is freed on every
    // path.
    freeifaddrs(list);
    return found;
}
#endif

std::string probeProcessor() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        // For "model name\t: AMD Ryzen" the colon is at 11 and the value starts at 13; a line with
        // a blank value is passed over.
        if (!line.starts_with("model name")) continue;
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        auto start = line.find_first_not_of(" \t", colon + 1);
        if (start != std::string::npos) return line.substr(start);
    }
    // ARM kernels often list no model name; the machine type is the best we have.
    utsname u{};
    if (uname(&u) == 0) return u.machine;
    return "unknown";
}

} // namespace

bool networkReachable() {
    auto& s = state();
    if (s.testNetwork) return *s.testNetwork;
    auto now = std::chrono::steady_clock::now();
    // With a probe at 0 s, a call at 0.5 s reuses the answer and one at 1.2 s probes again. The
    // flag forces the first probe whatever the clock reads.
    if (!s.networkProbed || now - s.networkProbedAt > std::chrono::seconds(1)) {
        s.networkCached = probeInterfaces();
        s.networkProbed = true;
        s.networkProbedAt = now;
    }
    return s.networkCached;
}

int systemMemoryMB() {
    auto& s = state();
    return s.testMemoryMB ? *s.testMemoryMB : SDL_GetSystemRAM();
}

std::string processorType() {
    auto& s = state();
    if (s.testProcessor) return *s.testProcessor;
    if (s.processorCached.empty()) s.processorCached = probeProcessor();
    return s.processorCached;
}

bool is64Bit() {
    auto& s = state();
    // Pointer width describes this build, so a 32-bit build on a 64-bit machine answers false.
    return s.test64 ? *s.test64 : sizeof(void*) == 8;
}

void vibrate() { ++state().vibrations; }
int vibrationCount() { return state().vibrations; }
std::vector<std::string> openedUrls() { return state().opened; }

void setTestNetwork(std::optional<bool> reachable) { state().testNetwork = reachable; }
void setTestMemoryMB(std::optional<int> megabytes) { state().testMemoryMB = megabytes; }
void setTestProcessor(std::optional<std::string> type, std::optional<bool> is64) {
    state().testProcessor = std::move(type);
    state().test64 = is64;
}
void setUrlLauncher(std::optional<std::string> program) { state().launcher = std::move(program); }

// Cached probe results and the chosen folders survive this.
void resetForTests() {
    auto& s = state();
    s.testNetwork.reset();
    s.testMemoryMB.reset();
    s.testProcessor.reset();
    s.test64.reset();
    s.launcher.reset();
    s.vibrations = 0;
    s.opened.clear();
}

namespace {
bool ensureFolder(const std::string& path) {
    std::error_code ec;
    // The return value is also false when the folder already exists, so the error code and the
    // check below decide instead.
    std::filesystem::create_directories(path, ec);
    if (ec || !std::filesystem::is_directory(path, ec)) {
        log("device: cannot create the data folder " + path + ": " + ec.message());
        return false;
    }
    return true;
}
} // namespace

std::string dataFolder() {
    auto& s = state();
    if (s.dataFolder.empty()) {
        if (char* pref = SDL_GetPrefPath(s.organisation.c_str(), s.appName.c_str())) {
            s.dataFolder = pref;
            // SDL allocated the string, so SDL must free it once copied.
            SDL_free(pref);
        } else {
            s.dataFolder = (std::filesystem::current_path() / s.fallbackFolder).string();
            log("device: no preference folder (" + std::string(SDL_GetError()) + "); using " + s.dataFolder);
        }
        while (s.dataFolder.size() > 1 && s.dataFolder.back() == '/') s.dataFolder.pop_back();
        // A failure here is only logged; the caller still gets the path.
        ensureFolder(s.dataFolder);
    }
    return s.dataFolder;
}

void setAppFolder(const std::string& organisation, const std::string& app, const std::string& fallback) {
    auto& s = state();
    s.organisation = organisation;
    s.appName = app;
    s.fallbackFolder = fallback;
    s.dataFolder.clear();
}

void setDataFolder(const std::string& path) {
    auto& s = state();
    // Made absolute now, so a later change of working folder cannot move it: from /home/u,
    // "saves/../data/" ends as "/home/u/data".
    s.dataFolder = std::filesystem::absolute(path).lexically_normal().string();
    while (s.dataFolder.size() > 1 && s.dataFolder.back() == '/') s.dataFolder.pop_back();
    ensureFolder(s.dataFolder);
}

namespace {
std::string& streamingAssets() {
    static std::string folder;
    return folder;
}
} // namespace

std::string streamingAssetsFolder() {
    std::string& f = streamingAssets();
    if (f.empty()) {
        std::error_code ec;
        // The link names the running executable, so /opt/game/bin gives /opt/game/StreamingAssets;
        // if it cannot be read, the working folder is used.
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        f = ((ec ? std::filesystem::current_path() : exe.parent_path()) / "StreamingAssets").string();
    }
    return f;
}

// Stored as given; an empty path brings back the default at the next read.
void setStreamingAssetsFolder(const std::string& path) { streamingAssets() = path; }

} // namespace dw::Device
