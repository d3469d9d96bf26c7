#pragma once
// One file downloaded over HTTP(S) with libcurl, with every bound a careful
// client sets: connect and total timeouts, a stall limit, a size limit,
// few redirects, http and https only, TLS verification on.
#include <atomic>
#include <cstddef>
#include <string>

namespace dw::bundles {

struct DownloadLimits {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 120000;
    long stallSeconds = 15; // below one byte a second for this long: given up
    std::size_t maxBytes = 64 * 1024 * 1024;
    long maxRedirects = 3;
};

// Writes the body to `path` (never through a symbolic link there). Empty on success; otherwise one line saying why
// (the file may then hold part of the body: the caller removes it).
// `cancel` stops the transfer from another thread.
std::string download(const std::string& url, const std::string& path, const DownloadLimits& limits,
                     const std::atomic<bool>* cancel = nullptr);

} // namespace dw::bundles
