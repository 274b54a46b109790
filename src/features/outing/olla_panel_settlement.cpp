// The settlement at the end of an outing, and the way back to the stage choice.
#include "assets/pictures.h"
#include "core/time/coroutine_mgr.h"
#include "design/activities/operation_config.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/olla_configs.h"
#include "design/profile/player_level_config.h"
#include "engine/object/time.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/text/text.h"
#include "features/growth/grow_road_mgr.h"
#include "features/outing/detail/parts.h"
#include "features/outing/olla_panel.h"
#include "features/outing/olla_timeline.h"
#include "features/portrait/panel/painting_panel.h"
#include "platform/sound/sound_manager.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/dialogs/level_up_panels.h"
#include "ui/dialogs/reward_panels.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/portraits.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using namespace outing;

constexpr int kItemSlots = 8;
constexpr int kSuccessCue = 12;
constexpr float kBanner = 1.5f;
constexpr float kContinueAfter = 2.0f;
constexpr float kNewGoals = 0.5f;
constexpr float kBoxOpens = 1.0f;
/// Seconds for the experience bar to fill from empty to full.
constexpr float kFullBar = 2.0f;
/// The activities that raise what outings give.
constexpr int kOperationOlla = 20;

}  // namespace

Routine OllaPanel::OpenJS(int stageid) {
  // The bonus line of a running outing activity.
  txtUp->GetGameObject()->SetActive(false);
  const std::vector<const OperationConfig*> bonus = PlayerResources::Instance()->GetActivityByType(kOperationOlla);
  if (!bonus.empty()) {
    txtUp->SetText(ExtentionNorra::_ToI18nFormate("OLLA_UP_DES", bonus.front()->EffectValue / 100));
    txtUp->GetGameObject()->SetActive(true);
  }
  gridxdf->SetActive(false);
  // The pair would stand over the settlement.
  ShowPart(xuandifang, "bgsd", false);
  co_await engine::NextFrame();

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

  // The first eight items that she brought back, one slot a frame.
  for (int slot = 1; slot <= kItemSlots; ++slot) {
    ClearChildren(Child(jiesuan, "yyjl/slots/t" + std::to_string(slot)));
    co_await engine::NextFrame();
  }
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

  // Her experience as it stood at the last confirmation, and the stage's gain.
  const Handle<PlayerResources> player = PlayerResources::Instance();
  const OllaStageConfig* stage = OllaStageConfig::_()->GetData(stageid);
  SetPartText(jiesuan, "benzhenjingyan/txtLV", std::to_string(player->PlayerLevel()));
  SetPartText(jiesuan, "favoradd/value", " ");
  SetPartText(jiesuan, "imgExp/txtExpPlayerUp", "+" + std::to_string(stage ? stage->AddExp : 0));
  ShowPart(jiesuan, "imgExp/txtExpPlayerUp", true);
  ShowExp(oldCurExp, ExpNeedOf(playerLevel));
  const bool top = player->PlayerLevel() >= GlobalDesignConfig::_()->PlayerMaxLevel;
  if (top) ShowTopLevel();

  int favor = 0;
  for (const Game::HeroFavor& gain : pfd.Favors) {
    if (_selectHero && gain.HeroID == _selectHero->HeroID) {
      favor = gain.FavorAdd + gain.FavorAddExtra;
      break;
    }
  }
  SetPartText(jiesuan, "favoradd/value", favor > 0 ? "+" + std::to_string(favor) : " ");

  // It goes on by itself a little after the button shows.
  settleContinue = false;
  ShowPart(jiesuan, "btncontinue", true);
  float waited = 0;
  while (!settleContinue && waited < kContinueAfter) {
    co_await engine::NextFrame();
    waited += engine::Time::Delta();
  }
  ShowPart(jiesuan, "btncontinue", false);
  if (!top && (player->PlayerLevel() != playerLevel || player->ExpCur() != oldCurExp)) co_await ExpPlayer();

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

  settlementEnding = false;
  if (!pfd.Success) {
    settling = pfd;
    OverT->SetActive(true);
    co_return;
  }
  box->SetActive(true);
  co_await engine::Seconds(kBoxOpens);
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

int OllaPanel::ExpNeedOf(int level) {
  const PlayerLevelConfig* row = PlayerLevelConfig::_()->GetData(level);
  return row ? row->ExpMax : 0;
}

void OllaPanel::ShowExp(int exp, int need) {
  SetPartText(jiesuan, "benzhenjingyan/txtExp", std::to_string(exp) + "/" + std::to_string(need));
  imgExpPlayerBar->SetFillAmount(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f);
}

void OllaPanel::ShowTopLevel() {
  ShowPart(jiesuan, "imgExp/txtExpPlayerUp", false);
  SetPartText(jiesuan, "benzhenjingyan/txtExp", ExtentionNorra::ToI18n("ReachMaxLevel"));
  imgExpPlayerBar->SetFillAmount(1);
}

Routine OllaPanel::FillExp(float from, float to, int need) {
  const float seconds = (to - from) * kFullBar;
  for (float t = 0; t < seconds; t += engine::Time::Delta()) {
    const float fill = from + (to - from) * t / seconds;
    imgExpPlayerBar->SetFillAmount(fill);
    SetPartText(jiesuan, "benzhenjingyan/txtExp",
                std::to_string(static_cast<int>(fill * static_cast<float>(need))) + "/" + std::to_string(need));
    co_await engine::NextFrame();
  }
  imgExpPlayerBar->SetFillAmount(to);
}

Routine OllaPanel::ExpPlayer() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  SetPartText(jiesuan, "benzhenjingyan/txtLV", std::to_string(playerLevel));
  ShowExp(oldCurExp, ExpNeedOf(playerLevel));
  co_await engine::NextFrame();
  int level = playerLevel;
  int exp = oldCurExp;
  // A full bar for each level gained, from where the experience stood.
  while (level < player->PlayerLevel()) {
    const int need = ExpNeedOf(level);
    if (need <= 0) break;
    co_await FillExp(static_cast<float>(exp) / static_cast<float>(need), 1, need);
    SetPartText(jiesuan, "benzhenjingyan/txtLV", std::to_string(++level));
    exp = 0;
  }
  // At the top level there is no next level to fill towards.
  const int need = player->ExpMax();
  if (need <= 0) {
    ShowTopLevel();
    co_return;
  }
  co_await FillExp(static_cast<float>(exp) / static_cast<float>(need),
                   static_cast<float>(player->ExpCur()) / static_cast<float>(need), need);
  ShowExp(player->ExpCur(), need);
  SetPartText(jiesuan, "benzhenjingyan/txtLV", std::to_string(player->PlayerLevel()));
}

