/*
 * Destroys the objects that share a tag with one of six reference objects.
 */
#include "game/sea/DestroyClones.h"

#include "platform/core/World.h"

namespace game {

void DestroyClones::DestroyAllClones() {
    for (auto* kind : {&leaves, &bush, &crate, &wood, &barrel, &metal}) {
        // A kind with no object set is skipped.
        if (!*kind) continue;
        for (dw::GameObject* o : dw::Objects::findAllWithTag((*kind)->tag())) dw::Objects::destroy(*o);
    }
}

} // namespace game
