#include "game/collect/collisionobjectignore.h"

#include <string_view>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

namespace game {

namespace {
// Every drifting item asks for the same six lists each frame; they are
// gathered once per frame and shared.
struct TagLists {
    const dw::World* world = nullptr;
    std::uint64_t frame = ~std::uint64_t(0);
    std::vector<dw::Ref<dw::GameObject>> lists[6];
};
constexpr std::string_view ignoredTags[6] = {"Grass", "Rope", "barrel", "wood", "Stone", "Fish"};

const TagLists& currentLists() {
    static TagLists cache;
    dw::World& w = dw::World::current();
    if (cache.world != &w || cache.frame != w.frameCount()) {
        cache.world = &w;
        cache.frame = w.frameCount();
        for (auto& l : cache.lists) l.clear();
        for (const auto& o : w.objects()) {
            if (o->isDestroyed() || !o->activeInHierarchy()) continue;
            for (int i = 0; i < 6; ++i)
                if (o->tag() == ignoredTags[i]) cache.lists[i].emplace_back(o.get());
        }
    }
    return cache;
}
} // namespace

void collisionobjectignore::awake() {
    ignoreListed();
    if (auto* body = gameObject().getComponent<dw::Rigidbody>()) body->setConstraints(dw::FreezeAll);
    invoke("unfreeze", 1);
}

void collisionobjectignore::unfreeze() {
    if (auto* body = gameObject().getComponent<dw::Rigidbody>())
        body->setConstraints(dw::FreezeRotation | dw::FreezePositionX | dw::FreezePositionZ);
}

void collisionobjectignore::update() {
    auto& t = transform();
    t.translate(t.rotation() * dw::Vec3(0, 0, -0.8f * dw::Time::deltaTime()));
    ignoreListed();
}

void collisionobjectignore::ignoreListed() {
    const TagLists& found = currentLists();
    std::vector<dw::GameObject*>* mine[6] = {&Grass, &Rope, &barrel, &wood, &Stone, &Fish};
    auto* own = gameObject().getComponent<dw::Collider>();
    for (int i = 0; i < 6; ++i) {
        mine[i]->clear();
        for (const auto& ref : found.lists[i]) {
            dw::GameObject* other = ref.get();
            if (!other) continue;
            mine[i]->push_back(other);
            if (!own || other == &gameObject()) continue;
            auto* theirs = other->getComponent<dw::Collider>();
            if (theirs && ignored_.insert(theirs->serial()).second) dw::Physics::ignoreCollision(*own, *theirs);
        }
    }
}

void collisionobjectignore::onTriggerEnter(dw::Collider& other) {
    if (other.gameObject().compareTag("destroy")) dw::Objects::destroy(gameObject());
}

void collisionobjectignore::onCollisionEnter(const dw::Contact& c) {
    if (c.gameObject && c.gameObject->compareTag("Raft")) dw::Objects::destroy(gameObject(), 2);
}

} // namespace game
