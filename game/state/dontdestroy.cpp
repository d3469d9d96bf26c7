/*
 * Marks the object for keeping at the moment it is found; later calls return the stored component
 * without a new search.
 */
#include "game/state/dontdestroy.h"

#include "platform/core/World.h"

namespace game {

dontdestroy* dontdestroy::Instance() {
    if (!_instance) {
        _instance = dw::Objects::findComponent<dontdestroy>();
        if (auto* d = _instance.get()) d->gameObject().dontDestroyOnLoad();
    }
    return _instance.get();
}

} // namespace game
