#pragma once
// The thrown body of the throw rig: on touching an object tagged "Box" it
// stops, takes the box as its child and from then on backs away with it
// (a force of 10 along world -z, and 5 m/s along its own -z until it stands
// where the player is), asking the player's rig to cast its ray every frame.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace dw {
class Rigidbody;
struct Contact;
} // namespace dw

namespace game {

class capsuleraycasting : public dw::Component {
    DW_COMPONENT(capsuleraycasting)
public:
    static constexpr float kBackForce = 10;
    static constexpr float kBackSpeed = 5;

    // Some thrown body has caught a box (class-wide; false at program start).
    static inline bool collided = false;

    dw::Ref<dw::GameObject> temp; // the object tagged "Player"
    dw::Ref<dw::Rigidbody> rb;    // its own body

    void start() override;
    void update() override;
    void onCollisionEnter(const dw::Contact& c) override;
};

} // namespace game
