/*
 * Keeps painted pictures in one file between runs, so later starts read pixels instead of painting
 * them. open only notes the path and version; the first lookup or put loads the file, checking it
 * whole before its pictures are used. bake hands out sprites whose reload callbacks fetch pixels
 * from a shared Store, which finds them either in memory (painted since the last save) or at an
 * offset in the open file. save writes both kinds to a new file, swaps it in and drops the pixels
 * from memory.
 */
#include "platform/ui/SpriteCache.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <optional>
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
// 32 bytes in all. The checksum is the last field, at offset 24, and write relies on that when it
// goes back to fill it in.
constexpr std::size_t kHeader = sizeof kMark + 4 + 4 + 8 + 8;
// No picture of a game is larger; a size past it is damage, not a picture.
constexpr std::uint32_t kMaxSide = 8192;
// Several times every picture of the game together (the menu's and the icons'
// make about 14 MB); a larger file is not read at all.
constexpr std::uint64_t kMaxFileBytes = 128ull << 20;

// Eight bytes a step: the file is megabytes and is checked on every start. Fed
// in pieces of any length, it sums as if fed all at once.
class Checksum {
public:
    // Bytes left over from the last call are completed to a word first. Pieces of 5 and 11 bytes:
    // 5 are held, 3 more finish that word, and the other 8 go in as one step, just as 16 at once
    // would.
    void add(const std::uint8_t* p, std::size_t n) {
        while (n > 0 && held_ > 0) take(*p++), --n;
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            word(w);
        }
        while (n > 0) take(*p++), --n;
    }
    // Leftover bytes are mixed into a copy, so asking for the value leaves the running sum as it
    // was.
    std::uint64_t value() const {
        std::uint64_t h = h_;
        for (std::size_t i = 0; i < held_; ++i) h = (h ^ part_[i]) * kPrime;
        return h;
    }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3ull;
    void word(std::uint64_t w) {
        h_ = (h_ ^ w) * kPrime;
        h_ ^= h_ >> 29;
    }
    void take(std::uint8_t b) {
        part_[held_++] = b;
        if (held_ < 8) return;
        std::uint64_t w;
        std::memcpy(&w, part_, 8);
        word(w);
        held_ = 0;
    }
    std::uint64_t h_ = 0xcbf29ce484222325ull;
    std::uint8_t part_[8] = {};
    std::size_t held_ = 0;
};

