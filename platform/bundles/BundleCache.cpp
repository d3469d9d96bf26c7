/*
 * Keeps downloaded bundles on disk, one folder per address and one file per version, and hands
 * each load a request object that is filled in later. A load first tries the cached file, then
 * downloads to a part file, checks it as a bundle and renames it to its final name. Natively this
 * runs on a worker thread per load, with a mutex that lets one fetch work at a time; in the
 * browser, callbacks do it on the page's only thread. open() must succeed before load() or drop()
 * can work, and close() stops and joins the workers.
 */
#include "platform/bundles/BundleCache.h"

#include "platform/bundles/BundleArchive.h"
#include "platform/core/Log.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>
#include <fstream>
#endif

namespace dw::bundles {

namespace fs = std::filesystem;

namespace {
// Comes in the middle of a native part name, with the process and request after it, so open()
// searches for it anywhere in the name.
constexpr const char* kPartSuffix = ".part";
constexpr const char* kAddressNote = "address.txt";

std::string versionFile(int version) { return "v" + std::to_string(version) + ".bundle"; }

// The cache never follows a symbolic link out of itself: its folders are opened
// with O_NOFOLLOW and everything inside them is reached relative to the open
// folder (openat, unlinkat, renameat), so a link planted in the cache is
// refused, and removing an entry removes at most a link, never what it points to.
struct Folder {
    int fd = -1;
    Folder() = default;
    // O_DIRECTORY makes a plain file fail to open and O_NOFOLLOW a link, so ok() means a real
    // folder. O_NOFOLLOW concerns the last part of the path only.
    Folder(int at, const std::string& name)
        : fd(::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}
    // Not copyable, because two owners would close the same descriptor twice.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        if (fd >= 0) ::close(fd);
    }
    bool ok() const { return fd >= 0; }
};

// Looks at the name itself, not at what it points to. A name that does not exist also gives false.
bool isLink(int at, const std::string& name) {
    struct stat st;
    return ::fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

// The names in an open folder (not "." and "..").
std::vector<std::string> namesIn(const Folder& f) {
    std::vector<std::string> out;
    // closedir() closes the descriptor it was given, so it gets a duplicate and `f` stays usable.
    // The duplicate shares its read position with the original, hence the rewind before reading.
    const int copy = ::dup(f.fd);
    DIR* d = copy < 0 ? nullptr : ::fdopendir(copy);
    if (!d) {
        if (copy >= 0) ::close(copy);
        return out;
    }
    ::rewinddir(d);
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") out.push_back(name);
    }
    ::closedir(d);
    return out;
}

std::string linkRefused(const fs::path& p) {
    return p.string() + " is a symbolic link; the bundle cache does not follow links out of itself";
}

// Removes every file of `dir` but `keep` and the address note: the older
// versions, and the parts of downloads that never finished.
void removeOthers(const Folder& dir, const std::string& keep) {
    // The names are collected before the first removal, so deleting does not disturb a listing in
    // progress. Without AT_REMOVEDIR, unlinkat leaves subfolders in place.
    for (const auto& name : namesIn(dir))
        if (name != keep && name != kAddressNote) ::unlinkat(dir.fd, name.c_str(), 0);
}

void writeAddress(const Folder& dir, const std::string& url) {
    const int fd = ::openat(dir.fd, kAddressNote, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return; // only a note for a person looking in the folder
    const std::string line = url + "\n";
    [[maybe_unused]] auto written = ::write(fd, line.data(), line.size());
    ::close(fd);
}
} // namespace

std::string cacheKey(const std::string& url) {
    // FNV-1a: a short, stable folder name for any address.
    std::uint64_t h = 1469598103934665603ull;
    // The bytes are taken as unsigned so that those above 127 are not sign-extended; the product
    // wraps modulo 2^64 by design.
    for (unsigned char c : url) h = (h ^ c) * 1099511628211ull;
    // Sixteen hex digits, padded with zeros, and the closing null.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

BundleCache& BundleCache::get() {
    static BundleCache cache;
    return cache;
}

// Closes first, so no worker of this cache is still writing when old part files are swept away
// below. On failure the cache stays closed and load() answers with an error.
bool BundleCache::open(const std::string& folder) {
    close();
    std::error_code ec;
    fs::create_directories(folder, ec);
    Folder top(AT_FDCWD, folder);
    if (ec || !top.ok()) {
        log("bundle cache: " +
            (isLink(AT_FDCWD, folder) ? linkRefused(folder)
                                      : "cannot make " + folder + (ec ? " (" + ec.message() + ")" : std::string())) +
            "; remote bundles are not loaded");
        return false;
    }
    for (const auto& name : namesIn(top)) {
        if (isLink(top.fd, name)) {
            log("bundle cache: " + linkRefused(fs::path(folder) / name) + "; it is left alone");
            continue;
        }
        Folder dir(top.fd, name);
        // Plain files at the top level do not open as folders and are passed over.
        if (!dir.ok()) continue;
        for (const auto& f : namesIn(dir))
            if (f.find(kPartSuffix) != std::string::npos) ::unlinkat(dir.fd, f.c_str(), 0);
    }
    folder_ = folder;
    cancel_ = false;
    ready_ = true;
    return true;
}

// Workers waiting for the mutex are joined too, so this returns only when every started load has
// finished.
void BundleCache::close() {
    cancel_ = true;
    for (auto& w : workers_)
        if (w.thread.joinable()) w.thread.join();
    workers_.clear();
    ready_ = false;
    // Lowered only after the joins: any sooner, a running download could miss the signal. The next
    // open() starts with it clear.
    cancel_ = false;
}

// Takes the mutex that fetch() holds through a download, so the call waits for a running one, and
// the new limits apply from the next.
void BundleCache::setLimits(const DownloadLimits& l) {
    std::lock_guard lock(mutex_);
    limits_ = l;
}

void BundleCache::reapFinished() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->request->done()) {
            // done() is set in the last statement of fetch(), so this join is short. It cannot be
            // left out: destroying a thread that is still joinable ends the program.
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns at once and never null: even a closed cache answers with a finished request that holds
// the error. Path and error are to be read after done().
std::shared_ptr<BundleRequest> BundleCache::load(const std::string& url, int version, bool mayDownload) {
    auto req = std::make_shared<BundleRequest>();
    if (!ready_) {
        req->error_ = "the bundle cache is not open";
        req->done_ = true;
        return req;
    }
#ifdef __EMSCRIPTEN__
    fetchInPage(req, url, version, mayDownload);
#else
    reapFinished();
    // The thread and the worker list each hold the request, so the caller may let go of its own
    // copy early.
    workers_.push_back({std::thread(&BundleCache::fetch, this, req, url, version, mayDownload), req});
#endif
    return req;
}

// True only when a regular file was removed; a missing version, a link or a failed removal gives
// false.
bool BundleCache::drop(const std::string& url, int version) {
    if (!ready_) return false;
    // Without the lock, which a download of any address holds for minutes: one
    // unlink is atomic, and a load that races it only fetches the bundle anew.
    Folder top(AT_FDCWD, folder_);
    // If `top` did not open, its descriptor is -1 and this relative open fails as well, so testing
    // `dir` covers both.
    Folder dir(top.fd, cacheKey(url));
    struct stat st;
    const std::string name = versionFile(version);
    if (!dir.ok() || ::fstatat(dir.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return false;
    return ::unlinkat(dir.fd, name.c_str(), 0) == 0;
}

void BundleCache::fetch(std::shared_ptr<BundleRequest> req, std::string url, int version, bool mayDownload) {
    const std::string key = cacheKey(url);
    const fs::path dirPath = fs::path(folder_) / key;
    const std::string finalName = versionFile(version);
    const std::string final = (dirPath / finalName).string();
    {
        // One address at a time: two loaders of one bundle download it once.
        std::lock_guard lock(mutex_);
        req->error_ = fetchLocked(url, dirPath, finalName, mayDownload, req.get());
        if (req->error_.empty()) req->path_ = final;
    }
    // Written last, so that a caller who waits for done() finds the error or the path already in
    // place.
    req->done_ = true;
}

// Runs with mutex_ held by fetch(). An empty result means success, with the bundle under its final
// name.
std::string BundleCache::fetchLocked(const std::string& url, const fs::path& dirPath, const std::string& finalName,
                                     bool mayDownload, BundleRequest* req) {
    Folder top(AT_FDCWD, folder_);
    if (!top.ok()) return isLink(AT_FDCWD, folder_) ? linkRefused(folder_) : "cannot open the cache folder " + folder_;
    const std::string key = dirPath.filename().string();
    ::mkdirat(top.fd, key.c_str(), 0755);
    // The result of mkdirat is ignored, since the folder usually exists already; whether it opens
    // here decides.
    Folder dir(top.fd, key);
    if (!dir.ok()) return isLink(top.fd, key) ? linkRefused(dirPath) : "cannot make the cache folder " + dirPath.string();

    std::string error;
    struct stat st;
    // A cached file counts only if it opens as a bundle, and `downloaded_` then stays false. A
    // link is reported and left in place, while anything damaged is removed and the load goes on
    // as if it had not been there.
    if (::fstatat(dir.fd, finalName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode)) return linkRefused(dirPath / finalName);
        if (S_ISREG(st.st_mode) && BundleArchive::openFile((dirPath / finalName).string(), error)) return {};
        ::unlinkat(dir.fd, finalName.c_str(), 0); // damaged in the cache: fetched anew
    }
    if (!mayDownload) {
        // Lets the caller tell "not here, and not allowed to download" from a real failure.
        req->notCached_ = true;
        return "the bundle is not in the cache";
    }
    writeAddress(dir, url);
    // For version 3 the name is "v3.bundle.part-", the process id, "-" and the request's address
    // as a number, so neither two processes nor two live requests write to the same part.
    const std::string partName = finalName + kPartSuffix + "-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(reinterpret_cast<std::uintptr_t>(req));
    const std::string part = (dirPath / partName).string();
    DownloadLimits limits = limits_;
    error = download(url, part, limits, &cancel_);
    // The check comes before the rename, so a broken download never takes the final name. The
    // rename stays within one folder and replaces in one step: a reader finds no file or a whole
    // one.
    if (error.empty() && !BundleArchive::openFile(part, error)) error = "the download is not a usable bundle: " + error;
    if (error.empty() && ::renameat(dir.fd, partName.c_str(), dir.fd, finalName.c_str()) != 0)
        error = std::string("cannot move the download into the cache: ") + std::strerror(errno);
    if (!error.empty()) {
        ::unlinkat(dir.fd, partName.c_str(), 0);
        return error;
    }
    // Older versions go only now; after a failed download they are still there.
    removeOthers(dir, finalName);
    req->downloaded_ = true;
    return {};
}

#ifdef __EMSCRIPTEN__
// The page's counterpart to the end of fetchLocked(). A non-empty `error` skips the check and the
// move and goes straight to removing the part. The caller sets `done_` afterwards.
void BundleCache::placeDownload(BundleRequest& req, const fs::path& part, const fs::path& final, std::string error) {
    std::error_code ec;
    if (error.empty() && !BundleArchive::openFile(part.string(), error))
        error = "the download is not a usable bundle: " + error;
    if (error.empty()) {
        fs::rename(part, final, ec);
        if (ec) error = "cannot move the download into the cache: " + ec.message();
    }
    if (error.empty()) {
        removeOthers(Folder(AT_FDCWD, final.parent_path().string()), final.filename().string());
        req.path_ = final.string();
        req.downloaded_ = true;
    } else {
        // Uses the form with an error code, so a part that was never written does not throw or
        // hide the real error.
        fs::remove(part, ec);
        req.error_ = error;
    }
}

namespace {
// What the callbacks need, passed through the fetch's user pointer because they are plain
// functions without captures. Whichever callback runs deletes it; until then it keeps the request
// alive.
struct PageFetch {
    BundleCache* cache;
    std::shared_ptr<BundleRequest> req;
    fs::path part, final;
    std::size_t maxBytes;
};
} // namespace

// The page's download: the browser's fetch, answered later on this (the only) thread; the same
// checks and the same move into place as a download on a worker thread.
void BundleCache::fetchInPage(std::shared_ptr<BundleRequest> req, std::string url, int version, bool mayDownload) {
    const fs::path dir = fs::path(folder_) / cacheKey(url);
    const fs::path final = dir / versionFile(version);
    std::error_code ec;
    std::string error;
    fs::create_directories(dir, ec);
    if (ec) {
        req->error_ = "cannot make the cache folder " + dir.string();
        req->done_ = true;
        return;
    }
    // A hit finishes the request before load() has even returned, so a caller may find done() true
    // at once.
    if (fs::exists(final, ec) && BundleArchive::openFile(final.string(), error)) {
        req->path_ = final.string();
        req->done_ = true;
        return;
    }
    if (fs::exists(final, ec)) fs::remove(final, ec); // damaged in the cache: fetched anew
    if (!mayDownload) {
        req->notCached_ = true;
        req->error_ = "the bundle is not in the cache";
        req->done_ = true;
        return;
    }
    std::ofstream(dir / "address.txt") << url << '\n';
    auto* job = new PageFetch{this, req, dir / (versionFile(version) + kPartSuffix), final, limits_.maxBytes};
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = unsigned(limits_.totalTimeoutMs);
    attr.userData = job;
    attr.onsuccess = [](emscripten_fetch_t* f) {
        auto* job = static_cast<PageFetch*>(f->userData);
        std::string error;
        if (f->status < 200 || f->status >= 300) {
            error = "the server answered HTTP " + std::to_string(f->status);
        } else if (f->numBytes > job->maxBytes) {
            error = "the download is larger than " + std::to_string(job->maxBytes) + " bytes";
        } else {
            // The stream is closed at the end of this block, before placeDownload() opens the same
            // file. The flush brings a write error to light while it can still be reported.
            std::ofstream out(job->part, std::ios::binary);
            out.write(f->data, std::streamsize(f->numBytes));
            if (!out.flush()) error = "cannot write " + job->part.string();
        }
        job->cache->placeDownload(*job->req, job->part, job->final, error);
        job->req->done_ = true;
        // Frees the downloaded bytes in `f`, so it comes after their last use.
        emscripten_fetch_close(f);
        delete job;
    };
    attr.onerror = [](emscripten_fetch_t* f) {
        auto* job = static_cast<PageFetch*>(f->userData);
        // A status of 0 means that no HTTP answer arrived at all.
        job->req->error_ = f->status ? "the server answered HTTP " + std::to_string(f->status)
                                     : std::string("the download failed (no connection, or the address refused it)");
        job->req->done_ = true;
        emscripten_fetch_close(f);
        delete job;
    };
    emscripten_fetch(&attr, url.c_str());
}
#endif

} // namespace dw::bundles
