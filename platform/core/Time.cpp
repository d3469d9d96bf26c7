/*
 * Forwards each call to World::current(), so the values belong to whichever world is current at
 * that moment, and setTimeScale changes that world alone.
 */
#include "platform/core/Time.h"

#include "platform/core/World.h"

namespace dw::Time {
float deltaTime() { return World::current().deltaTime(); }
float unscaledDeltaTime() { return World::current().unscaledDeltaTime(); }
double time() { return World::current().time(); }
double realtime() { return World::current().realtime(); }
float timeScale() { return World::current().timeScale(); }
void setTimeScale(float scale) { World::current().setTimeScale(scale); }
float fixedDeltaTime() { return World::current().fixedDeltaTime(); }
std::uint64_t frameCount() { return World::current().frameCount(); }
bool inFixedStep() { return World::current().inFixedStep(); }
} // namespace dw::Time
