#pragma once
// Places the asset of a remote bundle, through the engine's versioned bundle
// cache: downloaded once per address and version, then read from the cache.
// With no address configured it does nothing and says so once.
#include "platform/core/Component.h"

#include <string>

namespace game {

class WebBundleLoader : public dw::Component {
    DW_COMPONENT(WebBundleLoader)
public:
    std::string bundleUrl;
    std::string assetName; // empty: the bundle's main asset
    int version = 0;

    // The missing address has been reported in this app run.
    static inline bool noAddressSaid = false;

    void start() override;

private:
    dw::Routine load();
    void place(const std::string& path);
};

} // namespace game
