// The global look and the quality presets: what the device tuning and the
// underwater fog change at run time, and how bad values are refused.
#include "platform/core/Log.h"
#include "platform/render/Quality.h"
#include "platform/render/RenderSettings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace dw;

namespace {

// Looks for the text anywhere in any line the log holds, so an older line can satisfy it. A test
// that needs a fresh line clears the log first.
bool logged(const std::string& part) {
    for (const auto& l : Log::lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

// The settings, the quality level and the log are global, so they are reset before each test, and
// the first two again after it. That way no test depends on the order they run in. The log's echo
// is off only while a test runs.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        RenderSettings::reset();
        Quality::reset();
        Log::clear();
        Log::setEcho(false);
    }
    void TearDown() override {
        RenderSettings::reset();
        Quality::reset();
        Log::setEcho(true);
    }
};

TEST_F(Settings, FogChangesAtRunTimeAndRefusesNonsense) {
    RenderSettings::setFogColor({0.22f, 0.65f, 0.77f, 0.5f}); // under water
    RenderSettings::setFogDensity(0.03f);
    EXPECT_EQ(RenderSettings::fogColor(), Color(0.22f, 0.65f, 0.77f, 0.5f));
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.03f);

    // NaN needs its own case because it compares false with everything, so a plain check for less
    // than zero would let it through.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // Without this, the line logged for -1 would also pass for NaN and infinity.
        Log::clear();
        RenderSettings::setFogDensity(bad);
        EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.03f);
        EXPECT_TRUE(logged("fog density")) << bad;
    }
    RenderSettings::setFogDensity(0);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0) << "no fog at all is a density too";

    RenderSettings::setFogRange(10, 50);
    // A start beyond the end is refused as a pair: neither value is taken and the two are not
    // swapped, so 10 and 50 stay.
    RenderSettings::setFogRange(50, 10);
    EXPECT_FLOAT_EQ(RenderSettings::fogStart(), 10);
    EXPECT_FLOAT_EQ(RenderSettings::fogEnd(), 50);
}

TEST_F(Settings, LooksSetSkySeaFogAndAmbientTogether) {
    RenderSettings::applyLook(Look::Dusk);
    LookPreset dusk = RenderSettings::preset(Look::Dusk);
    EXPECT_EQ(RenderSettings::skyHorizon(), dusk.skyHorizon);
    EXPECT_EQ(RenderSettings::seaDeep(), dusk.seaDeep);
    EXPECT_EQ(RenderSettings::fogColor(), dusk.fogColor);
    EXPECT_EQ(RenderSettings::ambientLight(), dusk.ambient);
    // Shows that the looks differ, so the checks above could not pass if Day's sky were applied
    // for Dusk.
    EXPECT_NE(RenderSettings::skyTop(), RenderSettings::preset(Look::Day).skyTop);
    float density = RenderSettings::fogDensity();
    RenderSettings::applyLook(Look::Day);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), density) << "a look leaves the density to the scene";
}

TEST_F(Settings, QualityLevelsApplyTheirPresetAndShadowsCanBeOverridden) {
    // Level 4 is where a reset leaves the quality.
    EXPECT_EQ(Quality::level(), 4);
    EXPECT_TRUE(Quality::shadows());
    Quality::setShadows(false); // the device tuning on a small phone
    EXPECT_FALSE(Quality::shadows());
    EXPECT_EQ(Quality::level(), 4);
    // Choosing a level drops the override made above; an override has to be set again after a
    // level change.
    Quality::setLevel(3);
    EXPECT_TRUE(Quality::shadows()) << "a new level brings its own shadow setting";
    Quality::setLevel(0);
    EXPECT_FALSE(Quality::shadows());

    // Cheaper levels never see further or spend more on particles and shadows.
    for (int l = 1; l < Quality::levelCount(); ++l) {
        // The getters speak for the current level only, so the cheaper level's values are read
        // before moving up. Comparing neighbours is enough for the whole ladder: if 0 is no dearer
        // than 1, and 1 no dearer than 2, the same holds for 0 and 2.
        Quality::setLevel(l - 1);
        float view = Quality::viewDistance(), particles = Quality::particleBudgetScale();
        int map = Quality::shadowMapSize(), lights = Quality::pixelLightCount();
        Quality::setLevel(l);
        EXPECT_GE(Quality::viewDistance(), view) << "level " << l;
        EXPECT_GE(Quality::particleBudgetScale(), particles) << "level " << l;
        EXPECT_GE(Quality::shadowMapSize(), map) << "level " << l;
        EXPECT_GE(Quality::pixelLightCount(), lights) << "level " << l;
        EXPECT_FALSE(Quality::levelName(l).empty());
    }
    Quality::setLevel(4);
    EXPECT_GE(Quality::viewDistance(), 1000) << "the top tier's far clip of 1000 must not be cut";
    EXPECT_FLOAT_EQ(Quality::particleBudgetScale(), 1);
}

TEST_F(Settings, AnUnknownQualityLevelIsClampedWithALogLine) {
    Quality::setLevel(17);
    EXPECT_EQ(Quality::level(), Quality::levelCount() - 1);
    // The log line names the level asked for, not the one it was clamped to.
    EXPECT_TRUE(logged("quality level 17"));
    Quality::setLevel(-3);
    EXPECT_EQ(Quality::level(), 0);
    // A negative light count becomes zero in the same way.
    Quality::setPixelLightCount(-2);
    EXPECT_EQ(Quality::pixelLightCount(), 0);
}

} // namespace
