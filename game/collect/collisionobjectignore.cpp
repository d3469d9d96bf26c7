#include "game/collect/collisionobjectignore.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

#include <string_view>

namespace game {

namespace {
constexpr std::string_view ignoredTags[6] = {"Grass", "Rope", "barrel", "wood", "Stone", "Fish"};

// Every drifting item asks for the same six lists each frame, so they are
// gathered once per frame (with each object's collider) and shared. The lists
// belong to the world and are stale from the start of every frame.
class DriftLists : public dw::System {
public:
    struct Entry {
        dw::GameObject* object;
        dw::Collider* collider; // may be null
    };
    void beginFrame() override { fresh_ = false; }
    void sceneUnloading() override { fresh_ = false; }

    const std::vector<Entry>* lists(const dw::World& w) {
        if (!fresh_) {
            for (auto& l : lists_) l.clear();
            std::vector<std::uint64_t> serials;
            for (const auto& o : w.objects()) {
                if (o->isDestroyed() || !o->activeInHierarchy()) continue;
                for (int i = 0; i < 6; ++i)
                    if (o->tag() == ignoredTags[i]) {
                        auto* c = o->getComponent<dw::Collider>();
                        lists_[i].push_back({o.get(), c});
                        if (c) serials.push_back(c->serial());
                    }
            }
            if (serials != serials_) {
                serials_ = std::move(serials);
                ++version_;
            }
            fresh_ = true;
        }
        return lists_;
    }
    // Rises whenever the listed colliders change.
    std::uint64_t version() const { return version_; }

private:
    bool fresh_ = false;
    std::vector<Entry> lists_[6];
    std::vector<std::uint64_t> serials_;
    std::uint64_t version_ = 0;
};

DriftLists& driftLists(dw::World& w) {
    if (auto* s = w.system<DriftLists>()) return *s;
    return w.addSystem<DriftLists>();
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
    dw::World& w = dw::World::current();
    DriftLists& shared = driftLists(w);
    const auto* found = shared.lists(w);
    std::vector<dw::GameObject*>* mine[6] = {&Grass, &Rope, &barrel, &wood, &Stone, &Fish};
    for (int i = 0; i < 6; ++i) {
        mine[i]->clear();
        for (const auto& e : found[i]) mine[i]->push_back(e.object);
    }
    // Ignoring holds until undone, so only colliders new to the lists need it.
    if (seenVersion_ == shared.version() && seenVersion_ != 0) return;
    seenVersion_ = shared.version();
    auto* own = gameObject().getComponent<dw::Collider>();
    if (!own) return;
    for (int i = 0; i < 6; ++i)
        for (const auto& e : found[i]) {
            if (!e.collider || e.object == &gameObject()) continue;
            if (ignored_.insert(e.collider->serial()).second) dw::Physics::ignoreCollision(*own, *e.collider);
        }
}

void collisionobjectignore::onTriggerEnter(dw::Collider& other) {
    if (other.gameObject().compareTag("destroy")) dw::Objects::destroy(gameObject());
}

void collisionobjectignore::onCollisionEnter(const dw::Contact& c) {
    if (c.gameObject && c.gameObject->compareTag("Raft")) dw::Objects::destroy(gameObject(), 2);
}

} // namespace game
