/*
 * Drives the shark's attack as a cycle worked out on each physics step from a timer and three
 * flags. fixedUpdate waits until timer reaches attacktime, then pauses the path follower, swims in
 * and bites. Awayfromraft, called through a timed invoke, sets away, which turns the same steps
 * into a retreat; setSpline then resumes the path and restarts the wait. A hit sets ifsharkhit,
 * which holds back further bite steps until Awayfromraft clears it. Stored keys and hint flags
 * decide which tutorial a bite may open.
 */
#include "game/survival/BiteAttackShark.h"

#include "game/shared/Keys.h"
#include "game/shared/Links.h"
#include "game/shared/QuestTable.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/SplineFollower.h"
#include "platform/physics/Physics.h"
#include "platform/render/Layers.h"
#include "platform/store/Prefs.h"

namespace game {

namespace {

// Any hint of the family but the shark's own two.
bool vitalsOrHammerHintShown() {
    return flags::checkThunger || flags::checkTthirst || flags::Checkhammar || flags::checkTjump;
}

float drawAttackTime() { return dw::Random::range(BiteAttackShark::minAttackTime, BiteAttackShark::maxAttackTime); }

void lookAtPoint(dw::Transform& t, const dw::Vec3& target) {
    // Two points that coincide give no direction to face, so the old facing is kept.
    if (glm::length(target - t.position()) > 1e-4f) t.lookAt(target);
}

} // namespace

bool BiteAttackShark::held() {
    if (dw::Time::timeScale() <= 0) return true;
    // A link that is not there does not hold the shark; only the clock and the links present
    // count.
    if (VitalsLink* v = vitalsLink(); v && v->runOver()) return true;
    InventoryLink* inv = inventoryLink();
    return inv && inv->pauseMenuShown();
}

void BiteAttackShark::start() {
    // Back to the path round the raft too.
    if (auto* path = gameObject().getComponent<dw::SplineFollower>())
        path->rejoinVia = [footprint = raftFootprint](const dw::Vec3& here, const dw::Vec3& spot) {
            // The footprint is captured by copy, so a change to raftFootprint after start does not
            // reach this route.
            return footprint.nextWaypoint(here, spot);
        };
    checkSpear = false;
    checkRaftHealth = false;
    away = spline = ifsharkhit = false;
    play(swim);
    dw::setShown(BloodImage, false);
    dw::setShown(SpearActiveininventory, false);
    dw::setShown(raftHealthT, false);
    attacktime = drawAttackTime();
}

void BiteAttackShark::play(const dw::AnimationClipPtr& clip) {
    if (!clip) return;
    if (auto* anim = gameObject().getComponent<dw::Animation>()) {
        // A clip already running goes on: the bite plays every step of the bite.
        if (!anim->isPlaying(clip->name)) anim->play(clip->name);
    }
}

void BiteAttackShark::update() {
    // The bite is cut short by a stopped clock, a failure or the pause menu:
    // no blood over those screens, nor left behind when they go.
    if (held()) dw::setShown(BloodImage, false);
}

void BiteAttackShark::fixedUpdate() {
    if (held()) return;
    const float dt = dw::Time::deltaTime();
    if (keys::Tgameplay.get() == 1) timer += dt;
    if (keys::speart.get() == 1)
        if (Animofinventorybtn)
            if (auto* animator = Animofinventorybtn->getComponent<dw::Animator>()) animator->setEnabled(false);

    // Clearing away here completes the retreat: setSpline zeroes timer, so the next step lands in
    // this branch. It also cancels an Awayfromraft that arrives while the shark is still waiting
    // on its path.
    if (timer < attacktime) {
        away = false;
        spline = false;
        return;
    }

    auto* path = gameObject().getComponent<dw::SplineFollower>();
    if (path) path->pause();

    pickNearest(quests::isFirstRaft(keys::Quests.get()) ? BiteAttackPoints : BiteAttackPointsfornextquests, mindist,
                tmin);
    // Measured from the moment the shark leaves its path, so an away point is already chosen when
    // the retreat begins.
    pickNearest(AwayPoints, awaymindist, Awaymin);

    dw::Transform& self = transform();
    dw::GameObject* bitePoint = tmin.get();
    if (!bitePoint) return; // no bite points in the scene: nothing to swim to
    const dw::Vec3 target = bitePoint->transform().position();
    if (!away) swimTowards(target, dt);

    // Biting needs the shark within reach, the retreat does not: once away is set, both branches
    // lead on to retreat, however far out the shark is.
    if (glm::length(self.position() - target) < reach) {
        if (!away) {
            if (Player) lookAtPoint(self, Player->transform().position());
            // After a hit the shark stays here facing the player, without biting, until
            // Awayfromraft sends it off.
            if (!ifsharkhit) biteStep();
            return;
        }
    } else if (!away) {
        return;
    }
    retreat(dt);
}

// best and chosen belong together and carry over between calls: a point replaces chosen only when
// strictly nearer than best, so the earlier of two equal points stays. Resetting one without the
// other would leave a distance that does not match its point.
void BiteAttackShark::pickNearest(const std::vector<dw::Ref<dw::GameObject>>& points, float& best,
                                  dw::Ref<dw::GameObject>& chosen) {
    const dw::Vec3 here = transform().position();
    for (const auto& point : points) {
        dw::GameObject* p = point.get();
        if (!p) continue;
        const float d = glm::length(p->transform().position() - here);
        if (d < best) {
            best = d;
            chosen = p;
        }
    }
}

void BiteAttackShark::biteStep() {
    play(BiteAttack);
    dw::setShown(BloodImage, true);
    // The spear hint's own flag is left out of the test, so the hint does not block itself on the
    // next step. The raft-health hint needs speart at 1, the opposite of this condition.
    if (keys::speart.get() != 1 && !vitalsOrHammerHintShown()) {
        checkSpear = true;
        dw::setShown(Spearcrafttutorial, true);
    }
    // The bite goes on every physics step at the raft; its end is set once, not once a step.
    if (!isInvoking("Awayfromraft")) invoke("Awayfromraft", biteLength);
    if (VitalsLink* v = vitalsLink()) v->TakeDamage(biteDamage);
}

void BiteAttackShark::retreat(float dt) {
    if (spline) return;
    dw::GameObject* awayPoint = Awaymin.get();
    if (!awayPoint) {
        setSpline(); // nowhere to swim to: straight back to the path
        return;
    }
    play(swim);
    const dw::Vec3 target = awayPoint->transform().position();
    swimTowards(target, dt);
    if (glm::length(transform().position() - target) < reach && away) setSpline();
}

// The waypoint is asked for again on every step, so the route bends round the raft as the shark
// moves. At a 0.02 s step it covers 8 × 0.02 = 0.16 m, well inside the 0.5 m reach.
void BiteAttackShark::swimTowards(const dw::Vec3& target, float dt) {
    dw::Transform& self = transform();
    const dw::Vec3 next = raftFootprint.nextWaypoint(self.position(), target);
    self.setPosition(dw::math::moveTowards(self.position(), next, swimSpeed * dt));
    lookAtPoint(self, next);
}

void BiteAttackShark::setSpline() {
    if (auto* path = gameObject().getComponent<dw::SplineFollower>()) path->resume();
    // With timer at 0 and a fresh wait of at least 60 s, the next physics step waits instead of
    // pausing the path again.
    timer = 0;
    attacktime = drawAttackTime();
    spline = true;
}

void BiteAttackShark::Awayfromraft() {
    away = true;
    dw::setShown(BloodImage, false);
    ifsharkhit = false;
    // If the first bite ends before okSpear has stored 1, this hint is left for the end of a later
    // bite.
    if (keys::RaftT.get() != 1 && !vitalsOrHammerHintShown() && !checkSpear && keys::speart.get() == 1) {
        dw::setShown(raftHealthT, true);
        checkRaftHealth = true;
    }
}

void BiteAttackShark::attackOnShark() {
    if (Spear && SpearAnim)
        if (auto* anim = Spear->getComponent<dw::Animation>()) anim->play(SpearAnim->name);

    if (dw::GameObject* ray = RayStartObject.get()) {
        dw::RaycastHit met;
        // The raft's zones and the player's own body sit on the layer the ray looks past.
        const int mask = int(~dw::Layers::bit(dw::Layers::IgnoreRaycast));
        if (dw::Physics::raycast(ray->transform().position(), ray->transform().forward(), spearReach, met,
                                 dw::QueryTriggers::Collide, mask)) {
            dw::Collider* c = met.collider.get();
            // The tag alone decides: hit runs on this component, not on one looked up on the
            // object the ray met.
            if (c && c->gameObject().compareTag("Shark")) hit();
        }
    }
    if (auto* audio = gameObject().getComponent<dw::AudioSource>()) audio->playOneShot(spearattack, 1);
}

void BiteAttackShark::hit() {
    invoke("Awayfromraft", afterHit);
    // Without this flag the next physics step at the raft would call biteStep and start the bite
    // clip over the hit clip.
    ifsharkhit = true;
    play(GotHitShark);
}

void BiteAttackShark::okSpear() {
    // The stored 1 keeps biteStep from raising the hint again, lets Awayfromraft raise the
    // raft-health one, and has fixedUpdate switch off the inventory button's animator.
    keys::speart.set(1);
    checkSpear = false;
    dw::setShown(Spearcrafttutorial, false);
}

void BiteAttackShark::okraft() {
    keys::RaftT.set(1);
    checkRaftHealth = false;
    dw::setShown(raftHealthT, false);
}

// fixedUpdate waits only while timer is below attacktime, so equal values already count as due,
// even when Tgameplay is not 1 and the clock stands still.
void BiteAttackShark::attackNow() { timer = attacktime; }

} // namespace game
