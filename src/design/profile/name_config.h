#pragma once

#include <string>
#include <string_view>

/// The two word lists that the suggested names of players are made of.
namespace vorda::NameConfig {

/// Reads the lists; without `bReinit`, only if that has not been done.
void Init(bool bReinit);

/// A word of each list, joined; empty while there are no words.
std::string GetRandomName();

/// The longest name a player may take, in the measure of `Measure`.
inline constexpr int kMaxNameLength = 12;

/// The width of a name: each 16-bit unit of it counts 1 when it is ASCII and 2 otherwise.
int Measure(std::string_view name);

}  // namespace vorda::NameConfig
