#pragma once
// Drift of a floating item: it moves steadily along its own -z through the
// water (0.8 per second), leaves contacts with certain other kinds alone, and
// goes when it enters a zone tagged "destroy", or 2 s after it bumps into the
// raft. For its first second it hangs still where it was placed.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace dw {
class Collider;
struct Contact;
} // namespace dw

namespace game {

class collisionobjectignore : public dw::Component {
    DW_OPERATIONS(collisionobjectignore, DW_OP(unfreeze))
public:
    // The objects this item makes no contacts with, by their tag; refreshed every frame.
    std::vector<dw::GameObject*> Grass, Rope, barrel, wood, Stone, Fish;

    void awake() override;
    void update() override;
    void onTriggerEnter(dw::Collider& other) override;
    void onCollisionEnter(const dw::Contact& c) override;

    void unfreeze();

private:
    void ignoreListed();
    // The colliders already told to ignore this item's, by their never-reused number.
    std::unordered_set<std::uint64_t> ignored_;
    std::uint64_t seenVersion_ = 0; // of the shared lists, when last gone through
};

} // namespace game
