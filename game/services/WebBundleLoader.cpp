#include "game/services/WebBundleLoader.h"

#include "platform/bundles/BundleAssets.h"
#include "platform/bundles/BundleCache.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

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
    const std::string which = bundleUrl + " (version " + std::to_string(version) + ")";
    // The device's reachability governs downloads: without a network only the
    // cache answers, and a bundle it lacks is fetched once the network is back.
    const bool reachable = dw::Device::networkReachable();
    auto request = cache.load(bundleUrl, version, reachable);
    // A raw pointer in the wait: `request` keeps it alive, and no shared
    // pointer is copied into a temporary of the co_await expression.
    const dw::bundles::BundleRequest* pending = request.get();
    co_await dw::waitUntil([pending] { return pending->done(); });
    if (request->notCached()) {
        dw::log("The network is unreachable; the remote asset bundle " + which + " is downloaded once it is back");
        co_await dw::waitUntil([] { return dw::Device::networkReachable(); });
        request = cache.load(bundleUrl, version);
        pending = request.get();
        co_await dw::waitUntil([pending] { return pending->done(); });
    }
    if (!request->error().empty()) {
        dw::log(kFailed + which + ": " + request->error());
        co_return;
    }
    place(request->path());
}

void WebBundleLoader::place(const std::string& path) {
    std::string error;
    auto bundle = dw::bundles::AssetBundle::loadFromFile(path, error);
    dw::World& world = dw::World::current();
    dw::GameObject* tmpl = nullptr;
    const std::string name = !bundle || !assetName.empty() ? assetName : bundle->manifest().mainAsset;
    if (bundle) tmpl = bundle->loadTemplate(world, name, error);
    if (!tmpl) {
        // A template the bundle holds but cannot build would fail the same way at
        // every start while the cache keeps it: it goes, and is fetched anew next time.
        const dw::bundles::AssetEntry* entry = bundle ? bundle->manifest().find(name) : nullptr;
        const bool holdsIt = entry && entry->kind == dw::bundles::AssetKind::Template;
        bundle.reset(); // the archive lets go of the file before it is removed
        const bool dropped = holdsIt && dw::bundles::BundleCache::get().drop(bundleUrl, version);
        dw::log(kFailed + bundleUrl + " (version " + std::to_string(version) + "): " + error +
                (dropped ? "; dropped it from the cache, to be downloaded again at the next load" : ""));
        return;
    }
    world.instantiate(*tmpl);
    bundle->unload();
}

} // namespace game