// pread leaves the descriptor's position alone, so reads at different offsets do not depend on
// each other. A short read carries on where it stopped; reaching the end of the file before n
// bytes is a failure.
bool readAt(int fd, void* into, std::size_t n, std::uint64_t at) {
    auto* p = static_cast<std::uint8_t*>(into);
    for (std::size_t got = 0; got < n;) {
        const ssize_t r = ::pread(fd, p + got, n - got, off_t(at + got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        got += std::size_t(r);
    }
    return true;
}

// Reads the file's fields in turn, no further than its end.
struct Reader {
    int fd;
    std::uint64_t at, end;
    template <class T> bool take(T& out) {
        // Comparing with what is left, rather than adding to at, cannot overflow, and at never
        // passes end.
        if (end - at < sizeof(T) || !readAt(fd, &out, sizeof(T), at)) return false;
        at += sizeof(T);
        return true;
    }
    bool takeText(std::string& out) {
        std::uint32_t n = 0;
        // The length is held to the rest of the file before the string is sized by it.
        if (!take(n) || end - at < n) return false;
        out.resize(n);
        if (n > 0 && !readAt(fd, out.data(), n, at)) return false;
        at += n;
        return true;
    }
};

// The sum of the file's bytes from `at` to `end`, read a piece at a time; nullopt when they cannot be read.
std::optional<std::uint64_t> sumOf(int fd, std::uint64_t at, std::uint64_t end) {
    std::vector<std::uint8_t> piece(std::size_t(256) << 10);
    Checksum sum;
    while (at < end) {
        const std::size_t n = std::size_t(std::min<std::uint64_t>(piece.size(), end - at));
        if (!readAt(fd, piece.data(), n, at)) return std::nullopt;
        sum.add(piece.data(), n);
        at += n;
    }
    return sum.value();
}

// Writes what it is handed and sums it on the way.
struct Writer {
    std::FILE* f;
    Checksum sum;
    std::uint64_t written = 0;
    bool ok = true;
    // After a failure later calls do nothing, so a caller can write on and check ok once at the
    // end.
    void put(const void* p, std::size_t n) {
        if (!ok || n == 0) return;
        ok = std::fwrite(p, 1, n, f) == n;
        sum.add(static_cast<const std::uint8_t*>(p), n);
        written += n;
    }
    template <class T> void put(const T& v) { put(&v, sizeof v); }
    void putText(const std::string& t) {
        put(std::uint32_t(t.size()));
        put(t.data(), t.size());
    }
};
} // namespace

SpriteCache& SpriteCache::shared() {
    static SpriteCache cache;
    return cache;
}

SpriteCache::Store::~Store() {
    if (fd >= 0) ::close(fd);
}

const SpriteCache::Entry* SpriteCache::Store::find(const std::string& key) const {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
}

// Pixels in memory come first, since a picture painted after the last save has no place in the
// file yet. The caller provides room for e.bytes().
bool SpriteCache::Store::read(const Entry& e, std::uint8_t* into) const {
    if (!e.rgba.empty()) {
        std::memcpy(into, e.rgba.data(), e.bytes());
        return true;
    }
    return fd >= 0 && readAt(fd, into, e.bytes(), e.offset);
}

// Reads into a buffer of its own, so a failure leaves the sprite's pixels alone. The size must
// match because the sprite was handed out with it.
bool SpriteCache::Store::readInto(const std::string& key, Sprite& s) const {
    const Entry* e = find(key);
    if (!e || e->width != s.width || e->height != s.height) return false;
    std::vector<std::uint8_t> px(e->bytes());
    if (!read(*e, px.data())) return false;
    s.rgba = std::move(px);
    return true;
}

// A key put again keeps its place in order and takes the new pixels, so order lists each key once.
void SpriteCache::Store::put(const std::string& key, const Sprite& s) {
    auto [it, added] = entries.try_emplace(key);
    if (added) order.push_back(key);
    it->second.name = s.name;
    it->second.width = s.width;
    it->second.height = s.height;
    it->second.rgba = s.rgba;
    dirty = true;
}

void SpriteCache::open(std::string path, std::uint32_t version) {
    close();
    path_ = std::move(path);
    version_ = version;
}

// Makes a new Store instead of emptying the old one: reload callbacks of sprites already handed
// out share the old one and go on reading from it. Its descriptor closes when the last of them
// lets go. Nothing is saved here.
void SpriteCache::close() {
    path_.clear();
    loaded_ = unwritable_ = false;
    store_ = std::make_shared<Store>();
    stats_ = {};
}

void SpriteCache::load() {
    // Set before trying, so a missing or refused file is looked at once per open and then counts
    // as an empty cache.
    loaded_ = true;
    Store& store = *store_;
    // Not blocking: a FIFO in the file's place must not hold the start.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        log("pictures cache: none at " + path_ + " yet; the pictures are painted and kept there");
        store.dirty = true;
        return;
    }
    struct stat st;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // Leaves the store empty and dirty, so that the next save replaces the file. Callers build the
    // errno text before this runs, as closing fd could change errno.
    auto refuse = [&](const std::string& why) {
        ::close(fd);
        store.entries.clear();
        store.order.clear();
        log("pictures cache: " + path_ + " " + why);
        store.dirty = true;
    };
    auto damaged = [&](const std::string& why) {
        refuse("is damaged (" + why + "); the pictures are painted again");
    };
    if (!regular) return refuse("is not a regular file; the pictures are painted again");
    const std::uint64_t fileSize = std::uint64_t(st.st_size);
    if (fileSize > kMaxFileBytes)
        return refuse("is larger than the pictures can need (" + std::to_string(kMaxFileBytes) +
                      " bytes); the pictures are painted again");
    // The header first: only a pictures cache of this version and of the size the file has is read further.
    char mark[sizeof kMark] = {};
    std::uint32_t version = 0, count = 0;
    std::uint64_t size = 0, sum = 0;
    Reader in{fd, 0, fileSize};
    const bool whole = fileSize >= kHeader;
    if (whole && !in.take(mark))
        return refuse("cannot be read (" + std::string(std::strerror(errno)) + "); the pictures are painted again");
    if (!whole || std::memcmp(mark, kMark, sizeof kMark) != 0) return damaged("not a pictures cache");
    in.take(version);
    in.take(count);
    in.take(size);
    in.take(sum);
    if (version != version_)
        return refuse("holds version " + std::to_string(version) + " of the pictures, not " +
                      std::to_string(version_) + "; they are painted again");
    // The file is known to hold the 32-byte header by now, so the subtraction cannot wrap. A file
    // of 132 bytes must declare 100.
    if (size != fileSize - kHeader) return damaged("cut short or too long");
    const auto body = sumOf(fd, kHeader, fileSize);
    if (!body)
        return refuse("cannot be read (" + std::string(std::strerror(errno)) + "); the pictures are painted again");
    if (*body != sum) return damaged("its checksum is wrong");
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string key, name;
        if (!in.takeText(key) || !in.takeText(name)) return damaged("a name runs past the end");
        std::uint32_t w = 0, h = 0;
        if (!in.take(w) || !in.take(h) || w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
            return damaged("a picture has no sensible size");
        Entry e;
        e.name = std::move(name);
        e.width = int(w);
        e.height = int(h);
        // Only the place of the pixels is kept; they are read when a sprite needs them.
        e.offset = in.at;
        if (in.end - in.at < e.bytes()) return damaged("a picture runs past the end");
        in.at += e.bytes();
        // When a key appears twice the first picture stays, and order still gets the key once.
        if (store.entries.emplace(key, std::move(e)).second) store.order.push_back(std::move(key));
    }
    if (in.at != fileSize) return damaged("bytes after the last picture");
    // From here the store owns the descriptor. The returns above that had it open went through
    // refuse, which closes it.
    store.fd = fd;
}

