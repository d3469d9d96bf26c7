#include "platform/render/Light.h"

#include "platform/core/World.h"

namespace dw {

Light* Light::main() {
    World* w = World::currentOrNull();
    if (!w) return nullptr;
    for (Light* l : w->findComponents<Light>())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

} // namespace dw
