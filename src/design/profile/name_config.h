#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The two word lists that the suggested names of players are made of.
namespace vorda::NameConfig {

/// Reads the lists; without `bReinit`, only if that has not been done.
void Init(bool bReinit);

/// A word of each list, joined; empty while there are no words.
std::string GetRandomName();

/// The "name1" and "name2" cells of every row, in row order, and whether they have been read.
extern std::vector<std::string> _name1List;
extern std::vector<std::string> _name2List;
extern bool _init;

/// The longest name a player may take, in the measure of `Measure`.
inline constexpr int kMaxNameLength = 12;

/// The width of a name: each 16-bit unit of it counts 1 when it is ASCII and 2 otherwise.
int Measure(std::string_view name);

}  // namespace vorda::NameConfig
