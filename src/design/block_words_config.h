#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The words that a name or a message must not contain.
namespace vorda::BlockWordsConfig {

/// Reads the words; without `bReInit`, only if that has not been done.
void Init(bool bReInit);

/// False when one of the words occurs anywhere in the text, in any letter case.
bool IsValid(std::string_view targetTxt);

/// The words, lower-cased, in table order, and whether they have been read.
extern std::vector<std::string> _blockWords;
extern bool _init;

}  // namespace vorda::BlockWordsConfig
