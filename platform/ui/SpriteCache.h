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
// Not opened (a headless run, a tool), `bake` simply paints.
#include "platform/ui/DrawList.h"

#include <cstdint>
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
    // Forgets the file and every picture read from it (nothing is written).
    void close();
    bool isOpen() const { return !path_.empty(); }

    // The picture of `key`: a copy of the one in the file, else `paint()` (kept for the next save).
    SpritePtr bake(const std::string& key, const std::function<SpritePtr()>& paint);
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
        std::vector<std::uint8_t> rgba; // painted this run
        std::size_t offset = 0;         // else where its pixels lie in the file's bytes
    };
    void load();
    const std::uint8_t* pixels(const Entry& e) const;

    std::string path_;
    std::uint32_t version_ = 0;
    bool loaded_ = false, dirty_ = false, unwritable_ = false;
    std::vector<std::uint8_t> file_; // the file as read
    std::unordered_map<std::string, Entry> entries_;
    std::vector<std::string> order_; // keys in the order they are written
    Stats stats_;
};

} // namespace dw
