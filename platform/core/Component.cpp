/*
 * Forwards a component's requests to the World of its owning object, which handles timers,
 * routines and activation changes. Operations are found by name in the class's own table, and
 * opArgInt and opArgString convert an argument to the type wanted. Calls that go through the world
 * need a component already attached, so a constructor is too early for them.
 */
#include "platform/core/Component.h"

#include <charconv>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace dw {

namespace detail {
int opArgInt(const OpArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* s = std::get_if<std::string>(&a)) {
        int v = 0;
        auto r = std::from_chars(s->data(), s->data() + s->size(), v);
        // The whole text must be a number: "12" gives 12, while "12a", " 12" and "+12" are logged
        // and give 0.
        if (r.ec == std::errc{} && r.ptr == s->data() + s->size()) return v;
        log("the argument \"" + *s + "\" is not a whole number; 0 is used");
    }
    return 0;
}
std::string opArgString(const OpArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    return {};
}
} // namespace detail

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    // The flag changes first, so isActiveAndEnabled() already gives the new answer when the world
    // is called.
    enabled_ = on;
    if (owner_) owner_->world().refreshActivation(*owner_);
}

bool Component::callOperation(std::string_view name, const OpArg& arg) {
    const Operation* op = operationTable().find(name);
    if (!op) {
        log(std::string(className()) + " has no operation " + std::string(name));
        return false;
    }
    op->invoke(*this, arg);
    return true;
}

void Component::invoke(std::string_view op, float delaySeconds) {
    // The -1 stands where invokeRepeating passes its period: this call runs once.
    owner_->world().schedule(*this, op, delaySeconds, -1);
}
void Component::invokeRepeating(std::string_view op, float firstDelay, float period) {
    owner_->world().schedule(*this, op, firstDelay, period);
}
void Component::cancelInvoke() { owner_->world().cancelScheduled(*this, {}); }
void Component::cancelInvoke(std::string_view op) {
    // An empty name is what the overload above passes to cancel everything, so it must not get
    // through from here.
    if (op.empty()) return;
    owner_->world().cancelScheduled(*this, op);
}
bool Component::isInvoking(std::string_view op) const { return owner_->world().isScheduled(*this, op); }

RoutineId Component::startRoutine(Routine routine) { return owner_->world().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(RoutineId id) { owner_->world().stopRoutine(id); }
void Component::stopAllRoutines() { owner_->world().stopRoutines(*this); }

} // namespace dw
