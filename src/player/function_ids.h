#pragma once

/// The rows of the function-unlock table that compiled code asks about.
namespace vorda::FunctionID {

inline constexpr int Upgrade = 8;
inline constexpr int Honjin = 12;
inline constexpr int ChipCompose = 17;
inline constexpr int Honjin2 = 25;
inline constexpr int ThreeGods = 26;
inline constexpr int Yard = 27;
/// The weekly sign-in and those of activities.
inline constexpr int QiRi = 34;
inline constexpr int Achievement = 35;
inline constexpr int Assist = 36;
inline constexpr int LongSignin = 54;
inline constexpr int GrowRoad = 62;
inline constexpr int HeroTask = 70;

}  // namespace vorda::FunctionID
