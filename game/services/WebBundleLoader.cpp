#include "game/services/WebBundleLoader.h"

#include "platform/bundles/BundleAssets.h"
#include "platform/bundles/BundleCache.h"
#include "platform/core/Log.h"

namespace game {

namespace {
// Every failure of the remote bundle is one line that starts so.
const std::string kFailed = "Failed to load the remote asset bundle: ";
} // namespace

void WebBundleLoader::start() {
    if (bundleUrl.empty()) {
        if (!noAddressSaid) dw::log("No remote asset bundle address is configured; none is loaded");
        noAddressSaid = true;
        return;
    }
    startRoutine(load());
}

dw::Routine WebBundleLoader::load() {
    auto& cache = dw::bundles::BundleCache::get();
    co_await dw::waitUntil([&cache] { return cache.ready(); });
    auto request = cache.load(bundleUrl, version);
    // A raw pointer in the wait: `request` keeps it alive, and no shared
    // pointer is copied into a temporary of the co_await expression.
    const dw::bundles::BundleRequest* pending = request.get();
    co_await dw::waitUntil([pending] { return pending->done(); });
    if (!request->error().empty()) {
        dw::log(kFailed + bundleUrl + " (version " + std::to_string(version) + "): " + request->error());
        co_return;
    }
    place(request->path());
}

void WebBundleLoader::place(const std::string& path) {
    std::string error;
    auto bundle = dw::bundles::AssetBundle::loadFromFile(path, error);
    dw::World& world = dw::World::current();
    dw::GameObject* tmpl = nullptr;
    if (bundle)
        tmpl = assetName.empty() ? bundle->loadMainAsset(world, error) : bundle->loadTemplate(world, assetName, error);
    if (!tmpl) {
        dw::log(kFailed + bundleUrl + " (version " + std::to_string(version) + "): " + error);
        return;
    }
    world.instantiate(*tmpl);
    bundle->unload();
}

} // namespace game