// Changes the sprite only once all its pixels are in hand; false leaves it as it was, for the
// caller to paint.
bool SpriteCache::fill(const std::string& key, Sprite& into) {
    if (!isOpen()) return false;
    if (!loaded_) load();
    const Entry* e = store_->find(key);
    if (!e) return false;
    std::vector<std::uint8_t> px(e->bytes());
    if (!store_->read(*e, px.data())) {
        log("pictures cache: " + path_ + " cannot be read (" + std::string(std::strerror(errno)) +
            "); the picture is painted again");
        return false;
    }
    into.name = e->name;
    into.width = e->width;
    into.height = e->height;
    into.rgba = std::move(px);
    ++into.version;
    ++stats_.read;
    return true;
}

void SpriteCache::put(const std::string& key, const Sprite& s) {
    if (!isOpen() || s.width <= 0 || s.height <= 0) return;
    // The file holds no pixel length of its own, load works it out from the sides: a 2x3 picture
    // must have 24 bytes.
    if (s.rgba.size() != std::size_t(s.width) * std::size_t(s.height) * 4) return;
    if (!loaded_) load();
    store_->put(key, s);
}

// The callback holds the store and the key, not an offset, so it still finds the pixels after save
// has moved them to a new file, and after close.
void SpriteCache::letReload(Sprite& s, const std::shared_ptr<Store>& store, const std::string& key) {
    s.reloadVersion = s.version;
    s.reload = [store, key](Sprite& into) { return store->readInto(key, into); };
}

// Returns a sprite with its pixels already there, read or painted on the spot; the other bake puts
// that off until reload.
SpritePtr SpriteCache::bake(const std::string& key, const std::function<SpritePtr()>& paint) {
    if (!isOpen()) return paint();
    auto s = std::make_shared<Sprite>();
    if (fill(key, *s)) {
        letReload(*s, store_, key);
        return s;
    }
    SpritePtr painted = paint();
    if (painted) {
        put(key, *painted);
        if (store_->find(key)) letReload(*painted, store_, key);
        ++stats_.painted;
    }
    return painted;
}

// Returns a sprite that has its size but no pixels. They are read, or painted for the first time,
// when its reload is called, so a picture that is never needed costs no painting.
SpritePtr SpriteCache::bake(const std::string& key, std::string name, int width, int height,
                            std::function<SpritePtr()> paint) {
    if (!isOpen() || width <= 0 || height <= 0) return paint();
    if (!loaded_) load();
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->width = width;
    s->height = height;
    if (const Entry* e = store_->find(key); e && e->width == width && e->height == height) {
        ++stats_.read;
        letReload(*s, store_, key);
        return s;
    }
    // Counted when the sprite is handed out, whether or not it is painted later.
    ++stats_.painted;
    s->reloadVersion = s->version;
    // The store is asked first, so after one painting later reloads get the kept pixels and paint
    // does not run again.
    s->reload = [store = store_, key, paint = std::move(paint), refused = false](Sprite& into) mutable {
        if (store->readInto(key, into)) return true;
        if (refused) return false; // said once: a picture that paints wrong is not painted every frame
        SpritePtr painted = paint();
        if (!painted || painted->width != into.width || painted->height != into.height ||
            painted->rgba.size() != std::size_t(into.width) * std::size_t(into.height) * 4) {
            log("picture \"" + key + "\" was not painted at the size it was asked for; it is not drawn");
            refused = true;
            return false;
        }
        // Makes the store dirty again: a picture first painted after a save needs another save to
        // reach the file.
        store->put(key, *painted);
        into.rgba = std::move(painted->rgba);
        return true;
    };
    return s;
}

