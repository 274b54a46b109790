// The name that other players see.
#include "core/text/text.h"
#include "design/block_words_config.h"
#include "design/profile/name_config.h"
#include "devserver/handler.h"

namespace vorda::devserver {
namespace {

/// New accounts are named with this mark in front, which tells the client to ask for a name.
constexpr char kPlaceholderMark = '#';

void Rename(Context& context, const std::string& name) {
  const std::string_view trimmed = Trim(name);
  const int measure = NameConfig::Measure(trimmed);
  Require(measure > 0, ErrCode::ERR_NAME_SHORT);
  Require(measure <= NameConfig::kMaxNameLength, ErrCode::ERR_NAME_LONG);
  BlockWordsConfig::Init(false);
  Require(!trimmed.starts_with(kPlaceholderMark) && BlockWordsConfig::IsValid(trimmed), ErrCode::ERR_NAME_INVALID);
  Require(trimmed != context.Player().UserName, ErrCode::ERR_SAME_NAME);
  context.Player().UserName = std::string(trimmed);
  context.Push<&IClientCmds::NewNameNtf>(context.Player().UserName, ++context.Player().RenameCount);
}

const Registration kProfile({.requests = {{ServerCSCmdsCodes::RENAME, Rename}}});

}  // namespace
}  // namespace vorda::devserver
