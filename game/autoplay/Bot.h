#pragma once
// The player bot `driftwood --autoplay` runs: it plays a fresh install from
// the first menu up the quest ladder to quest index 10 with a player's inputs
// only. Each frame it looks at the screen (Sight) and, when its hands are
// free, picks the one thing a player would do next: answer the panel in
// front of it, press build when the button lights up, eat and drink when a
// bar runs low, make what the quest needs in the inventory, or turn to the
// nearest useful piece of debris and throw the hook with a charge that fits
// the distance. It prints a line per quest reached and a summary, and ends
// non-zero when it makes no quest progress for 20 minutes of play.
#include "game/autoplay/Hands.h"
#include "game/autoplay/Plan.h"
#include "game/autoplay/Sight.h"
#include "platform/app/AutoplayDriver.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game::autoplay {

inline constexpr int kGoalQuest = 10;
inline constexpr double kStuckAfter = 20 * 60; // seconds of play without quest progress

class Bot : public dw::AutoplayDriver {
public:
    explicit Bot(dw::AutoplayContext ctx);
    void beforeFrame(dw::World& world, double frameSeconds) override;
    std::optional<int> finished() const override { return exit_; }
    void stop() override;

    struct Totals {
        int throws = 0, catches = 0, failures = 0, restarts = 0;
        int videos = 0;                                      // rewarded videos watched for shells
        int bites = 0, thrusts = 0, hits = 0, drivenOff = 0; // the shark and the spear
    };
    const Totals& totals() const { return totals_; }

private:
    void observe(Sight& s);
    void decide(Sight& s);
    bool answerPanels(Sight& s);
    bool menu(Sight& s);
    bool inventory(Sight& s);
    bool playScreen(Sight& s);
    bool aimAndThrow(Sight& s);
    bool answerShark(Sight& s);
    void judgeThrust(bool biting);
    bool watchForShells(Sight& s);
    void turnBy(Sight& s, float degrees, int frames = 9);
    int framesFor(double seconds) const;
    void trackHook(Sight& s);
    bool tap(Sight& s, std::string_view name);
    void reachQuest(int quest);
    void stuck(Sight& s);
    void summary();
    int framesForDistance(float metres) const;
    std::string clock(double seconds) const;

    dw::AutoplayContext ctx_;
    dw::World* world_ = nullptr;
    Hands hands_;
    Known known_; // the scene's objects of a single name the bot looks at every frame
    Totals totals_;
    std::optional<int> exit_;

    double played_ = 0;              // seconds of play since the start
    double frameSeconds_ = 1.0 / 60; // the last frame's length
    double realStart_ = 0;           // wall clock at the start
    double questSince_ = 0;          // play time when the current quest was reached
    double questRealSince_ = 0;
    double lastProgress_ = 0;
    double stuckAfter_ = kStuckAfter;
    int quest_ = -1; // as the raft level shows it, less one
    int best_ = -1;  // the highest quest reached
    int seenLevel_ = -1;
    double seenLevelSince_ = 0;
    int wait_ = 0;                   // frames to let the game answer before looking again
    std::string doing_ = "starting"; // what the bot is about, for the stuck report

    // The inventory, as last read off its screen, and what the bot remembers doing.
    Counts have_;
    Memory memory_;
    Vitals vitals_;
    bool lookInBag_ = true; // something changed since the last visit
    std::set<std::string, std::less<>> pagesRead_;
    std::set<std::string, std::less<>> refused_; // made nothing on this visit
    int visitSteps_ = 0;
    double lastRepairTry_ = -1e9;
    std::map<std::string, double, std::less<>> lastPressed_; // place buttons, by panel
    double lastSpearVisit_ = -1e9; // the last visit to the inventory to buy or take up the spear
    int videoTries_ = 0;           // presses of the menu's video button
    int shellsBefore_ = -1;        // the shells the menu showed before the last video

    // The shark: a bite shows the blood; the spear's thrust is judged by the health bar
    // (it stops falling at a hit) and the blood (it goes two seconds after a hit).
    bool biteShown_ = false;
    double thrustAt_ = -1;   // play time of the last thrust not judged yet
    double thrustSeen_ = -1; // play time the health bar was read after it
    float healthAtThrust_ = 1;
    double hitAt_ = -1;                // play time of a hit whose shark has not turned away yet
    std::optional<float> pitchBefore_; // where the view looked up or down before the shark

    // Throwing.
    struct Shot {
        int frames;
        float reached;
    };
    std::vector<Shot> shots_;
    int throwFrames_ = 0;
    bool hookWasOut_ = false;
    float hookFarthest_ = 0;
    float throwYaw_ = 0; // where the view looked when the hook left
    dw::Vec3 throwEye_{0};
    float aimBias_ = 0; // degrees the hook lands off the view's line, learnt from each throw
    float farthestBearing_ = 0;
    float lookSensitivity_ = 0.15f; // degrees of turn per canvas pixel, learnt from each turn
    std::optional<float> yawBeforeTurn_;
    float turnPixels_ = 0;
    int turnsWithoutTarget_ = 0;
    std::string lastCatchText_;
    bool failureShown_ = false;
    bool trace_ = false;
    int pictureIn_ = 0;      // frames until the picture of a throw
    std::set<int> pictured_; // the quests whose first throw has its picture
    // How each item in view drifts, from where the screen showed it before.
    struct Drift {
        dw::Vec3 at{0}, velocity{0};
        double seen = 0;
    };
    std::map<std::uint64_t, Drift> drift_; // by object id: a new item may come at a gone one's address
    void watchDrift(const std::vector<Floating>& items);
    dw::GameObject* target_ = nullptr; // for the trace only: how near the hook came to it
    std::uint64_t targetId_ = 0;
    float closest_ = 1e9f, hookY_ = 0;
};

} // namespace game::autoplay
