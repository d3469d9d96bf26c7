// libFuzzer: the bundle archive reader takes any bytes as a zip archive and
// either refuses them in one line or holds a manifest whose every file reads
// within the limits.
#include "platform/bundles/BundleArchive.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dw::bundles;
    std::string error;
    auto a = BundleArchive::openMemory(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!a) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    for (const auto& asset : a->manifest().assets) {
        std::string why;
        auto bytes = a->read(asset.file, why);
        if (bytes ? bytes->size() > kMaxEntryBytes : why.empty()) std::abort();
    }
    return 0;
}
