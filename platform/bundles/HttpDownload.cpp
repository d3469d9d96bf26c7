/*
 * Downloads one address into one file and reports the outcome as text, empty for success. In a
 * browser build the function only returns an error. Elsewhere libcurl runs the transfer on the
 * calling thread and calls back into `write` for each piece of the body and `progress` for
 * cancelling, both sharing one Sink on the stack of `download`. The outcome is judged only after
 * the handle and the file are closed.
 */
#include "platform/bundles/HttpDownload.h"

#include <cstdio>
#ifdef __EMSCRIPTEN__
namespace dw::bundles {
// The page has no blocking HTTP client: its bundle cache downloads with the browser's fetch instead.
std::string download(const std::string&, const std::string&, const DownloadLimits&, const std::atomic<bool>*) {
    return "this page downloads through the browser's fetch only";
}
} // namespace dw::bundles
#else
#include <curl/curl.h>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace dw::bundles {

namespace {

struct Sink {
    std::FILE* file = nullptr;
    std::size_t written = 0;
    std::size_t limit = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

// Any return other than `n` makes curl abort. A piece that would pass the limit is refused whole:
// with 90 of 100 bytes written, 10 more fit but 11 write nothing.
std::size_t write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* s = static_cast<Sink*>(user);
    std::size_t n = size * count;
    if (s->written + n > s->limit) {
        s->tooLarge = true;
        return 0; // curl stops with a write error
    }
    if (std::fwrite(data, 1, n, s->file) != n) return 0;
    s->written += n;
    return n;
}

// A nonzero return aborts the transfer, which curl reports as CURLE_ABORTED_BY_CALLBACK.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* s = static_cast<Sink*>(user);
    return s->cancel && s->cancel->load() ? 1 : 0;
}

// Global initialisation must not race between download threads; later callers wait until the first
// has finished it.
void initOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

std::string download(const std::string& url, const std::string& path, const DownloadLimits& limits,
                     const std::atomic<bool>* cancel) {
    initOnce();
    Sink sink;
    sink.limit = limits.maxBytes;
    sink.cancel = cancel;
    // Never through a link planted at the path: a download writes only the file it names.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    sink.file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (!sink.file) {
        // When fdopen fails the descriptor is still ours to close; once it succeeds, fclose closes
        // both.
        if (fd >= 0) ::close(fd);
        return "cannot write " + path;
    }
    CURL* c = curl_easy_init();
    if (!c) {
        std::fclose(sink.file);
        return "the HTTP client could not start";
    }
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    // Keeps curl from using signals for its timeouts, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
    // Refuses a body by its announced length; the count in `write` covers a server that announces
    // none.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &sink);
    // Progress calls are off by default, and without them `cancel` would go unread.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    CURLcode rc = curl_easy_perform(c);
    // Stays 0 when no response came. It has to be read before the cleanup frees the handle.
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(c);
    // On disk before the cache moves it into place.
    bool flushed = std::fflush(sink.file) == 0 && ::fsync(::fileno(sink.file)) == 0;
    std::fclose(sink.file);

    // Tested first, because a stop by `write` reaches `rc` only as a general write error.
    if (sink.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
        return "the download is larger than " + std::to_string(limits.maxBytes) + " bytes";
    if (rc == CURLE_ABORTED_BY_CALLBACK) return "the download was cancelled";
    if (rc != CURLE_OK) return std::string(curl_easy_strerror(rc)) + (errbuf[0] ? std::string(": ") + errbuf : "");
    // curl counts an answer such as 404 as a success, and its error page is then already in the
    // file.
    if (status < 200 || status >= 300) return "the server answered HTTP " + std::to_string(status);
    if (!flushed) return "cannot write " + path;
    return {};
}

} // namespace dw::bundles
#endif