Routine OllaPanel::OverCCCC(Game::OllaFinishData pfd) {
  co_await engine::NextFrame();
  ResetStage();
  shijianjiangli->SetActive(false);
  OverT->SetActive(false);
  ShowPart(jiesuan, "yyjl", false);
  jiesuan->SetActive(false);
  gridxdf->SetActive(true);
  co_await JBLevel(pfd);
  CheckLevelUp();
}

Routine OllaPanel::JBLevel(Game::OllaFinishData pfd) {
  co_await engine::NextFrame();
  for (const Game::HeroFavor& gain : pfd.Favors) {
    const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(gain.HeroID);
    if (!hero || !hero->IsFavorLevelup()) {
      co_await engine::NextFrame();
      continue;
    }
    const Handle<PaintingPanel> painting = CBGameUIManager::Instance()->OpenWindow<PaintingPanel>();
    if (!painting) continue;
    favorShown = false;
    painting->ShowFavorLevelUp(gain.HeroID, SceneType::Normal, -1, Bind(this, [this] { favorShown = true; }));
    co_await engine::Until(Bind(this, [this] { return favorShown; }));
    co_await engine::NextFrame();
  }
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
  const int painting = GrowRoadMgr::GetHeroPaintingID(heroid);
  const PaintingConfig* row = PaintingConfig::_()->GetData(painting, SceneType::Normal);
  const DialogConfig* line = row ? DialogConfig::_()->GetData(suc ? row->ollasuc : row->ollafail) : nullptr;
  if (!line) return;
  const HeroConfig* hero = HeroConfig::_()->GetData(heroid);
  SetPartText(jiesuan, "Dlg/name", hero ? ExtentionNorra::ToI18n(hero->HeroName) : "");
  SetPartText(jiesuan, "Dlg/value", line->Text());
  const CardConfig* card = hero ? hero->DefaultCard : nullptr;
  const HonjinAssConfig* place = card ? HonjinAssConfig::_()->GetData(card->PaintingID()) : nullptr;
  if (!place) return;
  spineAnimation = UtilGame::SetCharater(RawImage->GetTransform(), painting, place->Common_Scale, place->ScreenRatio,
                                         line->inLoopEmotion, SceneType::Normal);
}

void OllaPanel::ResetStage() {
  CLear(false);
  if (_OllaTimeline) _OllaTimeline->StageShowOver();
  rawImge->GetGameObject()->SetActive(false);
  _targetOPArea.reset();
  xuandifang->SetActive(false);
  xuanwushi->SetActive(false);
  jiesuan->SetActive(false);
  stageinfo->SetActive(true);
  _MoodMaxReset();
  LoadEvents();
}

}  // namespace vorda
