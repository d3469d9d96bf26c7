/*
 * Opens a zip bundle read-only, from a file or from memory, and hands it out only once its listing
 * and manifest have passed. Both openers end in check(), which holds the entries to limits on
 * count, name and size, then fetches the manifest through read() and matches its assets to the
 * entries. read() compares the unpacked size with the stated one. Failures give null or nullopt,
 * with the reason in error.
 */
#include "platform/bundles/BundleArchive.h"

#include <set>
#include <zip.h>

namespace dw::bundles {

struct BundleArchive::Zip {
    zip_t* z = nullptr;
    ~Zip() {
        // Discarding closes the archive without writing anything back.
        if (z) zip_discard(z);
    }
};

BundleArchive::BundleArchive() : zip_(std::make_unique<Zip>()) {}
// Defaulted here because unique_ptr needs the complete Zip type to delete it.
BundleArchive::~BundleArchive() = default;

namespace {
std::string zipError(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    // Copied into a string before zip_error_fini, which may free the text.
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}
} // namespace

std::unique_ptr<BundleArchive> BundleArchive::openFile(const std::string& path, std::string& error) {
    std::unique_ptr<BundleArchive> a(new BundleArchive());
    int code = 0;
    a->zip_->z = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!a->zip_->z) {
        error = "not a readable bundle archive (" + zipError(code) + ")";
        return nullptr;
    }
    return check(std::move(a), error);
}

std::unique_ptr<BundleArchive> BundleArchive::openMemory(std::string bytes, std::string& error) {
    std::unique_ptr<BundleArchive> a(new BundleArchive());
    // The zip source reads this buffer in place and does not own it, so the bytes must stay
    // unchanged for as long as the archive is open.
    a->bytes_ = std::move(bytes);
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* src = zip_source_buffer_create(a->bytes_.data(), a->bytes_.size(), 0, &e);
    if (src) {
        a->zip_->z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &e);
        // A successful open takes over the source; after a failed one it is still ours to free.
        if (!a->zip_->z) zip_source_free(src);
    }
    if (!a->zip_->z) {
        error = std::string("not a readable bundle archive (") + zip_error_strerror(&e) + ")";
        zip_error_fini(&e);
        return nullptr;
    }
    zip_error_fini(&e);
    return check(std::move(a), error);
}

// Owns the archive while checking, so each early return of null also closes it.
std::unique_ptr<BundleArchive> BundleArchive::check(std::unique_ptr<BundleArchive> a, std::string& error) {
    zip_t* z = a->zip_->z;
    zip_int64_t n = zip_get_num_entries(z, 0);
    if (n <= 0) {
        error = "the bundle archive is empty";
        return nullptr;
    }
    if (std::size_t(n) > kMaxEntries) {
        error = "the bundle archive holds more than " + std::to_string(kMaxEntries) + " entries";
        return nullptr;
    }
    std::set<std::string> names;
    std::size_t total = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // libzip marks which fields it filled in, so name and size are used only when their bits
        // are set.
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE)) {
            error = "the bundle archive has an unreadable entry";
            return nullptr;
        }
        std::string name = st.name;
        // Folders are listed with a trailing slash; they hold nothing of their own.
        bool folder = !name.empty() && name.back() == '/';
        // With the slash gone, a folder "art/" and a file "art" count as the same name and are
        // refused as a duplicate.
        if (folder) name.pop_back();
        if (!safeEntryName(name)) {
            error = "the bundle archive has an entry that escapes its folder";
            return nullptr;
        }
        if (!names.insert(name).second) {
            error = "the bundle archive holds \"" + name + "\" twice";
            return nullptr;
        }
        // Tested before the size is added, so the running total grows by at most one entry limit
        // before its own test.
        if (st.size > kMaxEntryBytes) {
            error = "the bundle entry \"" + name + "\" is larger than " + std::to_string(kMaxEntryBytes) + " bytes";
            return nullptr;
        }
        total += std::size_t(st.size);
        if (total > kMaxTotalBytes) {
            error = "the bundle archive is larger than " + std::to_string(kMaxTotalBytes) + " bytes unpacked";
            return nullptr;
        }
    }
    if (!names.count(kManifestEntry)) {
        error = "the bundle archive has no manifest";
        return nullptr;
    }
    auto text = a->read(kManifestEntry, error);
    if (!text) return nullptr;
    auto manifest = parseManifest(*text, error);
    if (!manifest) return nullptr;
    for (const auto& asset : manifest->assets)
        if (!names.count(asset.file)) {
            error = "the bundle has no file \"" + asset.file + "\" for its asset \"" + asset.name + "\"";
            return nullptr;
        }
    // Set last, once each asset's file has been found among the names.
    a->manifest_ = std::move(*manifest);
    return a;
}

std::optional<std::string> BundleArchive::read(const std::string& entry, std::string& error) const {
    zip_t* z = zip_->z;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(z, entry.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        error = "the bundle has no entry \"" + entry + "\"";
        return std::nullopt;
    }
    if (st.size > kMaxEntryBytes) {
        error = "the bundle entry \"" + entry + "\" is too large";
        return std::nullopt;
    }
    zip_file_t* f = zip_fopen(z, entry.c_str(), 0);
    if (!f) {
        error = "the bundle entry \"" + entry + "\" cannot be opened (" + zip_strerror(z) + ")";
        return std::nullopt;
    }
    // Read one byte past the stated size: an entry whose data is longer than
    // its header says is refused instead of trusted.
    std::string out(std::size_t(st.size) + 1, '\0');
    std::size_t got = 0;
    bool failed = false;
    // One zip_fread may return less than asked, so this reads until the end of the data or a full
    // buffer.
    while (got < out.size()) {
        zip_int64_t r = zip_fread(f, out.data() + got, out.size() - got);
        if (r < 0) {
            failed = true;
            break;
        }
        if (r == 0) break;
        got += std::size_t(r);
    }
    // The text belongs to the open entry, so it is copied before zip_fclose.
    std::string why = failed ? zip_file_strerror(f) : "";
    zip_fclose(f);
    if (failed) {
        error = "the bundle entry \"" + entry + "\" is damaged (" + why + ")";
        return std::nullopt;
    }
    // With a stated size of 10 the buffer holds 11: longer data stops at 11 and shorter data, say
    // 8, ends early, and both differ from 10.
    if (got != st.size) {
        error = "the bundle entry \"" + entry + "\" is not the size its header says";
        return std::nullopt;
    }
    out.resize(got);
    return out;
}

} // namespace dw::bundles
