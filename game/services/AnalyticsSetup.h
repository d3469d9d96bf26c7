#pragma once
// The event analytics SDK's start-up in the menu scene: its dependency check,
// collection switched on whatever the check says, and "GameLaunched" once per
// app run after a good check.
#include "game/shared/Flags.h"
#include "platform/core/Component.h"
#include "platform/services/Analytics.h"

namespace game {

class AnalyticsSetup : public dw::Component {
    DW_COMPONENT(AnalyticsSetup)
public:
    // The event SDK is usable: a check succeeded in this app run.
    static inline bool& gameLaunched = flags::gameLaunched;

    // The SDK's default application object, kept once the check succeeds.
    const dw::EventAnalytics::App* app = nullptr;

    void start() override;

private:
    void dependenciesChecked();
    dw::Routine sendGameLaunched();
};

} // namespace game
