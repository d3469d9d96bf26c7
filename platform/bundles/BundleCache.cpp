#include "platform/bundles/BundleCache.h"

#include "platform/bundles/BundleArchive.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>
#endif

namespace dw::bundles {

namespace fs = std::filesystem;

namespace {
constexpr const char* kPartSuffix = ".part";

std::string versionFile(int version) { return "v" + std::to_string(version) + ".bundle"; }

// Removes every file of `dir` but `keep`: the older versions, and the parts of
// downloads that never finished.
void removeOthers(const fs::path& dir, const std::string& keep) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name != keep && name != "address.txt") fs::remove(e.path(), ec);
    }
}
} // namespace

std::string cacheKey(const std::string& url) {
    // FNV-1a: a short, stable folder name for any address.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : url) h = (h ^ c) * 1099511628211ull;
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

BundleCache& BundleCache::get() {
    static BundleCache cache;
    return cache;
}

bool BundleCache::open(const std::string& folder) {
    close();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return false;
    for (const auto& dir : fs::directory_iterator(folder, ec)) {
        if (!dir.is_directory()) continue;
        for (const auto& f : fs::directory_iterator(dir.path(), ec))
            if (f.path().filename().string().find(kPartSuffix) != std::string::npos) fs::remove(f.path(), ec);
    }
    folder_ = folder;
    cancel_ = false;
    ready_ = true;
    return true;
}

void BundleCache::close() {
    cancel_ = true;
    for (auto& w : workers_)
        if (w.thread.joinable()) w.thread.join();
    workers_.clear();
    ready_ = false;
    cancel_ = false;
}

void BundleCache::setLimits(const DownloadLimits& l) {
    std::lock_guard lock(mutex_);
    limits_ = l;
}

void BundleCache::reapFinished() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->request->done()) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<BundleRequest> BundleCache::load(const std::string& url, int version) {
    auto req = std::make_shared<BundleRequest>();
    if (!ready_) {
        req->error_ = "the bundle cache is not open";
        req->done_ = true;
        return req;
    }
#ifdef __EMSCRIPTEN__
    fetchInPage(req, url, version);
#else
    reapFinished();
    workers_.push_back({std::thread(&BundleCache::fetch, this, req, url, version), req});
#endif
    return req;
}

void BundleCache::fetch(std::shared_ptr<BundleRequest> req, std::string url, int version) {
    const fs::path dir = fs::path(folder_) / cacheKey(url);
    const fs::path final = dir / versionFile(version);
    std::error_code ec;
    std::string error;
    {
        // One address at a time: two loaders of one bundle download it once.
        std::lock_guard lock(mutex_);
        fs::create_directories(dir, ec);
        if (ec) {
            req->error_ = "cannot make the cache folder " + dir.string();
        } else if (fs::exists(final, ec) && BundleArchive::openFile(final.string(), error)) {
            req->path_ = final.string();
        } else {
            if (fs::exists(final, ec)) fs::remove(final, ec); // damaged in the cache: fetched anew
            std::ofstream(dir / "address.txt") << url << '\n';
            const fs::path part = dir / (versionFile(version) + kPartSuffix + "-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(reinterpret_cast<std::uintptr_t>(req.get())));
            DownloadLimits limits = limits_;
            error = download(url, part.string(), limits, &cancel_);
            placeDownload(*req, part, final, error);
        }
    }
    req->done_ = true;
}

void BundleCache::placeDownload(BundleRequest& req, const fs::path& part, const fs::path& final, std::string error) {
    std::error_code ec;
    if (error.empty() && !BundleArchive::openFile(part.string(), error))
        error = "the download is not a usable bundle: " + error;
    if (error.empty()) {
        fs::rename(part, final, ec);
        if (ec) error = "cannot move the download into the cache: " + ec.message();
    }
    if (error.empty()) {
        removeOthers(final.parent_path(), final.filename().string());
        req.path_ = final.string();
        req.downloaded_ = true;
    } else {
        fs::remove(part, ec);
        req.error_ = error;
    }
}

#ifdef __EMSCRIPTEN__
namespace {
struct PageFetch {
    BundleCache* cache;
    std::shared_ptr<BundleRequest> req;
    fs::path part, final;
    std::size_t maxBytes;
};
} // namespace

// The page's download: the browser's fetch, answered later on this (the only) thread; the same
// checks and the same move into place as a download on a worker thread.
void BundleCache::fetchInPage(std::shared_ptr<BundleRequest> req, std::string url, int version) {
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
    if (fs::exists(final, ec) && BundleArchive::openFile(final.string(), error)) {
        req->path_ = final.string();
        req->done_ = true;
        return;
    }
    if (fs::exists(final, ec)) fs::remove(final, ec); // damaged in the cache: fetched anew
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
            std::ofstream out(job->part, std::ios::binary);
            out.write(f->data, std::streamsize(f->numBytes));
            if (!out.flush()) error = "cannot write " + job->part.string();
        }
        job->cache->placeDownload(*job->req, job->part, job->final, error);
        job->req->done_ = true;
        emscripten_fetch_close(f);
        delete job;
    };
    attr.onerror = [](emscripten_fetch_t* f) {
        auto* job = static_cast<PageFetch*>(f->userData);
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
