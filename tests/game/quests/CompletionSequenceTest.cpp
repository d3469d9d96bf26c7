// The completion sequence after a build, and its hammer variant, in game time.
#include "tests/game/quests/LadderFixture.h"

namespace questtest {

namespace {
// Adds a shortcut to a successful build. The tests then check the panels a few frames before and a
// few frames after a step of the sequence is due, so a step that moves by more than about 0.05 s
// fails on one side or the other.
class Completion : public Ladder {
protected:
    // Builds quest `quest` with exactly what it needs.
    void build(int quest) {
        // Start is 1 so that the scene start keeps the Value and build keys given here, with build
        // one behind Value as between two builds. The counts serve quests 0 to 2: quest 0 takes 4
        // raftpiece, quest 1 takes 4 each of wood, grass and nail, and quest 2 takes 2 of each and
        // leaves 2. Quest 3 would need woodenwall as well.
        start(quest, {{"Start", 1},
                      {"Value", quest},
                      {"build", quest - 1},
                      {"raftpiece", 4},
                      {"wood", 4},
                      {"grass", 4},
                      {"nail", 4}});
        // Lowered before the press so that the refill at the cleared screen can be seen; at a full
        // 1.0 the later checks would prove nothing.
        dw::Prefs::setFloat("health", 0.3f);
        dw::Prefs::setFloat("hunger", 0.4f);
        q->QuestBuild();
        // The quest number moves on within the press itself, before any timed step has run.
        ASSERT_EQ(dw::Prefs::getInt("Quests"), quest + 1);
    }
};
} // namespace

TEST_F(Completion, RunsOverlayStageOrbitClearedScreenAndPause) {
    build(1);
    EXPECT_TRUE(shown(q->Load));
    // The scene started at quest 1, so one stage stands; the stage just built stays hidden behind
    // the overlay until the 4 s step.
    EXPECT_EQ(stagesShown(), 1);

    // 3.95 s is 237 frames and the next 0.1 s is 6 more, so the two groups of checks sit at 3.95 s
    // and 4.05 s, either side of the step. The waits below straddle 6, 10 and 11 s in the same
    // way.
    seconds(3.95);
    EXPECT_TRUE(shown(q->Load));
    EXPECT_EQ(stagesShown(), 1);
    seconds(0.1); // 4 s: offLoad
    EXPECT_FALSE(shown(q->Load));
    EXPECT_FALSE(shown(q->questonepices));
    EXPECT_FALSE(shown(q->playscreen));
    EXPECT_EQ(stagesShown(), 2) << "the new stage";
    EXPECT_TRUE(q->craftparticle->isPlaying());
    EXPECT_TRUE(shown(q->player));

    seconds(1.9);
    EXPECT_TRUE(shown(q->player));
    seconds(0.1); // 6 s: orbit
    EXPECT_TRUE(shown(q->camorbit));
    EXPECT_TRUE(shown(q->FireWork));
    EXPECT_FALSE(shown(q->player));

    seconds(3.9);
    EXPECT_FALSE(shown(q->ClearedScreen));
    EXPECT_FLOAT_EQ(dw::Prefs::getFloat("health"), 0.3f);
    seconds(0.1); // 10 s: offquest
    EXPECT_TRUE(shown(q->ClearedScreen));
    EXPECT_FALSE(shown(q->canvasMain));
    EXPECT_TRUE(shown(q->canvasNative));
    EXPECT_FALSE(q->fps->enabled());
    EXPECT_FLOAT_EQ(dw::Prefs::getFloat("health"), 1.0f);
    EXPECT_FLOAT_EQ(dw::Prefs::getFloat("hunger"), 1.0f);
    EXPECT_FLOAT_EQ(dw::Prefs::getFloat("thirst"), 1.0f);
    // The cleared screen comes up with the clock still running, because the pause is a separate
    // step one second of game time later.
    EXPECT_FLOAT_EQ(world.timeScale(), 1);

    seconds(0.9);
    EXPECT_FLOAT_EQ(world.timeScale(), 1);
    seconds(0.1); // 11 s: nativecall
    EXPECT_FLOAT_EQ(world.timeScale(), 0);
    EXPECT_FALSE(shown(q->questOneRewardPanel)) << "the reward panel is quest 0's";
    // Frames still run here, but at a time scale of 0 they add no game time, so nothing scheduled
    // in game time can fall due.
    seconds(30);
    EXPECT_TRUE(shown(q->ClearedScreen)) << "held until the player goes on";
}

TEST_F(Completion, AfterTheFirstQuestTheRewardPanelHoldsTheClockUntilClosed) {
    build(0);
    // 417 frames, just short of the 7 s step that exists for quest 0 alone; the test above passes
    // 7 s with quest 1 and finds the panel hidden.
    seconds(6.95);
    EXPECT_FALSE(shown(q->questOneRewardPanel));
    seconds(0.1); // 7 s
    EXPECT_TRUE(shown(q->questOneRewardPanel));
    EXPECT_FLOAT_EQ(world.timeScale(), 0);

    seconds(20);
    EXPECT_FALSE(shown(q->ClearedScreen)) << "offquest waits in game time";
    // Closing the panel restarts the clock. About 7 s of game time had passed when it stopped, so
    // the 10 s step is still 3 s away however long the panel stood open: 2.9 s of frames is too
    // little, 0.1 s more reaches it.
    q->DeActiveRewardPanel();
    EXPECT_FALSE(shown(q->questOneRewardPanel));
    EXPECT_FLOAT_EQ(world.timeScale(), 1);
    seconds(2.9);
    EXPECT_FALSE(shown(q->ClearedScreen));
    seconds(0.1); // 10 s of game time since the press
    EXPECT_TRUE(shown(q->ClearedScreen));
    // The usual pause still follows one second after the cleared screen, on top of the one the
    // reward panel made.
    seconds(1.0);
    EXPECT_FLOAT_EQ(world.timeScale(), 0);
}

TEST_F(Completion, OrbitOffBringsThePlayerBack) {
    build(2);
    // Waits past the 6 s step so that the orbit camera and fireworks are on and the player is off;
    // otherwise the checks would hold without orbitoff doing anything.
    seconds(6.1);
    q->orbitoff();
    EXPECT_FALSE(shown(q->camorbit));
    EXPECT_FALSE(shown(q->FireWork));
    EXPECT_TRUE(shown(q->player));
}

TEST_F(Completion, ThePauseIsScheduledOncePerScene) {
    build(2);
    // At 10.1 s the sequence has shown its cleared screen, and its pause is due at 11 s. The extra
    // offquest call below would put a second pause at about 11.1 s.
    seconds(10.1);
    q->offquest(); // a second cleared screen in the same scene
    seconds(0.95);
    // The first pause has struck by now, so the clock is released by hand. The 12 frames that
    // follow carry game time past 11.1 s, where a second pause would set the scale back to 0.
    world.setTimeScale(1);
    seconds(0.2);
    EXPECT_FLOAT_EQ(world.timeScale(), 1) << "no second pause";
}

TEST_F(Completion, TheHammerRunsItsOwnSequenceWithoutARaftStageOrVitals) {
    // The material counts are left in the store so that the check after ResetTutQuest can see them
    // cleared, while Hammar has to survive it.
    start(0, {{"Hammar", 1}, {"metal", 1}, {"plank", 2}, {"bush", 3}});
    dw::Prefs::setFloat("health", 0.5f);
    q->TestHammercrafting();
    EXPECT_EQ(logged("playeeeddd"), 1);
    // The build of quest 9 reports this same name, so a count of it does not tell the two apart.
    EXPECT_EQ(events("design", "QuestCompleted_10"), 1);
    EXPECT_EQ(events("event", "QuestCompleted_10"), 1);
    EXPECT_TRUE(shown(q->Load));
    EXPECT_FALSE(shown(q->Hammarbtn));
    // The hammer is no step of the ladder: the quest number stays, and so do the raft stages
    // checked below.
    EXPECT_EQ(dw::Prefs::getInt("Quests"), 0);

    // This wait ends 0.05 s after the first step and the later ones are whole seconds, so the
    // checks fall at 4.05, 6.05, 10.05 and 11.05 s, three frames after the step they look at.
    seconds(4.05);
    EXPECT_FALSE(shown(q->Load));
    EXPECT_EQ(logged("congrats hammer complited"), 1);
    EXPECT_EQ(stagesShown(), 0);
    EXPECT_TRUE(shown(q->questonepices)) << "the tutorial's own floor stays";
    seconds(2.0); // 6 s
    EXPECT_EQ(logged("hammer orbit"), 1);
    EXPECT_TRUE(shown(q->camorbit2));
    EXPECT_TRUE(shown(q->hammerFirework));
    EXPECT_FALSE(shown(q->player));
    EXPECT_FALSE(shown(q->camorbit));
    seconds(4.0); // 10 s
    EXPECT_TRUE(shown(q->hammerClearscrean));
    EXPECT_FALSE(shown(q->ClearedScreen));
    // The ladder's own cleared screen would have refilled this to 1.0 by now.
    EXPECT_FLOAT_EQ(dw::Prefs::getFloat("health"), 0.5f);
    seconds(1.0); // 11 s
    // The pause step of this variant also ends the orbit and brings the player back, with no call
    // to orbitoff.
    EXPECT_FALSE(shown(q->camorbit2));
    EXPECT_FALSE(shown(q->hammerFirework));
    EXPECT_TRUE(shown(q->player));
    EXPECT_FLOAT_EQ(world.timeScale(), 0);

    // Going on from the hammer screen has to undo the whole sequence: clock, canvases, controller
    // and the player's place.
    q->ResetTutQuest();
    EXPECT_FLOAT_EQ(world.timeScale(), 1);
    EXPECT_FALSE(shown(q->hammerClearscrean));
    EXPECT_TRUE(shown(q->playscreen));
    EXPECT_TRUE(shown(q->canvasMain));
    EXPECT_FALSE(shown(q->canvasNative));
    EXPECT_TRUE(q->fps->enabled());
    EXPECT_EQ(q->player->transform().position(), q->spawnpos->transform().position());
    // One sum stands for three checks, which works as long as no counter goes below zero.
    EXPECT_EQ(dw::Prefs::getInt("plank") + dw::Prefs::getInt("bush") + dw::Prefs::getInt("metal"), 0);
    EXPECT_EQ(dw::Prefs::getInt("Hammar"), 1);
}

TEST_F(Completion, TheHammerCompletionNeedsTheFirstQuestAndMetal) {
    struct Case {
        int quest, metal;
        int logs;
    };
    // The two cases fail at different points. Quest 1 with 3 metal is turned away before the log
    // line; quest 0 without metal gets as far as the line, but starts no sequence and reports no
    // event.
    for (Case c : {Case{1, 3, 0}, Case{0, 0, 1}}) {
        SCOPED_TRACE(c.quest);
        clear();
        // clear() leaves the log alone, so lines counted in one round would carry over into the
        // next.
        dw::Log::clear();
        start(c.quest, {{"Start", 1}, {"metal", c.metal}});
        q->Load->setActive(false);
        q->TestHammercrafting();
        EXPECT_EQ(logged("playeeeddd"), c.logs);
        EXPECT_FALSE(shown(q->Load));
        EXPECT_EQ(eventsStartingWith("QuestCompleted_"), 0);
        // Five seconds is past the 4 s step, where a sequence started by mistake would have logged
        // its line.
        seconds(5);
        EXPECT_EQ(logged("congrats hammer complited"), 0);
    }
}

TEST_F(Ladder, TheHammerAnimationShowsTheHammerForTwoSeconds) {
    start(3);
    q->HammerAnimation();
    EXPECT_TRUE(shown(q->Hammar));
    // 30 frames here and 96 below make 2.1 s, just past the two seconds after which the hammer is
    // put away and its animation stopped.
    seconds(0.5);
    EXPECT_TRUE(q->Hammar->getComponent<dw::Animation>()->isPlaying("HammarAnim"));
    seconds(1.6);
    EXPECT_FALSE(shown(q->Hammar));
    EXPECT_FALSE(q->Hammar->getComponent<dw::Animation>()->isPlaying());
}

} // namespace questtest
