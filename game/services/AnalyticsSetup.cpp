#include "game/services/AnalyticsSetup.h"

#include "game/shared/EventReport.h"
#include "platform/core/Log.h"

#include <string>

namespace game {

void AnalyticsSetup::start() {
    // The result arrives on the main thread in a later frame; by then this
    // component may be gone with its scene, and the result is dropped.
    dw::Ref<AnalyticsSetup> self = this;
    dw::EventAnalytics::checkDependencies([self](bool) {
        if (AnalyticsSetup* s = self.get()) s->dependenciesChecked();
    });
}

void AnalyticsSetup::dependenciesChecked() {
    startRoutine(sendGameLaunched());
    dw::EventAnalytics::setCollectionEnabled(true);
    const int status = dw::EventAnalytics::lastDependencyStatus();
    if (status != 0) {
        dw::log("Could not resolve all event analytics dependencies: " + std::to_string(status));
        return;
    }
    app = dw::EventAnalytics::defaultApp();
    gameLaunched = true;
}

dw::Routine AnalyticsSetup::sendGameLaunched() {
    co_await dw::waitUntil([] { return gameLaunched; });
    // Once per app run: a later menu visit checks again but sends nothing.
    if (flags::gameLaunchedSent) co_return;
    flags::gameLaunchedSent = true;
    analytics::send("GameLaunched");
}

} // namespace game
