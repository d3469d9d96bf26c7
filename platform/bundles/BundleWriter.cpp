/*
 * Packs a manifest and asset files into a zip beside the target path, then renames it over the
 * target, so an existing bundle stays untouched until the new one is complete. It does not compare
 * the files with the manifest's list.
 */
#include "platform/bundles/BundleWriter.h"

#include <filesystem>
#include <zip.h>

namespace dw::bundles {

std::string writeBundle(const std::string& path, const Manifest& manifest, const std::vector<BundleFile>& files) {
    const std::string part = path + ".part";
    int code = 0;
    zip_t* z = zip_open(part.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z) return "cannot make " + part;
    const std::string manifestText = writeManifest(manifest);
    auto add = [z](const std::string& entry, const std::string& bytes) {
        // The buffers outlive zip_close, which is when libzip reads them.
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        if (!src) return false;
        // libzip takes over the source only when the add succeeds; after a failure it must be
        // freed here.
        if (zip_file_add(z, entry.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(src);
            return false;
        }
        return true;
    };
    bool ok = add(kManifestEntry, manifestText);
    for (const auto& f : files) ok = ok && add(f.entry, f.bytes);
    if (!ok) {
        // The message is copied first because zip_discard frees the archive that owns it.
        std::string why = zip_strerror(z);
        zip_discard(z);
        return "cannot add to " + part + ": " + why;
    }
    // A failed close leaves the archive open, so it still has to be discarded.
    if (zip_close(z) != 0) {
        std::string why = zip_strerror(z);
        zip_discard(z);
        return "cannot write " + part + ": " + why;
    }
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    if (ec) return "cannot move " + part + " into place: " + ec.message();
    return {};
}

} // namespace dw::bundles
