/*
 * Checks how objects come into a world: as copies of a template and through scene loads. The copy
 * tests build a small tree, instantiate it and compare names, flags and references with the
 * source. The scene tests register builder functions under an index, which the class keeps apart
 * from any one world, then load by that index. A load asked for with loadScene takes effect only
 * when a frame runs, while loadSceneNow acts at once.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

// Its two references show both sides of copying: one points into the copied tree, the other out of
// it.
class Holder : public dw::Component {
    DW_COMPONENT(Holder)
public:
    dw::Ref<dw::GameObject> hook;      // a child of the template: remapped onto the copy's own
    dw::Ref<dw::GameObject> outside;   // an object outside the template: kept
    int value = 0;
};

TEST(TemplateTest, CopiesAreNamedCloneAndCarryChildrenComponentsAndRemappedRefs) {
    dw::World world;
    auto& outside = world.createObject("sea");
    auto& tmpl = world.createObject("barrel_1");
    tmpl.setTag("barrel");
    auto& child = world.createObject("hook", &tmpl);
    auto& h = tmpl.addComponent<Holder>();
    h.hook = &child;
    h.outside = &outside;
    h.value = 5;

    auto& copy = world.instantiate(tmpl, dw::Vec3(1, 2, 3), dw::Quat(1, 0, 0, 0));
    EXPECT_EQ(copy.name(), "barrel_1(Clone)");
    EXPECT_EQ(copy.tag(), "barrel");
    EXPECT_EQ(copy.transform().position(), dw::Vec3(1, 2, 3));
    auto* ch = copy.child("hook");
    ASSERT_NE(ch, nullptr);
    auto* hc = copy.getComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(hc->value, 5);
    // The reference must lead to the copy's own child; pointing at the template's child would let
    // a copy act on its source.
    EXPECT_EQ(hc->hook.get(), ch);
    EXPECT_EQ(hc->outside.get(), &outside);
    EXPECT_EQ(world.instantiate(copy).name(), "barrel_1(Clone)(Clone)");
}

// The template is inactive only through its parent, its own flag being still on. Under an active
// parent the copy is therefore active.
TEST(TemplateTest, ACopyUnderAParentKeepsTheTemplateOwnActiveFlag) {
    dw::World world;
    auto& templates = world.createObject("Templates");
    templates.setActive(false);
    auto& tmpl = world.createObject("crates", &templates);
    auto& parent = world.createObject("spawned");
    auto& copy = world.instantiate(tmpl, dw::Vec3(0), dw::Quat(1, 0, 0, 0), &parent);
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(copy.parent(), &parent);
}

// Class-wide flags are plain statics: they outlive scenes.
struct Flags {
    static inline bool Fire = false;
};

class Persistent : public dw::Component {
    DW_COMPONENT(Persistent)
public:
    void start() override { ++starts; }
    int starts = 0;
};

TEST(SceneTest, LoadingReplacesTheSceneAndKeepsPersistentObjectsAndStatics) {
    dw::World::registerScene(80, "a", [](dw::World& w) {
        w.createObject("menuOnly");
        auto& keep = w.createObject("ads");
        keep.addComponent<Persistent>();
        keep.dontDestroyOnLoad();
    });
    dw::World::registerScene(81, "b", [](dw::World& w) { w.createObject("gameplayOnly"); });
    dw::World world;
    world.loadSceneNow(80);
    // One frame lets start run on the persistent component, which the count at the end relies on.
    world.frame(1.0 / 60);
    Flags::Fire = true;
    world.loadScene(81);
    EXPECT_NE(world.find("menuOnly"), nullptr) << "the load happens at the end of the frame";
    world.frame(1.0 / 60);
    EXPECT_EQ(world.activeSceneIndex(), 81);
    EXPECT_EQ(world.find("menuOnly"), nullptr);
    EXPECT_NE(world.find("gameplayOnly"), nullptr);
    ASSERT_NE(world.find("ads"), nullptr);
    EXPECT_TRUE(Flags::Fire);
    // Reloading the active index builds it afresh.
    world.find("gameplayOnly")->setName("renamed");
    // The rename marks the old instance: if the reload kept it, "renamed" would still be found.
    world.loadScene(world.activeSceneIndex());
    world.frame(1.0 / 60);
    EXPECT_NE(world.find("gameplayOnly"), nullptr);
    EXPECT_EQ(world.find("renamed"), nullptr);
    // Still 1 after two further loads, so the object was carried over and not started again.
    EXPECT_EQ(world.findComponent<Persistent>()->starts, 1);
}

TEST(SceneTest, AnUnknownSceneIndexLogsAndKeepsTheCurrentScene) {
    dw::Log::setEcho(false);
    dw::World::registerScene(82, "c", [](dw::World& w) { w.createObject("here"); });
    dw::World world;
    world.loadSceneNow(82);
    // The refusal is a log line, and the object index in use stays 82.
    world.loadScene(12345);
    world.frame(1.0 / 60);
    EXPECT_EQ(world.activeSceneIndex(), 82);
    EXPECT_EQ(dw::Log::lines().back(), "there is no scene with build index 12345");
    dw::Log::setEcho(true);
}
} // namespace
