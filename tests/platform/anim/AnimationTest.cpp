/*
 * Poses objects from keyframe clips, some by sampling a clip directly and the rest by stepping a
 * World through whole frames with a clip-playing component attached, then compares transforms,
 * event counts and colours with values worked out by hand. The shared slide clip makes x ten times
 * the clip's time in seconds, so a position check is also a check of the playback clock. Each test
 * finishes setting up its component before it steps the first frame, because playback begins from
 * that setup. Time moves only when the fixture's run is called, so the results do not depend on
 * the speed of the machine.
 */
#include "platform/anim/Animation.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using namespace dw;

namespace {

// Counts the animation events that reach its object.
class EventCounter : public Component {
    // Makes the two methods callable by name; the clips below refer to them only as the strings
    // "ping" and "pong".
    DW_OPERATIONS(EventCounter, DW_OP(ping), DW_OP(pong))
public:
    int pings = 0, pongs = 0;
    void ping() { ++pings; }
    void pong() { ++pongs; }
};

struct AnimFixture : ::testing::Test {
    World world;
    // Must stay declared after world: members are initialised in declaration order, and world
    // creates this object.
    GameObject& obj = world.createObject("crate");

    void run(float seconds) {
        // Rounds instead of truncating, so a product just under a whole number does not lose a
        // frame: 0.45 s is 27 frames.
        int frames = int(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) world.frame(1.0 / 60);
    }
    // Slides x from 0 to 10 over one second.
    static std::shared_ptr<AnimationClip> slide(const char* name, bool loop) {
        auto c = std::make_shared<AnimationClip>(name, loop);
        // Two keys with a straight tween between them, so 0.25 s gives x 2.5.
        c->position({{0, Vec3(0)}, {1, Vec3(10, 0, 0)}});
        return c;
    }
};

void expectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

} // namespace

TEST(AnimationClipSample, TweensEachChannelBetweenItsKeys) {
    World world;
    auto& root = world.createObject("gull");
    auto& wing = world.createObject("wing", &root);
    AnimationClip clip("flap");
    // The optional second argument names the child that a channel poses; without it the channel
    // poses the object being sampled. The scale keys start at 1 s, later than the others, so each
    // channel has to find its own pair of keys.
    clip.position({{0, Vec3(0, 0, 0)}, {2, Vec3(4, 2, 0)}})
        .rotation({{0, Vec3(0, 0, 0)}, {2, Vec3(0, 90, 0)}}, "wing")
        .scale({{1, Vec3(1)}, {2, Vec3(3)}});

    struct Case {
        float t;
        Vec3 pos;
        float wingYaw;
        Vec3 scale;
    };
    // At 1.5 s position and yaw are three quarters of the way from 0 to 2 s (4 * 0.75 = 3, 90 *
    // 0.75 = 67.5), while scale is halfway from 1 to 2 s, which gives 2.
    const Case cases[] = {
        {-1.0f, Vec3(0), 0, Vec3(1)},       // before the first key: the first value
        {1.0f, Vec3(2, 1, 0), 45, Vec3(1)}, // midpoint; scale's own first key is at 1
        {1.5f, Vec3(3, 1.5f, 0), 67.5f, Vec3(2)},
        {5.0f, Vec3(4, 2, 0), 90, Vec3(3)}, // after the last key: the last value
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.t);
        clip.sample(root, c.t);
        expectNear(root.transform().localPosition(), c.pos);
        expectNear(root.transform().localScale(), c.scale);
        EXPECT_NEAR(wing.transform().localEuler().y, c.wingYaw, 1e-2f);
    }
}

TEST_F(AnimFixture, OneShotClipStopsOnItsLastKeyAndLoopWrapsRound) {
    auto& once = obj.addComponent<Animation>();
    // No default clip and no play call: the clip that was added starts by itself once frames run.
    once.addClip(slide("once", false));
    auto& other = world.createObject("barrel");
    auto& looped = other.addComponent<Animation>();
    looped.addClip(slide("around", true));

    run(0.5f);
    EXPECT_NEAR(obj.transform().localPosition().x, 5, 0.05f);
    EXPECT_NEAR(other.transform().localPosition().x, 5, 0.05f);
    // Now at 1.5 s: the one-shot has rested on its last key for half a second, and the loop is 0.5
    // s into its second pass, so its x is 5 again.
    run(1.0f);
    EXPECT_FLOAT_EQ(obj.transform().localPosition().x, 10);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_NEAR(other.transform().localPosition().x, 5, 0.05f);
    EXPECT_TRUE(looped.isPlaying("around"));
}

TEST_F(AnimFixture, EventsFireOncePerPassAtTheirTime) {
    auto& counter = obj.addComponent<EventCounter>();
    auto clip = slide("bob", true);
    clip->event(0.5f, "ping").event(0, "pong");
    auto& anim = obj.addComponent<Animation>();
    anim.addClip(clip);

    // 27 frames, just short of the event at 0.5 s; the 6 frames of the next run carry the clip
    // past it to 0.55 s.
    run(0.45f);
    EXPECT_EQ(counter.pings, 0);
    EXPECT_EQ(counter.pongs, 1); // the event at 0 fires as the clip starts
    run(0.1f);
    EXPECT_EQ(counter.pings, 1);
    run(2.0f); // to 2.55 s: passes at 1.5 and 2.5
    EXPECT_EQ(counter.pings, 3);
    EXPECT_EQ(counter.pongs, 3); // at 0, 1 and 2
}

TEST_F(AnimFixture, EventsOfAOneShotClipDoNotFireAgainAfterItEnds) {
    auto& counter = obj.addComponent<EventCounter>();
    auto clip = slide("hit", false);
    // The event sits on the clip's very end, where stopping could skip it and holding the last
    // pose could repeat it.
    clip->event(1.0f, "ping");
    obj.addComponent<Animation>().addClip(clip);
    run(3);
    EXPECT_EQ(counter.pings, 1);
}

