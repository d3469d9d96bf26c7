/*
 * Answers quality questions from one constant row per level, picked by the current level. Shadows,
 * pixel lights and reflections are instead copied into the state when a level is set, so each can
 * be overridden alone. setLevel writes those copies afresh, so an override has to come after it.
 * The other getters read the row directly and follow the level at once.
 */
#include "platform/render/Quality.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace dw::Quality {

namespace {
// The rows below fill these fields by position, so a field added in the middle needs a value at
// the same place in every row.
struct Preset {
    const char* name;
    bool shadows;
    int shadowMap;
    float shadowDistance;
    int pixelLights;
    float particles;
    float view;
    bool reflections; // the water mirrors the scene (else the sky alone)
    float renderScale;
    bool fineSea;
};
constexpr Preset kPresets[] = {
    {"Very Low", false, 512, 20, 0, 0.5f, 150, false, 0.5f, false},
    {"Low", false, 512, 25, 0, 0.75f, 300, false, 0.5f, false},
    {"Medium", true, 1024, 30, 1, 1.0f, 600, false, 0.75f, true},
    {"High", true, 1024, 40, 2, 1.0f, 1000, true, 1.0f, true},
    {"Very High", true, 2048, 50, 3, 1.0f, 1500, true, 1.0f, true},
    {"Ultra", true, 2048, 70, 4, 1.0f, 2000, true, 1.0f, true},
};
// Taken from the table, so an added row also widens the range setLevel accepts.
constexpr int kCount = int(std::size(kPresets));
constexpr int kStartLevel = 4;

// The initialisers repeat what setLevel(kStartLevel) would store, so the getters agree with the
// table before any level is set.
struct State {
    int level = kStartLevel;
    bool shadows = kPresets[kStartLevel].shadows;
    int pixelLights = kPresets[kStartLevel].pixelLights;
    bool reflections = kPresets[kStartLevel].reflections;
};
State g;
} // namespace

int levelCount() { return kCount; }
std::string levelName(int level) { return level >= 0 && level < kCount ? kPresets[level].name : ""; }
int level() { return g.level; }

void setLevel(int level) {
    if (level < 0 || level >= kCount) {
        // With six rows, 9 becomes 5 and -3 becomes 0.
        int kept = std::clamp(level, 0, kCount - 1);
        log("quality level " + std::to_string(level) + " does not exist; level " + std::to_string(kept) + " is used");
        level = kept;
    }
    g.level = level;
    g.shadows = kPresets[level].shadows;
    g.pixelLights = kPresets[level].pixelLights;
    g.reflections = kPresets[level].reflections;
}

bool shadows() { return g.shadows; }
void setShadows(bool on) { g.shadows = on; }
int shadowMapSize() { return kPresets[g.level].shadowMap; }
float shadowDistance() { return kPresets[g.level].shadowDistance; }
int pixelLightCount() { return g.pixelLights; }
void setPixelLightCount(int count) { g.pixelLights = std::max(count, 0); }
float particleBudgetScale() { return kPresets[g.level].particles; }
bool reflections() { return g.reflections; }
void setReflections(bool on) { g.reflections = on; }
float viewDistance() { return kPresets[g.level].view; }
float renderScale() { return kPresets[g.level].renderScale; }
bool fineSea() { return kPresets[g.level].fineSea; }

// Drops the overrides together with the level.
void reset() { g = State{}; }

} // namespace dw::Quality
