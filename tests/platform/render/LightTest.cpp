// Lights without a GPU: the sun is the first directional light, point lights
// come nearest first within the asked number, and a flicker stays within its
// amount and differs from fire to fire.
#include "platform/render/Light.h"

#include "platform/core/World.h"

#include <gtest/gtest.h>

using namespace dw;

namespace {

Light& light(World& w, const char* name, Light::Type type, Vec3 at) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition(at);
    Light& l = o.addComponent<Light>();
    l.type = type;
    return l;
}

TEST(Lights, TheSunIsTheFirstDirectionalLightAndPointLightsComeNearestFirst) {
    World w;
    light(w, "fire far", Light::Type::Point, {20, 0, 0});
    Light& sun = light(w, "sun", Light::Type::Directional, {0, 50, 0});
    light(w, "fire near", Light::Type::Point, {2, 0, 0});
    Light& mid = light(w, "fire mid", Light::Type::Point, {8, 0, 0});
    light(w, "fire out", Light::Type::Point, {1, 0, 0}).range = 0; // lights nothing
    w.frame(1.0 / 60);
    EXPECT_EQ(Light::main(), &sun);
    auto near = Light::pointLights(Vec3(0), 2);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0]->gameObject().name(), "fire near");
    EXPECT_EQ(near[1], &mid);
    EXPECT_EQ(Light::pointLights(Vec3(0), 8).size(), 3u);
    EXPECT_TRUE(Light::pointLights(Vec3(0), 0).empty());
    mid.gameObject().setActive(false);
    EXPECT_EQ(Light::pointLights(Vec3(0), 8).size(), 2u);
}

TEST(Lights, AFlickerStaysWithinItsAmountAndEachFireHasItsOwnRhythm) {
    World w;
    Light& a = light(w, "a", Light::Type::Point, {0, 0, 0});
    Light& b = light(w, "b", Light::Type::Point, {1, 0, 0});
    for (Light* l : {&a, &b}) {
        l->intensity = 2;
        l->flicker = 0.4f;
    }
    float lo = 2, hi = 0, apart = 0;
    for (int i = 0; i < 600; ++i) {
        const double t = i / 60.0;
        const float ia = a.intensityAt(t);
        lo = std::min(lo, ia);
        hi = std::max(hi, ia);
        apart = std::max(apart, std::abs(ia - b.intensityAt(t)));
    }
    EXPECT_GE(lo, 2 * (1 - 0.4f) - 1e-4f);
    EXPECT_LE(hi, 2 + 1e-4f);
    EXPECT_GT(hi - lo, 0.4f); // it does flicker
    EXPECT_GT(apart, 0.1f);   // and not in step with its neighbour
    a.flicker = 0;
    EXPECT_FLOAT_EQ(a.intensityAt(1.234), 2);
    // A directional light never flickers.
    Light& sun = light(w, "sun", Light::Type::Directional, {0, 0, 0});
    sun.flicker = 1;
    EXPECT_FLOAT_EQ(sun.intensityAt(3.3), sun.intensity);
}

} // namespace
