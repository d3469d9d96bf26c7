#pragma once
// What every game test starts from: a quiet log, an empty store and event
// record, and a device with no network, as on a fresh install.
#include "game/shared/EventReport.h"
#include "game/shared/Flags.h"
#include "game/shared/Instances.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Analytics.h"
#include "platform/store/Prefs.h"

namespace gametest {
inline void resetEngine() {
    dw::Log::setEcho(false);
    dw::Log::clear();
    dw::Prefs::deleteAll();
    dw::Analytics::resetForTests();
    dw::AdNetwork::resetForTests();
    dw::Device::resetForTests();
    dw::Device::setTestNetwork(false);
    game::flags::resetForNewRun();
    game::instances::resetForNewRun();
    game::analytics::resetForNewRun();
}
} // namespace gametest
