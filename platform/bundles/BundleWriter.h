#pragma once
// Making a bundle: the manifest and the asset files into one zip archive,
// written to a temporary file and moved into place when complete.
#include "platform/bundles/BundleManifest.h"

#include <string>
#include <vector>

namespace dw::bundles {

struct BundleFile {
    std::string entry; // the name inside the archive (the manifest's `file`)
    std::string bytes;
};

// Empty on success, else one line saying why.
std::string writeBundle(const std::string& path, const Manifest& manifest, const std::vector<BundleFile>& files);

} // namespace dw::bundles
