#pragma once
// Reading a bundle's zip archive (libzip) with every limit a hostile file
// could test: the number of entries, each entry's size and the total, names
// that would escape the bundle's folder, sizes that lie, a broken manifest.
// Nothing is extracted to disk; entries are read into memory on demand.
#include "platform/bundles/BundleManifest.h"

#include <memory>
#include <optional>
#include <string>

namespace dw::bundles {

class BundleArchive {
public:
    // The archive, checked whole (names, sizes, the manifest and the files it
    // lists); null with `error` saying in one line what is wrong.
    static std::unique_ptr<BundleArchive> openFile(const std::string& path, std::string& error);
    static std::unique_ptr<BundleArchive> openMemory(std::string bytes, std::string& error);
    ~BundleArchive();
    BundleArchive(const BundleArchive&) = delete;
    BundleArchive& operator=(const BundleArchive&) = delete;

    const Manifest& manifest() const { return manifest_; }
    // One entry's bytes, checked against its stated size and its checksum.
    std::optional<std::string> read(const std::string& entry, std::string& error) const;

private:
    struct Zip;
    BundleArchive();
    static std::unique_ptr<BundleArchive> check(std::unique_ptr<BundleArchive> a, std::string& error);

    std::unique_ptr<Zip> zip_;
    std::string bytes_; // the archive itself, when it was opened from memory
    Manifest manifest_;
};

} // namespace dw::bundles
