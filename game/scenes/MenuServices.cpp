// The menu's online services that are not screens: the event analytics
// start-up, and the asset bundles placed in the menu's sea: the buoy of the
// bundle shipped with the game, and the remote bundle's main asset when the
// build names one.
#include "game/scenes/MenuScene.h"
#include "game/services/AnalyticsSetup.h"
#include "game/services/BundleLoader.h"
#include "game/services/WebBundleLoader.h"

namespace game {

namespace {
constexpr const char* kLocalBundle = "menuprops.bundle";
constexpr const char* kLocalTemplate = "Buoy";
} // namespace

void buildMenuServices(MenuScene& scene) {
    dw::World& w = *scene.world;
    w.createObject("AnalyticsSetup").addComponent<AnalyticsSetup>();

    auto& local = w.createObject("BundleLoader").addComponent<BundleLoader>();
    local.assetName = kLocalBundle;
    local.TemplateName = kLocalTemplate;

    auto& remote = w.createObject("WebBundleLoader").addComponent<WebBundleLoader>();
    remote.bundleUrl = DW_REMOTE_BUNDLE_URL;
    remote.version = DW_REMOTE_BUNDLE_VERSION;
}

} // namespace game