// Collects the new places in offsets and leaves the entries as they are, because their offsets are
// still needed to copy from the old file and this write may yet fail.
bool SpriteCache::write(std::FILE* f, std::unordered_map<std::string, std::uint64_t>& offsets) {
    const Store& store = *store_;
    std::uint64_t size = 0;
    // The 16 is two text lengths, width and height at 4 bytes each. A 2x2 picture with a 4-byte
    // key and a 6-byte name takes 4 + 6 + 16 + 16 = 42.
    for (const auto& key : store.order) size += key.size() + store.find(key)->name.size() + 16 + store.find(key)->bytes();
    Writer out{f, {}, 0, true};
    out.put(kMark, sizeof kMark);
    out.put(version_);
    out.put(std::uint32_t(store.order.size()));
    out.put(size);
    out.put(std::uint64_t(0)); // the body's checksum, once it is written
    // The sum starts afresh after the header, but written runs on, so offsets count from the start
    // of the file. With that 4-byte key and 6-byte name, the first picture's pixels begin at 32 +
    // 8 + 10 + 8 = 58.
    out.sum = {};
    std::vector<std::uint8_t> piece;
    for (const auto& key : store.order) {
        const Entry& e = *store.find(key);
        out.putText(key);
        out.putText(e.name);
        out.put(std::uint32_t(e.width));
        out.put(std::uint32_t(e.height));
        offsets[key] = out.written;
        if (!e.rgba.empty()) {
            out.put(e.rgba.data(), e.rgba.size());
            continue;
        }
        // Pictures not painted this run come over from the old file a piece at a time.
        piece.resize(std::size_t(256) << 10);
        for (std::uint64_t at = 0; at < e.bytes() && out.ok;) {
            const std::size_t n = std::size_t(std::min<std::uint64_t>(piece.size(), e.bytes() - at));
            // A failed read clears ok, which turns the put below into nothing and ends the loop.
            out.ok = store.fd >= 0 && readAt(store.fd, piece.data(), n, e.offset + at);
            out.put(piece.data(), n);
            at += n;
        }
    }
    const std::uint64_t sum = out.sum.value();
    return out.ok && std::fseek(f, long(kHeader - sizeof sum), SEEK_SET) == 0 &&
           std::fwrite(&sum, 1, sizeof sum, f) == sizeof sum;
}

bool SpriteCache::save() {
    // With nothing to do this is a success; after a failed write it stays false without another
    // try until the cache is closed or opened anew.
    if (!isOpen() || !store_->dirty || unwritable_) return !unwritable_;
    // Written aside and moved into place: a run that stops half-way leaves the old file whole.
    std::string aside = path_ + ".new";
    std::unordered_map<std::string, std::uint64_t> offsets;
    std::FILE* f = std::fopen(aside.c_str(), "w+be");
    bool ok = f && write(f, offsets);
    std::string why = ok ? "" : std::strerror(errno);
    // Read from here on: the old file may be gone once this one takes its place.
    const int written = ok ? ::open(aside.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    // Closing flushes what is still buffered, so an error here is a failed write. It has to be
    // known before the rename, or a short file would replace the good one.
    if (f && std::fclose(f) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    if (ok && written < 0) {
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
        if (written >= 0) ::close(written);
        std::filesystem::remove(aside, ec);
        log("pictures cache: " + path_ + " cannot be written (" + why +
            "); the pictures are painted in memory on every start");
        unwritable_ = true;
        return false;
    }
    // Only after the rename is the old descriptor given up; until then the entries' offsets belong
    // to it.
    Store& store = *store_;
    if (store.fd >= 0) ::close(store.fd);
    store.fd = written;
    // The new offsets and the new descriptor go together. Clearing rgba is what sends read to the
    // file from now on, and it frees the memory of pictures painted this run.
    for (auto& [key, e] : store.entries) {
        e.offset = offsets[key];
        e.rgba.clear();
        e.rgba.shrink_to_fit();
    }
    store.dirty = false;
    return true;
}

} // namespace dw
