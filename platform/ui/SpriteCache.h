#pragma once
// Pictures a game paints in code, kept in one file of the data folder so that
// a later run reads them instead of painting them again (painting the menu is
// most of a start-up's work). Each picture has a key naming what was painted
// and with what; the file holds the version of the painting code it was made
// by, and a file of another version, a damaged one or none at all means
// painting afresh and making the file again. Only a regular file of a size the
// pictures can have is read, and its header before the rest: a FIFO, a device
// or a huge file in its place costs nothing. A folder that cannot be written
// only means painting in memory on every run.
//
// Pixels are read from the file when a picture is asked for, never the whole file
// into memory: a picture handed out by `bake` can be read again, so the renderer
// keeps its GPU copy only (`Sprite::reload`). Pictures painted in a run are kept
// in memory until `save` has written them, then read back the same way.
//
// Not opened (a headless run, a tool), `bake` simply paints.
#include "platform/ui/DrawList.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace dw {

class SpriteCache {
public:
    static SpriteCache& shared();

    // The file and the version its pictures must be of; read at the first look-up.
    void open(std::string path, std::uint32_t version);
    // Forgets the file and every picture read from it (nothing is written). The pictures
    // handed out keep what they need to read or paint their pixels again.
    void close();
    bool isOpen() const { return !path_.empty(); }

    // The picture of `key`: the one in the file, else `paint()` (kept for the next save).
    // Either way it can read its pixels again from here (`Sprite::reload`).
    SpritePtr bake(const std::string& key, const std::function<SpritePtr()>& paint);
    // The same for a picture whose name and size are known before it is painted: its pixels
    // are read or painted only when they are first asked for (when it is first drawn), so a
    // screen never shown costs nothing. `paint` is kept for then and must own what it uses;
    // the pixels are the same bytes `paint` gives at once. Not opened, it paints at once.
    SpritePtr bake(const std::string& key, std::string name, int width, int height, std::function<SpritePtr()> paint);
    // Copies the picture of `key` into `into` (its name, size, pixels, a new version); false when the file has none.
    bool fill(const std::string& key, Sprite& into);
    void put(const std::string& key, const Sprite& s);

    // Writes the file again when something was painted since it was read. False, with one
    // log line for the whole run, when it cannot be written: the game goes on painting.
    bool save();

    struct Stats {
        int read = 0;    // pictures served from the file
        int painted = 0; // pictures painted because the file had none
    };
    const Stats& stats() const { return stats_; }

private:
    struct Entry {
        std::string name;
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba; // painted this run and not written yet
        std::uint64_t offset = 0;       // else where its pixels lie in the file
        std::size_t bytes() const { return std::size_t(width) * std::size_t(height) * 4; }
    };
    // The file's index and the file itself, shared with the pictures handed out so that
    // they can read their pixels again for as long as they live.
    struct Store {
        int fd = -1;
        bool dirty = false;
        std::unordered_map<std::string, Entry> entries;
        std::vector<std::string> order; // keys in the order they are written
        ~Store();
        const Entry* find(const std::string& key) const;
        bool read(const Entry& e, std::uint8_t* into) const;
        bool readInto(const std::string& key, Sprite& s) const; // pixels only, of a sprite of that size
        void put(const std::string& key, const Sprite& s);
    };
    void load();
    static void letReload(Sprite& s, const std::shared_ptr<Store>& store, const std::string& key);
    bool write(std::FILE* f, std::unordered_map<std::string, std::uint64_t>& offsets);

    std::string path_;
    std::uint32_t version_ = 0;
    bool loaded_ = false, unwritable_ = false;
    std::shared_ptr<Store> store_ = std::make_shared<Store>();
    Stats stats_;
};

} // namespace dw
