#pragma once
// Object layers by name, and the masks cameras cull with. The built-in names
// sit where scenes expect them ("Water" is layer 4).
#include <cstdint>
#include <string_view>

namespace dw::Layers {

using Mask = std::uint32_t;
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr Mask everything = 0xffffffffu;

// -1 for a name no layer has.
int nameToLayer(std::string_view name);
inline constexpr Mask bit(int layer) { return layer >= 0 && layer < 32 ? Mask(1u) << layer : 0u; }
inline constexpr bool contains(Mask m, int layer) { return (m & bit(layer)) != 0; }

} // namespace dw::Layers
