#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Operations.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

namespace dw {

class GameObject;
class Collider;  // platform/physics
struct Contact;  // platform/physics

// Which per-frame hooks a class overrides; only those are called.
enum TickBits : unsigned {
    TickUpdate = 1u << 0,
    TickFixed = 1u << 1,
    TickLate = 1u << 2,
    TickOverlay = 1u << 3,
    // Not ticks: the physics reports go only to classes that hear them.
    HearsTriggers = 1u << 4,
    HearsContacts = 1u << 5,
};

// A behaviour attached to an object. Override only the hooks you need:
//   awake        creation: when the object is made (for a scene, once every object of it exists)
//   onEnable / onDisable   when the component becomes active-and-enabled or stops being so
//   start        once, before the first frame tick, after every awake of the scene
//   update / fixedUpdate / lateUpdate   frame tick, physics tick (0.02 s), late tick
//   onTrigger* / onCollision*   reports after each physics step
//   onFocus      the app gained (true) or lost (false) focus
//   onOverlay    the immediate-mode overlay pass, every frame
//   onDestroy    before the component goes
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component& other) : std::enable_shared_from_this<Component>(), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Contact&) {}
    virtual void onCollisionStay(const Contact&) {}
    virtual void onCollisionExit(const Contact&) {}
    virtual void onFocus(bool) {}
    virtual void onOverlay() {}
    virtual void onDestroy() {}

    // Supplied by DW_COMPONENT / DW_OPERATIONS.
    virtual const char* className() const = 0;
    virtual std::shared_ptr<Component> cloneComponent() const = 0;
    virtual unsigned tickMask() const = 0;
    // tickMask(), kept when the component is attached (the reports ask it of
    // every component of both objects of every touching pair, every step).
    unsigned hooks() const { return hooks_; }
    virtual const OperationTable& operationTable() const = 0;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }

    // Calls an operation by name; a name the class lacks writes a log line.
    bool callOperation(std::string_view name, const OpArg& arg = {});
    bool hasOperation(std::string_view name) const { return operationTable().find(name) != nullptr; }

    // Timed and repeating calls of this component's operations, in game time.
    void invoke(std::string_view op, float delaySeconds);
    void invokeRepeating(std::string_view op, float firstDelay, float period);
    void cancelInvoke();                   // every pending call of this component
    void cancelInvoke(std::string_view op); // every pending call of that name
    bool isInvoking(std::string_view op) const;

    // Step routines: run now until their first wait; stopped when the object is
    // deactivated or destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    unsigned hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // onEnable delivered and onDisable not yet
    bool destroyed_ = false;
    bool startQueued_ = false;
};

template <class T>
constexpr unsigned tickMaskOf() {
    unsigned m = 0;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) m |= TickUpdate;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) m |= TickFixed;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) m |= TickLate;
    if constexpr (!std::is_same_v<decltype(&T::onOverlay), void (Component::*)()>) m |= TickOverlay;
    using TriggerHook = void (Component::*)(Collider&);
    if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), TriggerHook> ||
                  !std::is_same_v<decltype(&T::onTriggerStay), TriggerHook> ||
                  !std::is_same_v<decltype(&T::onTriggerExit), TriggerHook>)
        m |= HearsTriggers;
    using ContactHook = void (Component::*)(const Contact&);
    if constexpr (!std::is_same_v<decltype(&T::onCollisionEnter), ContactHook> ||
                  !std::is_same_v<decltype(&T::onCollisionStay), ContactHook> ||
                  !std::is_same_v<decltype(&T::onCollisionExit), ContactHook>)
        m |= HearsContacts;
    return m;
}

} // namespace dw
