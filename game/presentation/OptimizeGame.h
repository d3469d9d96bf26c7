#pragma once
// Device quality tuning: once, when it starts, picks a rendering tier from the
// device's system memory (quality level, shadows, the particle budget of every
// particle system and the far clip of every camera that exists then), and
// shows the 64-bit water surface instead of the 32-bit one, again every frame.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace game {

struct QualityTier {
    int belowMB;              // the tier holds below this much memory (the last: any)
    std::string_view logLine; // written when the tier is chosen
    int qualityLevel;
    bool shadowsOff;
    int maxParticles;
    float farClip;
};

// The tier of a memory size, tested from the smallest tier up. Exactly 1000 MB
// counts with the 2 GB phones and exactly 2000 MB with the 3 GB ones.
const QualityTier& qualityTierFor(int systemMemoryMB);

class OptimizeGame : public dw::Component {
    DW_COMPONENT(OptimizeGame)
public:
    dw::Ref<dw::GameObject> Water64bit; // shown
    dw::Ref<dw::GameObject> Water32bit; // hidden

    void start() override;
    void update() override;

private:
    void showWater();
};

} // namespace game
