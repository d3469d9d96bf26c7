#include "platform/ui/SpriteCache.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace dw {

namespace {
// The file: this mark, the painting's version, the picture count, the size and
// checksum of what follows, then per picture its key and its name (each a length
// and the bytes), width, height and RGBA rows.
constexpr char kMark[8] = {'D', 'W', 'P', 'I', 'C', 'S', '0', '1'};
constexpr std::size_t kHeader = sizeof kMark + 4 + 4 + 8 + 8;
// No picture of a game is larger; a size past it is damage, not a picture.
constexpr std::uint32_t kMaxSide = 8192;
// Several times every picture of the game together (the menu's and the icons'
// make about 14 MB); a larger file is not read at all.
constexpr std::uint64_t kMaxFileBytes = 128ull << 20;

std::uint64_t checksum(const std::uint8_t* p, std::size_t n) {
    // Eight bytes a step: the file is megabytes and is checked on every start.
    std::uint64_t h = 0xcbf29ce484222325ull;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

bool readAll(int fd, std::uint8_t* into, std::size_t n) {
    for (std::size_t got = 0; got < n;) {
        const ssize_t r = ::read(fd, into + got, n - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        got += std::size_t(r);
    }
    return true;
}

// The file's bytes, read only once its header says they are a pictures cache of
// this version and of the size the file has: any other file costs one small read. Returns why
// it is refused, or "" (a file of the wrong mark or length is read no further and
// left to the caller's checks with only its header).
std::string readMarked(int fd, std::size_t fileSize, std::uint32_t wanted, std::vector<std::uint8_t>& bytes) {
    bytes.resize(std::min(fileSize, kHeader));
    if (!readAll(fd, bytes.data(), bytes.size())) return "cannot be read (" + std::string(std::strerror(errno)) + ")";
    std::uint32_t version = 0;
    std::uint64_t size = 0;
    if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMark, sizeof kMark) != 0) return {};
    std::memcpy(&version, bytes.data() + sizeof kMark, sizeof version);
    std::memcpy(&size, bytes.data() + kHeader - 16, sizeof size);
    if (version != wanted || size != fileSize - kHeader) return {};
    bytes.resize(fileSize);
    if (!readAll(fd, bytes.data() + kHeader, fileSize - kHeader))
        return "cannot be read (" + std::string(std::strerror(errno)) + ")";
    return {};
}

template <class T> bool take(const std::vector<std::uint8_t>& b, std::size_t& at, T& out) {
    if (b.size() - at < sizeof(T)) return false;
    std::memcpy(&out, b.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}

bool takeText(const std::vector<std::uint8_t>& b, std::size_t& at, std::string& out) {
    std::uint32_t n = 0;
    if (!take(b, at, n) || b.size() - at < n) return false;
    out.assign(reinterpret_cast<const char*>(b.data() + at), n);
    at += n;
    return true;
}

template <class T> void append(std::vector<std::uint8_t>& b, const T& v) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
    b.insert(b.end(), p, p + sizeof(T));
}
} // namespace

SpriteCache& SpriteCache::shared() {
    static SpriteCache cache;
    return cache;
}

void SpriteCache::open(std::string path, std::uint32_t version) {
    close();
    path_ = std::move(path);
    version_ = version;
}

void SpriteCache::close() {
    path_.clear();
    loaded_ = dirty_ = unwritable_ = false;
    file_.clear();
    file_.shrink_to_fit();
    entries_.clear();
    order_.clear();
    stats_ = {};
}

void SpriteCache::load() {
    loaded_ = true;
    // Not blocking: a FIFO in the file's place must not hold the start.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        log("pictures cache: none at " + path_ + " yet; the pictures are painted and kept there");
        dirty_ = true;
        return;
    }
    struct stat st;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    std::vector<std::uint8_t> bytes;
    std::string refused;
    if (!regular)
        refused = "is not a regular file";
    else if (std::uint64_t(st.st_size) > kMaxFileBytes)
        refused = "is larger than the pictures can need (" + std::to_string(kMaxFileBytes) + " bytes)";
    else
        refused = readMarked(fd, std::size_t(st.st_size), version_, bytes);
    ::close(fd);
    if (!refused.empty()) {
        log("pictures cache: " + path_ + " " + refused + "; the pictures are painted again");
        dirty_ = true;
        return;
    }

    auto damaged = [&](const std::string& why) {
        log("pictures cache: " + path_ + " is damaged (" + why + "); the pictures are painted again");
        entries_.clear();
        order_.clear();
        dirty_ = true;
    };
    std::size_t at = sizeof kMark;
    std::uint32_t version = 0, count = 0;
    std::uint64_t size = 0, sum = 0;
    if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMark, sizeof kMark) != 0)
        return damaged("not a pictures cache");
    take(bytes, at, version);
    take(bytes, at, count);
    take(bytes, at, size);
    take(bytes, at, sum);
    if (version != version_) {
        log("pictures cache: " + path_ + " holds version " + std::to_string(version) + " of the pictures, not " +
            std::to_string(version_) + "; they are painted again");
        dirty_ = true;
        return;
    }
    if (size != std::uint64_t(st.st_size) - kHeader) return damaged("cut short or too long");
    if (checksum(bytes.data() + kHeader, bytes.size() - kHeader) != sum) return damaged("its checksum is wrong");
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string key, name;
        if (!takeText(bytes, at, key) || !takeText(bytes, at, name)) return damaged("a name runs past the end");
        std::uint32_t w = 0, h = 0;
        if (!take(bytes, at, w) || !take(bytes, at, h) || w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
            return damaged("a picture has no sensible size");
        std::size_t n = std::size_t(w) * h * 4;
        if (bytes.size() - at < n) return damaged("a picture runs past the end");
        Entry e;
        e.name = std::move(name);
        e.width = int(w);
        e.height = int(h);
        e.offset = at;
        at += n;
        if (entries_.emplace(key, std::move(e)).second) order_.push_back(std::move(key));
    }
    if (at != bytes.size()) return damaged("bytes after the last picture");
    file_ = std::move(bytes);
}

