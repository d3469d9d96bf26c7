/*
 * Runs one thrown hook from launch to return. start() finds the scene's objects by tag, zeroes the
 * counts and calls Throw(), whose timer later sets getback. From then on update() pulls the hook
 * home, and sweep() and the collision callbacks pass what it meets to attach(), which holds and
 * counts items. arrive() then pays the counts into Prefs, writes the label and destroys the hook.
 * The catch flags belong to each hook but the named counts are static, so starting a second hook
 * would zero the first one's counts.
 */
#include "game/collect/Collideandgetobjectback.h"

#include "game/collect/InstantiateHook.h"
#include "game/collect/positionget.h"
#include "game/shared/CollectionTexts.h"
#include "game/shared/CollisionGroups.h"
#include "game/shared/ItemKinds.h"
#include "platform/anim/Animation.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"

#include <string>

namespace game {

// A thrown hook flies this long before it is reeled home.
constexpr float kFlightSeconds = 3;

namespace {
// The catch flag and catch count each kind has a field for, by its tag.
struct KindSlot {
    std::string_view tag;
    // A pointer to member, because each hook has its own flag; the count beside it is static, so a
    // plain pointer is enough.
    bool Collideandgetobjectback::*flag;
    int* count;
};
using H = Collideandgetobjectback;
const KindSlot slots[] = {
    {"Leaves", &H::grassobject, &H::countleave},   {"plank", &H::woodobject, &H::countplank},
    {"barrel", &H::barrelobject, &H::countbarrel}, {"metal", &H::stoneobject, &H::countmetal},
    {"cloth", &H::clothobject, &H::countcloth},    {"bottle", &H::bottleobject, &H::countwater},
    {"oil", &H::oilobject, &H::countoil},          {"medikit", &H::medicobject, &H::countmedic},
    {"crates", &H::cratesobject, &H::countcrate},  {"Fish", &H::fishobject, &H::countfood},
    {"bush", &H::bushesobject, &H::countbush},
};

// Null means the kind has no named fields, and caught() and caughtCount() then use otherKinds_.
const KindSlot* slotOf(std::string_view tag) {
    for (const KindSlot& s : slots)
        if (s.tag == tag) return &s;
    return nullptr;
}

// The row of the counted kind a tag names, or -1.
int rowOfTag(std::string_view tag) {
    const auto kinds = itemKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].counted() && kinds[i].tag == tag) return int(i);
    return -1;
}

dw::GameObject* tagged(const char* tag) { return dw::Objects::findWithTag(tag); }
} // namespace

// The row must be a valid index into itemKinds(), since nothing here checks it.
bool& Collideandgetobjectback::caught(std::size_t row) {
    if (const KindSlot* s = slotOf(itemKinds()[row].tag)) return this->*s->flag;
    // Grows to the whole table at once, so a row can serve as the index and references handed out
    // earlier stay valid while the table keeps its size.
    if (otherKinds_.size() <= row) otherKinds_.resize(itemKinds().size());
    return otherKinds_[row].caught;
}

int& Collideandgetobjectback::caughtCount(std::size_t row) {
    if (const KindSlot* s = slotOf(itemKinds()[row].tag)) return *s->count;
    if (otherKinds_.size() <= row) otherKinds_.resize(itemKinds().size());
    return otherKinds_[row].count;
}

dw::Rigidbody* Collideandgetobjectback::body() const { return gameObject().getComponent<dw::Rigidbody>(); }

// The first collider that is not a trigger, or null; callers then skip their collision work.
dw::Collider* Collideandgetobjectback::ownCollider() const {
    for (dw::Collider* c : gameObject().getComponents<dw::Collider>())
        if (!c->isTrigger()) return c;
    return nullptr;
}

void Collideandgetobjectback::start() {
    // The static counts still hold the previous hook's catch, so they are cleared before anything
    // can be caught.
    for (std::size_t i = 0; i < itemKinds().size(); ++i) caughtCount(i) = 0;

    line = gameObject().getComponent<dw::LineRenderer>();
    startpoint = tagged("startpoint");
    hookstartpositionob = tagged("hookstartpoint");
    player = tagged("Player");
    instantpoint = tagged("instant");
    Raft.clear();
    for (dw::GameObject* r : dw::Objects::findAllWithTag("Raft")) Raft.emplace_back(r);

    fire = false;
    // Out through every catchable kind (the groups keep the pairs apart, also for items made later).
    if (dw::Collider* own = ownCollider()) collision::fileHook(*own, false);
    // Without a child there is no hold point: caught items keep their place and the splash appears
    // at the hook itself.
    positionofitem = gameObject().children().empty() ? nullptr : gameObject().children().front();
    if (dw::GameObject* label = tagged("Collectbarrel")) CollectionShowFadeBarrel = label->getComponent<dw::Label>();

    Throw();

    for (std::size_t i = 0; i < itemKinds().size(); ++i) caught(i) = false;
}

