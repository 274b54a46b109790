#pragma once

#include <cstdint>
#include <string_view>

/// The 32 layers that cameras and ray casts select objects by. Layer 0 is "Default" and layer 5 is "UI"; any other name
/// takes the highest free layer when it is first used.
namespace engine::Layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;
inline constexpr int kUi = 5;

/// Raises `std::length_error` when the name is new and no layer is free.
int Index(std::string_view name);

/// The mask that holds that layer alone.
std::uint32_t Mask(std::string_view name);

/// Empty for a layer without a name.
std::string_view Name(int layer);

}  // namespace engine::Layers
