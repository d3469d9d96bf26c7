#pragma once
// Forward declarations of the physics types, and the tie between a physics
// component and the physics world's record of it.
#include <cstdint>

namespace dw {

class Collider;
class Rigidbody;
class PhysicsWorld;
struct Contact;
struct RaycastHit;

namespace detail {
class PhysicsImpl;
struct ColliderState;
struct BodyState;
struct Proxy;

// A pointer into the physics world's records. A template copy of a component
// starts without one and registers itself when it is enabled.
template <class T> struct Unshared {
    T* ptr = nullptr;
    Unshared() = default;
    Unshared(const Unshared&) {}
    Unshared& operator=(const Unshared&) { return *this; }
};

// Every collider gets a number of its own, never reused, so that a pair of
// colliders can be named even after one of them is gone.
std::uint64_t nextColliderSerial();
} // namespace detail

} // namespace dw