void Collideandgetobjectback::Throw() {
    if (CollectionShowFadeBarrel) CollectionShowFadeBarrel->text.clear();
    if (dw::Rigidbody* b = body()) {
        b->setUseGravity(true);
        // The upward push is the same for every throw; only the forward push depends on the
        // charge. A half-filled force bar gives Forceget 500 against this 300.
        b->addForce(dw::Vec3(0, 300, 0), dw::ForceMode::Force);
        dw::Vec3 forward = instantpoint ? instantpoint->transform().forward() : transform().forward();
        b->addForce(forward * Forceget, dw::ForceMode::Force);
    }
    // Calls by name, so the string must match the operation listed in the class declaration.
    invoke("getbackon", kFlightSeconds);
}

// Only raises the flag; the reeling begins in the next update(). Cancelling drops the pending
// timer when this is called early.
void Collideandgetobjectback::getbackon() {
    getback = true;
    cancelInvoke();
}

// Undoes the outbound state: the hook changes collision group, and the pairs attach() switched off
// one by one collide again. update() guards it with reeling_, so it runs once per hook.
void Collideandgetobjectback::reelIn() {
    if (dw::Collider* own = ownCollider()) collision::fileHook(*own, true);
    for (auto& c : passedThrough_)
        if (dw::Collider* other = c.get(); other && ownCollider())
            dw::Physics::ignoreCollision(*ownCollider(), *other, false);
    passedThrough_.clear();
}

void Collideandgetobjectback::update() {
    dw::Collider* own = ownCollider();
    // Repeated every frame, so colliders added later to the player or to the listed raft objects
    // are ignored too.
    if (own) {
        auto ignoreAll = [own](dw::GameObject* o) {
            if (!o) return;
            for (dw::Collider* c : o->getComponents<dw::Collider>()) dw::Physics::ignoreCollision(*own, *c);
        };
        ignoreAll(player.get());
        for (auto& r : Raft) ignoreAll(r.get());
    }

    // The anchors are read afresh each frame because they can move during the throw.
    if (startpoint) startposition = startpoint->transform().position();
    if (hookstartpositionob) {
        hookstartposition = hookstartpositionob->transform().position();
        hookstartpositionrotate = hookstartpositionob->transform().rotation();
    }
    if (line) {
        if (line->positionCount() < 2) line->setPositionCount(2);
        line->setPosition(0, startposition);
        line->setPosition(1, transform().position());
    }

    dw::Rigidbody* b = body();
    if (getback) {
        if (!reeling_) reelIn();
        reeling_ = true;
        if (b) b->setConstraints(b->constraints() | dw::FreezeRotation);
        const dw::Vec3 here = transform().position();
        // Far out, the target keeps the hook's own height, so the pull is level; within 10 it also
        // lifts to the launcher. With the hook at (0, -1, 20), home at (0, 2, 0) and a frame of
        // 0.02 s, the distance is about 20.2, the target is (0, -1, 0) and the step is 4 * 0.02 =
        // 8%, which brings z to 18.4.
        if (dw::math::distance(here, hookstartposition) < 10) {
            returnPosition = hookstartposition;
            if (b) b->setUseGravity(false);
            Speedofhookback = 5;
        } else {
            returnPosition = dw::Vec3(hookstartposition.x, here.y, hookstartposition.z);
            if (b) b->setUseGravity(true);
            Speedofhookback = 4;
        }
        const float dt = dw::Time::deltaTime();
        const dw::Vec3 next = dw::math::lerp(here, returnPosition, Speedofhookback * dt);
        transform().setPosition(next);
        // Needs both ends of this frame's move, hence the saved start position.
        sweep(here, next);
        transform().setRotation(dw::math::slerp(transform().rotation(), hookstartpositionrotate, Speedofhookback * dt));
    }

    // Home. The water test keeps a hook that is still leaving the launcher from
    // counting as home; a hook that never touched the water ends here as well
    // once it is being reeled in, so the launcher is never left waiting.
    if (dw::math::distance(transform().position(), hookstartposition) < 1 && (fire || getback)) arrive();
}

