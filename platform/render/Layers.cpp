/*
 * Looks up a layer number by exact, case-sensitive name; the -1 for an unknown name becomes an
 * empty mask when passed to bit().
 */
#include "platform/render/Layers.h"

namespace dw::Layers {

int nameToLayer(std::string_view name) {
    struct Named {
        std::string_view name;
        int layer;
    };
    static constexpr Named names[] = {
        {"Default", Default}, {"TransparentFX", TransparentFX}, {"Ignore Raycast", IgnoreRaycast}, {"Water", Water},
        {"UI", UI},
    };
    for (const auto& n : names)
        if (n.name == name) return n.layer;
    return -1;
}

} // namespace dw::Layers
