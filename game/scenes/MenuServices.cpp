// The menu's online services that are not screens: the event analytics
// start-up, and the asset bundles placed in the menu's sea.
#include "game/scenes/MenuScene.h"
#include "game/services/AnalyticsSetup.h"

namespace game {

void buildMenuServices(MenuScene& scene) {
    dw::World& w = *scene.world;
    w.createObject("AnalyticsSetup").addComponent<AnalyticsSetup>();
}

} // namespace game
