// The name that other players see.
#include "core/text/text.h"
#include "core/util/queries.h"
#include "design/block_words_config.h"
#include "design/global_design_config.h"
#include "design/profile/name_config.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"

namespace vorda::devserver {
namespace {

/// New accounts are named with this mark in front, which tells the client to ask for a name.
constexpr char kPlaceholderMark = '#';

/// A name is measured and checked without the blanks around it, and kept as it was sent, as the client keeps it. A name
/// past the free ones costs what the client's editor shows. The first name, given in place of the placeholder, is no
/// rename: it neither counts nor costs, and the client knows her first naming by a count still 0. No two players share
/// a name.
void Rename(Context& context, const std::string& name) {
  const std::string_view trimmed = TrimWhiteSpace(name);
  const int measure = NameConfig::Measure(trimmed);
  Require(measure > 0, ErrCode::ERR_NAME_SHORT);
  Require(measure <= NameConfig::kMaxNameLength, ErrCode::ERR_NAME_LONG);
  BlockWordsConfig::Init(false);
  Require(!trimmed.starts_with(kPlaceholderMark) && BlockWordsConfig::IsValid(trimmed), ErrCode::ERR_NAME_INVALID);
  Require(name != context.Player().UserName, ErrCode::ERR_SAME_NAME);
  Require(!context.nameTaken || !context.nameTaken(name), ErrCode::ERR_NAME_ALREADY_EXIST);
  Game::PlayerWrap& player = context.Player();
  const bool renamed = !player.UserName.starts_with(kPlaceholderMark);
  if (renamed && player.RenameCount >= GlobalDesignConfig::FreeRenameCount() &&
      GlobalDesignConfig::ChangeNameCostNum() > 0) {
    Pay(context, GlobalDesignConfig::ChangeNameCostItem(), GlobalDesignConfig::ChangeNameCostNum());
  }
  player.UserName = name;
  if (renamed) ++player.RenameCount;
  context.Push<&IClientCmds::NewNameNtf>(player.UserName, player.RenameCount);
}

void ChangeSign(Context& context, const std::string& sign) { context.Player().Sign = sign; }

/// Only a head or a border that the player has unlocked can be worn.
void ChangeIcon(Context& context, int32_t iconID) {
  Require(Contains(context.Player().UnlockIcon, iconID), ErrCode::ERR_INPUT_INVALID);
  context.Player().IconID = iconID;
}

void ChangeBorder(Context& context, int32_t borderID) {
  Require(Contains(context.Player().UnlockBorder, borderID), ErrCode::ERR_INPUT_INVALID);
  context.Player().IconBorder = borderID;
}

const Registration kProfile({.requests = {{ServerCSCmdsCodes::RENAME, Rename},
                                          {ServerCSCmdsCodes::USER_SIGN_CHANGE, ChangeSign},
                                          {ServerCSCmdsCodes::ICON_CHANGE, ChangeIcon},
                                          {ServerCSCmdsCodes::ICONBORDER_CHANGE, ChangeBorder}}});

}  // namespace
}  // namespace vorda::devserver
