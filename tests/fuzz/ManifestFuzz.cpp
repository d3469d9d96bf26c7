// libFuzzer: the manifest reader takes any bytes and either refuses them in
// one line or returns a manifest that holds to its own rules.
#include "platform/bundles/BundleManifest.h"

#include <cstdint>
#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dw::bundles;
    std::string error;
    auto m = parseManifest(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!m) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    std::set<std::string> names;
    for (const auto& a : m->assets) {
        if (!safeEntryName(a.file) || !names.insert(a.name).second) std::abort();
    }
    if (!m->find(m->mainAsset) || m->assets.size() > kMaxAssets) std::abort();
    // What we write, we read back the same.
    auto again = parseManifest(writeManifest(*m), error);
    if (!again || again->assets.size() != m->assets.size() || again->mainAsset != m->mainAsset) std::abort();
    return 0;
}
