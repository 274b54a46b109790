/*
 * Runs a celebration whose look is chosen once, in OnReady, by whether the claimed gifts lag
 * behind the wanted level. OnShow ties the animator bridges to this panel, and the animator events
 * then swap the number and reveal the leave button. Leave picks the gift, closes the window and
 * sends the claim; the reply shows the reward, and closing that puts the board on the player's
 * level.
 */
#include "features/wanted/wanted_level_up.h"

#include <algorithm>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/text/text.h"
#include "design/stages/reward_task_config.h"
#include "engine/anim/animator.h"
#include "features/wanted/wanted_panel.h"
#include "net/requests/battle_protocols.h"
#include "player/player_resources.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_animator_base.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kLayout = 2;
/// Each level's gift is entry 1 of its bounty rows.
constexpr int kGiftEntry = 1;

const Game::MufuStateData& Mufu() { return PlayerResources::Instance()->mufuStateData; }

void OnRewardClosed() {
  // The board may be gone by the time the reward closes, hence the test on the handle.
  const Handle<WantedPanel> board = CBGameUIManager::Instance()->GetPanel("WantedPanel").As<WantedPanel>();
  if (board) board->updateTaskLev(Mufu().MufuLevel, true);
}

}  // namespace

int WantedLevelUp::GetLayout() const { return kLayout; }

// At level 5 with 4 gifts claimed one is pending; with 5 claimed none is.
bool WantedLevelUp::IsGiftPending() { return Mufu().MufuGiftNum < Mufu().MufuLevel; }

int WantedLevelUp::GiftLevel() {
  if (!IsGiftPending()) return PlayerResources::Instance()->LoopMufuLev;
  // The cap keeps the row at or below the last level but one: with 10 levels, a count of 10 would
  // still give row 9.
  return std::min(Mufu().MufuGiftNum, RewardTaskConfig::_()->maxLevel - 1);
}

void WantedLevelUp::OnReady() {
  backHome->AddClickEvent(Bind(this, &WantedLevelUp::Leave));
  // Starts from the claimed count; the "lvup" event replaces it with the level reached.
  _levelup->SetText(std::to_string(Mufu().MufuGiftNum));
  const bool pending = IsGiftPending();
  bg->SetActive(pending);
  play_baoxiang->SetActive(!pending);
  _Animator->SetEnabled(pending);
}

void WantedLevelUp::OnShow() {
  CBBridgePanelBase::OnShow();
  for (const Handle<CBAnimatorBase> bridge : {_CBAnimatorBase, _CBAnimatorBaseBox}) {
    if (bridge) bridge->_CBBridgePanelBase = this;
  }
}

void WantedLevelUp::OnAnimatorEvent(const std::string& eventName) {
  CBBridgePanelBase::OnAnimatorEvent(eventName);
  const std::string name = ToLower(eventName);
  if (name == "finish") backHome->Source()->SetActive(true);
  if (name == "lvup") _levelup->SetText(std::to_string(Mufu().MufuLevel));
}

void WantedLevelUp::OnHide() {
  CBBridgePanelBase::OnHide();
  WorldEvent::Dispatcher(EventConfig::UPDATE_WANTEDLEVELUP_FINISH);
  if (_CBAnimatorBase) _CBAnimatorBase->_CBBridgePanelBase = nullptr;
}

void WantedLevelUp::Leave() {
  // The row and the claimed number are both worked out before the window closes and the request
  // goes out, as they depend on counts that a claim changes. The repeating gift is claimed with 0.
  const RewardTaskConfig* gift = RewardTaskConfig::_()->GetData({GiftLevel(), kGiftEntry});
  const int claimed = IsGiftPending() ? Mufu().MufuGiftNum : 0;
  Close();
  // The gift shows once the server has given it: a refusal has been told by then, and shows nothing.
  WantedGetGiftProtocol::SendRPC(
      [gift] {
        if (gift) RewardPanel::ShowReward(gift->items, &OnRewardClosed, false, false, false);
      },
      claimed);
}

}  // namespace vorda