const std::uint8_t* SpriteCache::pixels(const Entry& e) const {
    return e.rgba.empty() ? file_.data() + e.offset : e.rgba.data();
}

bool SpriteCache::fill(const std::string& key, Sprite& into) {
    if (!isOpen()) return false;
    if (!loaded_) load();
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    const Entry& e = it->second;
    const std::uint8_t* p = pixels(e);
    into.name = e.name;
    into.width = e.width;
    into.height = e.height;
    into.rgba.assign(p, p + std::size_t(e.width) * std::size_t(e.height) * 4);
    ++into.version;
    ++stats_.read;
    return true;
}

void SpriteCache::put(const std::string& key, const Sprite& s) {
    if (!isOpen() || s.width <= 0 || s.height <= 0) return;
    if (s.rgba.size() != std::size_t(s.width) * std::size_t(s.height) * 4) return;
    if (!loaded_) load();
    auto [it, added] = entries_.try_emplace(key);
    if (added) order_.push_back(key);
    it->second.name = s.name;
    it->second.width = s.width;
    it->second.height = s.height;
    it->second.rgba = s.rgba;
    dirty_ = true;
}

SpritePtr SpriteCache::bake(const std::string& key, const std::function<SpritePtr()>& paint) {
    if (!isOpen()) return paint();
    auto s = std::make_shared<Sprite>();
    if (fill(key, *s)) return s;
    SpritePtr painted = paint();
    if (painted) {
        put(key, *painted);
        ++stats_.painted;
    }
    return painted;
}

bool SpriteCache::save() {
    if (!isOpen() || !dirty_ || unwritable_) return !unwritable_;
    std::vector<std::uint8_t> body;
    std::size_t total = 0;
    for (const auto& key : order_) {
        const Entry& e = entries_[key];
        total += key.size() + e.name.size() + 16 + std::size_t(e.width) * std::size_t(e.height) * 4;
    }
    body.reserve(total);
    for (const auto& key : order_) {
        const Entry& e = entries_[key];
        for (const std::string* text : {&key, &e.name}) {
            append(body, std::uint32_t(text->size()));
            body.insert(body.end(), text->begin(), text->end());
        }
        append(body, std::uint32_t(e.width));
        append(body, std::uint32_t(e.height));
        const std::uint8_t* p = pixels(e);
        body.insert(body.end(), p, p + std::size_t(e.width) * std::size_t(e.height) * 4);
    }
    std::vector<std::uint8_t> head(kMark, kMark + sizeof kMark);
    append(head, version_);
    append(head, std::uint32_t(order_.size()));
    append(head, std::uint64_t(body.size()));
    append(head, checksum(body.data(), body.size()));

    // Written aside and moved into place: a run that stops half-way leaves the old file whole.
    std::string aside = path_ + ".new";
    std::FILE* f = std::fopen(aside.c_str(), "wb");
    bool ok = f && std::fwrite(head.data(), 1, head.size(), f) == head.size() &&
              std::fwrite(body.data(), 1, body.size(), f) == body.size();
    std::string why = ok ? "" : std::strerror(errno);
    if (f && std::fclose(f) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(aside, path_, ec);
    if (ok && ec) {
        ok = false;
        why = ec.message();
    }
    if (!ok) {
        std::filesystem::remove(aside, ec);
        log("pictures cache: " + path_ + " cannot be written (" + why +
            "); the pictures are painted in memory on every start");
        unwritable_ = true;
        return false;
    }
    dirty_ = false;
    return true;
}

} // namespace dw
