#pragma once
#include "platform/core/Math.h"

namespace dw {

class Collider;
class GameObject;
class Rigidbody;

// A contact between two colliders as the receiving object sees it: the other
// side's collider, object and body (null when it is static), the deepest
// contact point, the normal pointing from the other collider towards the
// receiver, and the impulse the solver spent on the pair in this step.
// The pointers are valid during the report only.
struct Contact {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float impulse = 0;
};

} // namespace dw
