#pragma once
// The shark. It swims its circuit round the raft on the path follower; after a
// random 60 to 300 s of play (the clock runs only once "Tgameplay" is 1) it
// leaves the path, swims at 8 m/s to the nearest bite point and bites: every
// physics step of the bite takes 0.0005 off the health bar (0.25 over the ten
// seconds of an unanswered bite) and the blood shows on screen. Ten seconds
// after the bite began, or two seconds after a spear hit, it swims to the
// nearest away point and rejoins its path, and a new wait begins.
//
// The nearest bite and away points are running minima kept for the shark's
// whole life: later attacks go back to the first point unless the shark once
// comes even closer to another.
//
// Off its path it swims round the raft, never across the deck (its body would
// knock out the boards along the edge, a just-mended one among them): in,
// out to the away point, and back to the spot where it left its path.
//
// The first bite raises the spear tutorial, the end of a later one the
// raft-health tutorial; each opens only while no other hint is on screen.
//
// While the game clock is stopped, the run has failed or the pause menu is up,
// the shark holds still and the blood leaves the screen (it returns with the
// next bite step).
#include "game/shared/Flags.h"
#include "game/survival/RaftFootprint.h"
#include "platform/anim/AnimationClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <limits>
#include <vector>

namespace game {

class BiteAttackShark : public dw::Component {
    DW_OPERATIONS(BiteAttackShark, DW_OP(Awayfromraft), DW_OP(attackOnShark), DW_OP(okSpear), DW_OP(okraft),
                  DW_OP(attackNow))
public:
    // The spear tutorial / the raft-health tutorial is on screen.
    static inline bool& checkSpear = flags::checkSpear;
    static inline bool& checkRaftHealth = flags::checkRaftHealth;

    // How long the shark stays on its path between attacks, and how it moves.
    static constexpr float minAttackTime = 60, maxAttackTime = 300; // seconds, both ends included
    static constexpr float swimSpeed = 8;                           // metres a second off the path
    static constexpr float reach = 0.5f;                            // at a point when this close
    static constexpr float biteDamage = 0.0005f;                    // health per physics step of a bite
    static constexpr float biteLength = 10;                         // seconds before it lets go
    static constexpr float afterHit = 2;                            // seconds from a spear hit to the retreat
    static constexpr float spearReach = 4;                          // metres

    std::vector<dw::Ref<dw::GameObject>> BiteAttackPoints;              // quest index 0
    std::vector<dw::Ref<dw::GameObject>> BiteAttackPointsfornextquests; // quest index 1 and up
    std::vector<dw::Ref<dw::GameObject>> AwayPoints;
    dw::Ref<dw::GameObject> Player; // faced while biting
    RaftFootprint raftFootprint;    // the deck it swims round

    float timer = 0;      // seconds on the path since the last return
    float attacktime = 0; // how long to stay on the path this time
    dw::AnimationClipPtr BiteAttack, swim, GotHitShark;
    dw::Ref<dw::GameObject> tmin;
    float mindist = std::numeric_limits<float>::infinity();
    dw::Ref<dw::GameObject> Awaymin;
    float awaymindist = std::numeric_limits<float>::infinity();
    bool away = false;
    bool spline = false;     // the path has been resumed in this retreat
    bool ifsharkhit = false; // the spear has hit during this bite

    dw::Ref<dw::GameObject> BloodImage;
    dw::Ref<dw::GameObject> Spearcrafttutorial;
    dw::Ref<dw::GameObject> raftHealthT;
    dw::Ref<dw::GameObject> Animofinventorybtn;
    dw::Ref<dw::GameObject> SpearActiveininventory;
    dw::Ref<dw::GameObject> Spear; // the spear model, with an animation player
    dw::AnimationClipPtr SpearAnim;
    dw::Ref<dw::GameObject> RayStartObject;
    dw::AudioClipPtr spearattack;

    void start() override;
    void update() override;
    void fixedUpdate() override;

    // The bite is over: swim away (also the quest ladder's call after a build).
    void Awayfromraft();
    // The spear thrust: the spear's animation, a ray of 4 m, the sound hit or miss.
    void attackOnShark();
    // Struck by the spear or a crossbow bolt: the bite stops at once and the
    // shark lets go of the raft 2 s later.
    void hit();
    void okSpear();
    void okraft();
    // Leaves the path at the next physics step, whatever the clock says (for
    // testers and the scenarios: the wait is random).
    void attackNow();

    // The shark holds still: the clock is stopped, the run failed, or the pause menu is up.
    static bool held();

private:
    void setSpline();
    void pickNearest(const std::vector<dw::Ref<dw::GameObject>>& points, float& best, dw::Ref<dw::GameObject>& chosen);
    void biteStep();
    void retreat(float dt);
    // Towards `target` by at most swimSpeed × dt, round the raft, facing the way it swims.
    void swimTowards(const dw::Vec3& target, float dt);
    void play(const dw::AnimationClipPtr& clip);
};

} // namespace game
