#pragma once
// The versioned bundle cache: a remote bundle is downloaded once per address
// and version and kept in <data folder>/bundles. A bundle already cached under
// the same address and version is never downloaded again; a new version
// replaces the old one. A download goes to a temporary file and is moved into
// place only when it is complete and reads as a bundle, so a cut connection
// or a killed process never leaves half a bundle in the cache.
//
// The cache never follows a symbolic link out of itself: a link in place of its
// folder, of an address's folder or of a cached file is refused with a line.
//
// Downloads run on worker threads (in a browser: the page's fetch, answered on
// its one thread); a request's result is read on the main thread once `done()`
// (a step routine waits for it).
#include "platform/bundles/HttpDownload.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dw::bundles {

class BundleRequest {
public:
    bool done() const { return done_.load(); }
    // When done: the cached file, or the reason there is none.
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }
    bool downloaded() const { return downloaded_; } // false: it came from the cache
    bool notCached() const { return notCached_; }   // asked of the cache alone, which has no such bundle

private:
    friend class BundleCache;
    std::atomic<bool> done_{false};
    std::string path_, error_;
    bool downloaded_ = false, notCached_ = false;
};

class BundleCache {
public:
    static BundleCache& get();

    // Opens (or makes) the cache folder and clears what a killed download
    // left behind. Until then the cache is not ready. False, with a log line, when it cannot.
    bool open(const std::string& folder);
    // Cancels the downloads under way, waits for their threads, and closes.
    void close();
    bool ready() const { return ready_; }
    const std::string& folder() const { return folder_; }

    // `mayDownload` false: only what the cache holds (no network at hand).
    std::shared_ptr<BundleRequest> load(const std::string& url, int version, bool mayDownload = true);
    // Removes a cached bundle that reads as an archive but cannot be used, so
    // that the next load downloads it again. False when there was none.
    bool drop(const std::string& url, int version);

    // For tests: the limits every download gets from now on.
    void setLimits(const DownloadLimits& l);

private:
    void fetch(std::shared_ptr<BundleRequest> req, std::string url, int version, bool mayDownload);
    // The cached file's error, or "" once it is in the cache (holding mutex_).
    std::string fetchLocked(const std::string& url, const std::filesystem::path& dir, const std::string& file,
                            bool mayDownload, BundleRequest* req);
#ifdef __EMSCRIPTEN__
    // Checks a finished download, moves it into place and answers the request (not yet done).
    void placeDownload(BundleRequest& req, const std::filesystem::path& part, const std::filesystem::path& final,
                       std::string error);
    void fetchInPage(std::shared_ptr<BundleRequest> req, std::string url, int version, bool mayDownload);
#endif
    void reapFinished();

    std::string folder_;
    bool ready_ = false;
    std::mutex mutex_; // guards limits_ and the files of one address
    DownloadLimits limits_;
    std::atomic<bool> cancel_{false};
    struct Worker {
        std::thread thread;
        std::shared_ptr<BundleRequest> request;
    };
    std::vector<Worker> workers_;
};

// The folder name the cache keeps one address's versions in.
std::string cacheKey(const std::string& url);

} // namespace dw::bundles
