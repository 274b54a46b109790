#pragma once

#include <string>

/// The two word lists that the suggested names of players are made of.
namespace vorda::NameConfig {

/// Reads the lists; without `bReinit`, only if that has not been done.
void Init(bool bReinit);

/// A word of each list, joined; empty while there are no words.
std::string GetRandomName();

}  // namespace vorda::NameConfig
