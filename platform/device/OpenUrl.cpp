// Opening a page in the system browser: fork and exec of the launcher with the
// address as its one argument. No shell ever sees the address.
#include "platform/core/Log.h"
#include "platform/device/Device.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include "platform/device/DeviceState.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dw::Device {
namespace {

bool startsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Why the address is refused, or "" when it may be opened.
std::string refusal(const std::string& url) {
    std::size_t rest;
    if (startsWithNoCase(url, "https://"))
        rest = 8;
    else if (startsWithNoCase(url, "http://"))
        rest = 7;
    else
        return "only http:// and https:// addresses are opened";
    if (rest == url.size() || url[rest] == '/') return "it names no host";
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return "it contains spaces or control characters";
    return {};
}

// Runs `program url` detached. A grandchild runs it so that nobody has to wait
// for the browser; a close-on-exec pipe tells us whether the exec happened.
#ifdef __EMSCRIPTEN__
// In a browser the address opens in a new tab of the same browser.
EM_JS(int, dw_open_tab, (const char* url), { return window.open(UTF8ToString(url), "_blank", "noopener") ? 1 : 0; });
bool launch(const std::string&, const std::string& url) {
    dw_open_tab(url.c_str());
    return true;
}
#else
bool launch(const std::string& program, const std::string& url) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        log("device: could not open " + url + ": " + std::strerror(errno));
        return false;
    }
    // Built before fork: the child may only make async-signal-safe calls.
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    const int maxFd = int(std::min(sysconf(_SC_OPEN_MAX), 65536L));
    pid_t child = fork();
    if (child < 0) {
        log("device: could not open " + url + ": " + std::strerror(errno));
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        // What the game holds open (the log, the store, a script) stays with the game:
        // the browser gets the terminal's three streams and nothing else.
        if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
            for (int fd = 3; fd < maxFd; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
        pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            execvp(argv[0], argv);
        }
        int err = errno; // the exec or the fork failed
        if (grandchild > 0) _exit(0);
        (void)!write(fds[1], &err, sizeof err);
        _exit(127);
    }
    close(fds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    while ((n = read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    close(fds[0]);
    if (n == sizeof err) {
        log("device: could not run " + program + " to open " + url + ": " + std::strerror(err));
        return false;
    }
    return true;
}
#endif

} // namespace

bool openUrl(const std::string& url) {
    if (auto why = refusal(url); !why.empty()) {
        log("device: refused to open \"" + url + "\": " + why);
        return false;
    }
    auto& s = state();
    s.opened.push_back(url);
    if (s.launcher && s.launcher->empty()) return true; // headless: record only
    return launch(s.launcher.value_or("xdg-open"), url);
}

} // namespace dw::Device
