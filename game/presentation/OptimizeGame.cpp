/*
 * Applies one row of a fixed table of quality settings at start, chosen by the device's memory,
 * and then keeps the choice between two water objects in force on every update.
 */
#include "game/presentation/OptimizeGame.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Quality.h"

#include <array>

namespace game {

namespace {
// Rows must rise by memory, as the first match wins. The last row's 0 is never compared.
constexpr std::array<QualityTier, 4> tiers = {{
    {1000, "For 1 GB Ram", 1, true, 50, 100},
    {2000, "For 2 GB Ram", 2, true, 50, 200},
    {3000, "For 3 GB Ram", 3, true, 100, 500},
    {0, "For 4 GB Ram", 4, false, 500, 1000},
}};
} // namespace

const QualityTier& qualityTierFor(int systemMemoryMB) {
    // Stops before the last row, which is the fallback: 2500 MB fails 1000 and 2000 and takes the
    // 3000 row, while 3000 MB falls through to the last.
    for (std::size_t i = 0; i + 1 < tiers.size(); ++i)
        if (systemMemoryMB < tiers[i].belowMB) return tiers[i];
    return tiers.back();
}

void OptimizeGame::start() {
    const QualityTier& tier = qualityTierFor(dw::Device::systemMemoryMB());
    dw::log(tier.logLine);
    dw::Quality::setLevel(tier.qualityLevel);
    // Shadows are only ever switched off here; the last tier keeps what setLevel() gave.
    if (tier.shadowsOff) dw::Quality::setShadows(false);
    // Only what exists now: particle systems and cameras made later keep their own settings.
    for (auto* p : dw::World::current().findComponents<dw::ParticleSystem>()) p->maxParticles = tier.maxParticles;
    for (auto* c : dw::World::current().findComponents<dw::Camera>()) c->farClip = tier.farClip;
    showWater();
}

void OptimizeGame::update() { showWater(); }

void OptimizeGame::showWater() {
    dw::setShown(Water64bit, true);
    dw::setShown(Water32bit, false);
}

} // namespace game
