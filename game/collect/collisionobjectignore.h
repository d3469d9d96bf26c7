#pragma once
// Drift of a floating item: it moves steadily along its own -z through the
// water (0.8 per second), leaves contacts with certain other kinds alone (its
// collision groups, game/shared/CollisionGroups.h), and
// goes when it enters a zone tagged "destroy", or 2 s after it bumps into the
// raft. For its first second it hangs still where it was placed.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace dw {
class Collider;
struct Contact;
} // namespace dw

namespace game {

class collisionobjectignore : public dw::Component {
    DW_OPERATIONS(collisionobjectignore, DW_OP(unfreeze))
public:
    void awake() override;
    void update() override;
    void onTriggerEnter(dw::Collider& other) override;
    void onCollisionEnter(const dw::Contact& c) override;

    void unfreeze();
};

} // namespace game
