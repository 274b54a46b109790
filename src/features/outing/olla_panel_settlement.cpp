// The settlement at the end of an outing, and the way back to the stage choice.
#include "assets/pictures.h"
#include "core/time/coroutine_mgr.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/heroes/hero_config.h"
#include "design/home/olla_configs.h"
#include "design/profile/player_level_config.h"
#include "engine/object/time.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/outing/detail/parts.h"
#include "features/outing/olla_panel.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "ui/dialogs/level_up_panels.h"
#include "ui/dialogs/reward_panels.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using namespace outing;

constexpr int kItemSlots = 8;
constexpr int kGoalRows = 3;
constexpr int kSuccessCue = 12;
constexpr float kBanner = 1.5f;
constexpr float kContinueAfter = 2.0f;
constexpr float kNewGoals = 0.5f;

}  // namespace

Routine OllaPanel::OpenJS(int stageid) {
  auto& finished = PlayerResources::Instance()->dicOllaFinishData;
  const auto found = finished.find(stageid);
  if (found == finished.end()) co_return;
  const Game::OllaFinishData pfd = found->second;
  finished.erase(stageid);

  ShowPart(xuandifang, pfd.Success ? "content/done1" : "content/done2", true);
  if (pfd.Success) SoundManager::Instance()->PlayUISFX(kSuccessCue);
  co_await engine::Seconds(kBanner);
  ShowPart(xuandifang, "content/done1", false);
  ShowPart(xuandifang, "content/done2", false);
  _IsYanchu = false;
  xdfClosed->SetActive(true);
  items->SetEnable(true);

  // The first eight items that she brought back.
  for (int slot = 1; slot <= kItemSlots; ++slot) ClearChildren(Child(jiesuan, "yyjl/slots/t" + std::to_string(slot)));
  for (int k = 0; k < kItemSlots && k < std::ssize(pfd.TotalItems.ItemDatas); ++k) {
    const Game::ItemData& item = pfd.TotalItems.ItemDatas[k];
    if (const Handle<Transform> holder = Child(jiesuan, "yyjl/slots/t" + std::to_string(k + 1))) {
      UtilGame::CreateItem(holder.As<RectTransform>(), item.ItemID, item.Count);
    }
  }
  jiesuan->SetActive(true);
  OverT->SetActive(false);
  box->SetActive(false);
  ShowPart(jiesuan, "btncontinue", false);
  SetPartText(jiesuan, "title", ExtentionNorra::ToI18n(pfd.Success ? "olla_success" : "olla_failure"));
  if (_selectHero) Play(_selectHero->HeroID, pfd.Success);

  const Handle<PlayerResources> player = PlayerResources::Instance();
  const OllaStageConfig* stage = OllaStageConfig::_()->GetData(stageid);
  SetPartText(jiesuan, "benzhenjingyan/txtLV", std::to_string(player->PlayerLevel()));
  SetPartText(jiesuan, "imgExp/txtExpPlayerUp", "+" + std::to_string(stage ? stage->AddExp : 0));
  co_await ExpPlayer();
  int favor = 0;
  for (const Game::HeroFavor& gain : pfd.Favors) {
    if (_selectHero && gain.HeroID == _selectHero->HeroID) {
      favor = gain.FavorAdd + gain.FavorAddExtra;
      break;
    }
  }
  SetPartText(jiesuan, "favoradd/value", favor > 0 ? "+" + std::to_string(favor) : " ");

  // The goals: those reached before show their tick at once, those reached on this outing a moment later.
  const auto showGoals = [&](bool withNew) {
    for (int row = 1; row <= kGoalRows; ++row) ShowPart(jiesuan, "mbjl/Condition" + std::to_string(row), false);
    for (size_t i = 0; i < pfd.Conds.size() && i < kGoalRows; ++i) {
      const Game::OllaCondFinish& goal = pfd.Conds[i];
      const OllaConditionConfig* config = OllaConditionConfig::_()->GetData(goal.CondData.ConditionID);
      const Handle<Transform> row = Child(jiesuan, "mbjl/Condition" + std::to_string(i + 1));
      Game::OllaCondStatus shown = goal.CondData;
      shown.State = goal.CondData.State && (withNew || !goal.Cond);
      if (config && row) ShowGoal(row->GetGameObject(), shown, *config, false);
    }
  };
  showGoals(false);
  co_await engine::Seconds(kNewGoals);
  showGoals(true);

  // It goes on by itself a little after the button shows.
  settleContinue = false;
  ShowPart(jiesuan, "btncontinue", true);
  float waited = 0;
  while (!settleContinue && waited < kContinueAfter) {
    co_await engine::NextFrame();
    waited += engine::Time::Delta();
  }
  ShowPart(jiesuan, "btncontinue", false);

  settlementEnding = false;
  if (!pfd.Success) {
    settling = pfd;
    OverT->SetActive(true);
    co_return;
  }
  box->SetActive(true);
  // A box with nothing in it opens no popup, which would leave nothing to end the settlement.
  if (pfd.BoxItems.ItemDatas.empty()) {
    EndSettlement(pfd);
    co_return;
  }
  RewardPanel::ShowExtraReward(pfd.BoxItems.ItemDatas, Bind(this, [this, pfd] {
                                 box->SetActive(false);
                                 EndSettlement(pfd);
                               }));
}

void OllaPanel::EndSettlement(const Game::OllaFinishData& pfd) {
  if (settlementEnding) return;
  settlementEnding = true;
  CoroutineMgr::Instance()->MyStartCoroutine(OverCCCC(pfd));
}

Routine OllaPanel::ExpPlayer() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  const int need = player->ExpMax();
  // At the top level there is no next level to fill towards.
  if (player->PlayerLevel() >= GlobalDesignConfig::_()->PlayerMaxLevel || need <= 0) {
    SetPartText(jiesuan, "benzhenjingyan/txtExp", ExtentionNorra::ToI18n("ReachMaxLevel"));
    ShowPart(jiesuan, "imgExp/txtExpPlayerUp", false);
    imgExpPlayerBar->SetFillAmount(1);
    co_return;
  }
  SetPartText(jiesuan, "benzhenjingyan/txtExp", std::to_string(player->ExpCur()) + "/" + std::to_string(need));
  imgExpPlayerBar->SetFillAmount(static_cast<float>(player->ExpCur()) / static_cast<float>(need));
  co_await engine::NextFrame();
}

Routine OllaPanel::OverCCCC(Game::OllaFinishData pfd) {
  co_await engine::NextFrame();
  ResetStage();
  shijianjiangli->SetActive(false);
  OverT->SetActive(false);
  jiesuan->SetActive(false);
  CheckLevelUp();
}

void OllaPanel::CheckLevelUp() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  if (player->PlayerLevel() > playerLevel) {
    playerLevel = player->PlayerLevel();
    oldCurExp = player->ExpCur();
  }
  PlayerLevelUpPanel::TryShow(Bind(this, [this] { Close(); }));
}

void OllaPanel::Play(int heroid, bool suc) {
  if (heroid < 0) return;
  const HeroConfig* hero = HeroConfig::_()->GetData(heroid);
  SetPartText(jiesuan, "Dlg/name", hero ? ExtentionNorra::ToI18n(hero->HeroName) : "");
  SetPartText(jiesuan, "Dlg/value", ExtentionNorra::ToI18n(suc ? "olla_line_success" : "olla_line_failure"));
}

void OllaPanel::ResetStage() {
  CLear(false);
  xuandifang->SetActive(false);
  xuanwushi->SetActive(false);
  jiesuan->SetActive(false);
  stageinfo->SetActive(true);
  LoadEvents();
}

}  // namespace vorda
