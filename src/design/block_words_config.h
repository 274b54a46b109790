#pragma once

#include <string_view>

/// The words that a name or a message must not contain.
namespace vorda::BlockWordsConfig {

/// Reads the words; without `bReInit`, only if that has not been done.
void Init(bool bReInit);

/// False when one of the words occurs anywhere in the text, in any letter case.
bool IsValid(std::string_view targetTxt);

}  // namespace vorda::BlockWordsConfig
