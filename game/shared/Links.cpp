/*
 * Runs a named operation on the first component of a class, giving false if none exists.
 */
#include "game/shared/Links.h"

#include "platform/core/World.h"

namespace game {

bool callFirst(std::string_view componentClass, std::string_view operation) {
    dw::Component* c = dw::World::current().findComponentByName(componentClass);
    return c && c->callOperation(operation);
}

} // namespace game