TEST_F(AnimFixture, ClipPlayerPlaysItsDefaultOnEnableAndByName) {
    auto& anim = obj.addComponent<Animation>();
    anim.playAutomatically = false;
    anim.addClip(slide("swim", true)).addClip(slide("bite", false));
    anim.defaultClip = "bite";
    run(0.1f);
    EXPECT_FALSE(anim.isPlaying());

    anim.playAutomatically = true;
    // Switching the object off and on starts the default clip at once, with no frame in between.
    // "bite" is the second clip added, so this also shows that defaultClip decides and not the
    // order of adding.
    obj.setActive(false);
    obj.setActive(true);
    EXPECT_TRUE(anim.isPlaying("bite"));
    EXPECT_FALSE(anim.isPlaying("swim"));

    EXPECT_TRUE(anim.play("swim"));
    EXPECT_TRUE(anim.isPlaying("swim"));
    // Cleared so that the count below covers the failed play call alone.
    Log::clear();
    EXPECT_FALSE(anim.play("dance"));
    EXPECT_TRUE(anim.isPlaying("swim")); // a wrong name leaves the clip that plays
    EXPECT_EQ(Log::lines().size(), 1u);
    anim.stop();
    EXPECT_FALSE(anim.isPlaying());
}

TEST_F(AnimFixture, ClipThatNamesAMissingChildStillPosesTheRest) {
    auto clip = std::make_shared<AnimationClip>("partial");
    clip->position({{0, Vec3(0)}, {1, Vec3(0, 4, 0)}}, "no/such/child").position({{0, Vec3(0)}, {1, Vec3(2, 0, 0)}});
    obj.addComponent<Animation>().addClip(clip);
    run(1.2f);
    expectNear(obj.transform().localPosition(), Vec3(2, 0, 0));
}

TEST_F(AnimFixture, AnimatorSwitchesClipWhenAFlagChanges) {
    auto& animator = obj.addComponent<Animator>();
    auto idle = std::make_shared<AnimationClip>("idle", true);
    // Two equal keys hold y at 1 for the whole loop, a pose that cannot be mistaken for the slide
    // along x.
    idle->position({{0, Vec3(0, 1, 0)}, {1, Vec3(0, 1, 0)}});
    animator.addClip(idle).addClip(slide("glow", true)).addRule("Armed", "glow");
    animator.defaultClip = "idle";

    run(0.2f);
    EXPECT_EQ(animator.currentClip(), "idle");
    expectNear(obj.transform().localPosition(), Vec3(0, 1, 0));

    animator.setBool("Armed", true);
    EXPECT_TRUE(animator.getBool("Armed"));
    // Had "glow" taken over the 0.2 s already spent in "idle", x would be 4.5 here and not 2.5.
    run(0.25f);
    EXPECT_EQ(animator.currentClip(), "glow");
    EXPECT_NEAR(obj.transform().localPosition().x, 2.5f, 0.05f); // from its own beginning, not the old clip's time

    // With the flag down no rule applies, so the default clip comes back.
    animator.setBool("Armed", false);
    run(0.1f);
    EXPECT_EQ(animator.currentClip(), "idle");
}

TEST_F(AnimFixture, AnimatorSwitchedOffFreezesThePoseAndGoesOnFromThere) {
    auto& animator = obj.addComponent<Animator>();
    animator.addClip(slide("pulse", true));
    animator.defaultClip = "pulse";
    run(0.3f);
    Vec3 frozen = obj.transform().localPosition();
    float frozenTime = animator.time();

    animator.setEnabled(false);
    run(0.5f);
    // Compared exactly, since a switched-off animator must not move the pose even slightly.
    EXPECT_EQ(obj.transform().localPosition(), frozen);

    animator.setEnabled(true);
    // A single frame: the clock gains 1/60 s and not the half second that passed while the
    // animator was off.
    run(1.0f / 60);
    EXPECT_NEAR(animator.time(), frozenTime + 1.0f / 60, 1e-4f);
}

TEST_F(AnimFixture, AnimatorWithAMissingClipLogsOnceAndKeepsItsPose) {
    auto& animator = obj.addComponent<Animator>();
    animator.defaultClip = "ghost";
    Log::clear();
    // 30 frames but one log line, so the missing clip is not reported on every frame.
    run(0.5f);
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(animator.currentClip(), "");
}

TEST_F(AnimFixture, AlphaKeysFadeALabelOrAWholeGroup) {
    auto fade = std::make_shared<AnimationClip>("fade");
    // Halfway through, alpha is 1 - 0.75 * 0.5 = 0.625. The same clip object serves both the label
    // and the panel.
    fade->alpha({{0, 1}, {1, 0.25f}});

    auto& label = obj.addComponent<Label>();
    label.color = Color(1, 0.5f, 0, 1);
    obj.addComponent<Animation>().addClip(fade);

    auto& panel = world.createObject("notice");
    auto& group = panel.addComponent<CanvasGroup>();
    auto& icon = world.createObject("icon", &panel).addComponent<Image>();
    panel.addComponent<Animation>().addClip(fade);

    run(0.5f);
    EXPECT_NEAR(label.color.a, 0.625f, 0.02f);
    run(1.0f);
    EXPECT_FLOAT_EQ(label.color.a, 0.25f);
    EXPECT_EQ(label.color.r, 1.0f); // only the alpha is animated
    EXPECT_EQ(label.color.g, 0.5f);
    EXPECT_FLOAT_EQ(group.alpha, 0.25f);
    EXPECT_EQ(icon.color.a, 1.0f); // the group fades its widgets without touching their colours
}
