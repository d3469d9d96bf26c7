/*
 * Opens one asset bundle at start, copies a single template into the current world and unloads the
 * bundle; a failure at either step leaves only a log line.
 */
#include "game/services/BundleLoader.h"

#include "platform/bundles/BundleAssets.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

#include <filesystem>

namespace game {

void BundleLoader::start() {
    const std::string path = (std::filesystem::path(dw::Device::streamingAssetsFolder()) / assetName).string();
    std::string error;
    auto bundle = dw::bundles::AssetBundle::loadFromFile(path, error);
    if (!bundle) {
        dw::log("Failed to load AssetBundle " + path + ": " + error);
        return;
    }
    dw::World& world = dw::World::current();
    if (dw::GameObject* tmpl = bundle->loadTemplate(world, TemplateName, error))
        world.instantiate(*tmpl);
    else
        dw::log("Failed to load AssetBundle " + path + ": " + error);
    // Reached with or without a template, but after the copy is made.
    bundle->unload();
}

} // namespace game