// Clearing both flags first makes the home test in update() fail, so a further frame before the
// hook is gone does not pay out again.
void Collideandgetobjectback::arrive() {
    getback = false;
    fire = false;
    InstantiateHook::findoff = true;
    dw::Animation* labelAnim =
        CollectionShowFadeBarrel ? CollectionShowFadeBarrel->gameObject().getComponent<dw::Animation>() : nullptr;
    // In the rows' order: the order the lines stand on the label.
    for (std::size_t i = 0; i < itemKinds().size(); ++i) {
        const ItemKind& kind = itemKinds()[i];
        if (!kind.counted() || !caught(i)) continue;
        const int count = caughtCount(i);
        // The counter rises even when there is no text or label to show. Three planks add 3 and
        // put a 3 after the plank text.
        dw::Prefs::addInt(kind.counter, count);
        caught(i) = false;
        const std::string_view* text = kind.catchLine ? pickText(*kind.catchLine) : nullptr;
        if (text && CollectionShowFadeBarrel)
            CollectionShowFadeBarrel->text += std::string(*text) + std::to_string(count);
        if (labelAnim && textanim) labelAnim->play(textanim->name);
    }
    // This flag and findoff outlive the hook, so the launcher would stay blocked if they were not
    // reset here.
    InstantiateHook::Fire = false;
    dw::Objects::destroy(gameObject());
}

void Collideandgetobjectback::onTriggerEnter(dw::Collider& other) {
    if (!other.gameObject().compareTag("water")) return;
    if (Watersplesh) {
        dw::Vec3 at = positionofitem ? positionofitem->transform().position() : transform().position();
        dw::GameObject& splash = dw::Objects::instantiate(*Watersplesh, at, dw::Quat(1, 0, 0, 0));
        dw::Objects::destroy(splash, 2);
    }
    fire = true;
    // Adds to the present constraints instead of replacing them.
    if (dw::Rigidbody* b = body()) b->setConstraints(b->constraints() | dw::FreezeRotation);
}

void Collideandgetobjectback::onCollisionEnter(const dw::Contact& c) {
    if (c.gameObject) attach(*c.gameObject, true);
}

// Reeling in, the hook jumps most of a metre a frame, often past an item
// between two physics steps: everything its ball passed through this frame is
// caught, wherever the frame fell against the steps.
void Collideandgetobjectback::sweep(const dw::Vec3& from, const dw::Vec3& to) {
    auto* ball = gameObject().getComponent<dw::SphereCollider>();
    const float radius = ball ? ball->radius() : 0.3f;
    // Skipping triggers also leaves out items caught earlier, because attach() turns their
    // colliders into triggers.
    for (dw::Collider* c : dw::Physics::overlapCapsule(from, to, radius, dw::QueryTriggers::Ignore)) {
        dw::GameObject& item = c->gameObject();
        // The list was gathered before any attaching, so an item with two colliders can stand in
        // it twice. The first attach() makes it a child of the hook, and this test drops the
        // second entry, so it counts once.
        if (&item == &gameObject() || item.parent() == &gameObject()) continue;
        attach(item, true);
    }
}

// A lasting contact can hold an item but never adds to the count.
void Collideandgetobjectback::onCollisionStay(const dw::Contact& c) {
    if (c.gameObject) attach(*c.gameObject, false);
}

void Collideandgetobjectback::attach(dw::GameObject& item, bool firstTouch) {
    const int slot = rowOfTag(item.tag());
    // A Rope without a counted row goes on from here: it skips the outbound branch, so it is held
    // in either direction, but it is never counted.
    if (slot < 0 && !item.compareTag("Rope")) return;
    if (slot >= 0 && !getback) {
        // On the way out the hook flies through items. Drifting items are filed
        // in the groups it passes; one that is not is let through from here on.
        if (dw::Collider* own = ownCollider())
            for (dw::Collider* c : item.getComponents<dw::Collider>())
                if (!dw::Physics::isIgnoringCollision(*own, *c)) {
                    // Only pairs that still collided are recorded, so reelIn() leaves alone those
                    // ignored for another reason.
                    dw::Physics::ignoreCollision(*own, *c);
                    passedThrough_.emplace_back(c);
                }
        return;
    }
    if (auto* rb = item.getComponent<dw::Rigidbody>())
        rb->setConstraints(dw::FreezeRotation | dw::FreezePositionX | dw::FreezePositionY);
    // As triggers, the item's colliders no longer push against the hook or raise further collision
    // calls.
    for (dw::Collider* c : item.getComponents<dw::Collider>()) c->setTrigger(true);
    if (auto* follow = item.getComponent<positionget>()) follow->setEnabled(true);
    item.setParent(&gameObject(), true);
    if (positionofitem) item.transform().setPosition(positionofitem->transform().position());
    if (slot < 0 || !firstTouch) return;
    // Count and flag go together: arrive() skips a kind whose flag is down, whatever its count.
    caughtCount(std::size_t(slot)) += 1;
    caught(std::size_t(slot)) = true;
}

} // namespace game
