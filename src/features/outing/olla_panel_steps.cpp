// Going out, a step's playback, giving up and leaving.
#include <algorithm>

#include "assets/pictures.h"
#include "core/events/world_event.h"
#include "core/time/coroutine_mgr.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/home/olla_configs.h"
#include "design/items/item_config.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/guide/guide_manager.h"
#include "features/outing/detail/parts.h"
#include "features/outing/olla_panel.h"
#include "features/outing/olla_timeline.h"
#include "home/gaiden/gaiden_center.h"
#include "net/requests/excursion_protocols.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using namespace outing;

/// The reward list of a step has four slots, and the favor report four rows: further entries are not shown.
constexpr int kRewardSlots = 4;
constexpr int kFavorRows = 4;
constexpr float kStepPause = 0.3f;

void Toast(std::string_view key) { TipsToolPanel::Show(ExtentionNorra::ToI18n(key), -1); }

const std::optional<Game::OllaSelectFinishData>& StepResult() {
  return PlayerResources::Instance()->_OllaSelectFinishData;
}

std::string HeroName(int heroID) {
  const HeroConfig* hero = HeroConfig::_()->GetData(heroID);
  return hero ? ExtentionNorra::ToI18n(hero->HeroName) : "";
}

}  // namespace

// Going out.

void OllaPanel::OnHalfGO() {
  const OllaStageConfig* stage = Stage();
  if (!stage) return Toast("Olla_No_Select_Stage");
  if (!_selectHero) return Toast("Olla_No_Select_Hero");
  const Game::OllaData* data = StageData();
  const bool underWay = data && data->HeroID > 0;
  const bool enough = PlayerResources::Instance()->GetItemCount(stage->NeedItemID) >= stage->NeedItemCnt;
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(_selectHero->HeroID);
  if (underWay) return OnGo();
  if (!enough) return UtilGame::ShowGainWay(stage->NeedItemID);
  if (hero && GaidenCenter::IsHalfRewardByHeroFatigue(*hero)) {
    DialogPanel::Show(ExtentionNorra::ToI18n(_SDOllaAgent ? "OllaMaxRatioTipsContinue" : "OllaMaxRatioTips"),
                      ExtentionNorra::ToI18n("common-ok"), ExtentionNorra::ToI18n("_txt_cancel"),
                      Bind(this, &OllaPanel::OnGo), nullptr, "");
    return;
  }
  OnGo();
}

void OllaPanel::OnGo() {
  const Game::OllaData* data = StageData();
  if (data && data->HeroID > 0) return Openxuandifang();
  const Game::OllaStageStartReq request{.StageID = Stage()->id, .HeroID = _selectHero->HeroID, .UseItem = false};
  OllaStartProtocol::SendRPC(Bind(this,
                                  [this](Command&, ErrCode result) {
                                    if (result == ErrCode{}) Openxuandifang();
                                  }),
                             request);
}

void OllaPanel::OnGiveUp(int stageid) {
  DialogPanel::Show(ExtentionNorra::ToI18n("Is_GIveUp_Stage"),
                    Bind(this,
                         [this, stageid] {
                           OllaGiveupProtocol::SendRPC(Bind(this,
                                                            [this](Command&, ErrCode result) {
                                                              if (result != ErrCode{}) return;
                                                              CoroutineMgr::Instance()->MyStartCoroutine(RetXDF());
                                                              ResetStage();
                                                              likai->SetActive(false);
                                                            }),
                                                       stageid);
                         }),
                    nullptr);
}

// A step.

Routine OllaPanel::OpenYanch(int stageid) {
  const bool bitemshow = IsItemshow();
  const int moodvalue = IsMood();
  if (const Game::OllaData* data = StageData()) {
    const int taken = data->CurActionPonit != 0 ? data->CurActionPonit : Stage()->ActionPoint;
    ShowSteps(data->InitActionPonit - taken + 1, data->InitActionPonit);
    if (_OllaTimeline) co_await _OllaTimeline->StageShow(this);
  }
  ShowPart(quyujiangli, "items", bitemshow);
  xinqingzhi->SetActive(moodvalue > 0);
  SetPartText(xinqingzhi, "value", "+" + std::to_string(moodvalue));
  co_await _JBShow(stageid);
  co_await StepMood(stageid);
  co_await StepItemShow(stageid);
  quyujiangli->SetActive(false);
  xinqingzhi->SetActive(false);
  co_await _AvgPlay(StepStory(stageid));
  if (PlayerResources::Instance()->dicOllaFinishData.contains(stageid)) {
    co_await OpenJS(stageid);
    co_return;
  }
  _IsYanchu = false;
  xdfClosed->SetActive(true);
  items->SetEnable(true);
  co_await RetXDF();
  PlayerResources::Instance()->dicOllaFinishData.erase(stageid);
  if (!GuideManager::IsGuideOver()) {
    WorldEvent::Dispatcher("guide_trigger_event",
                           Any(GuideManager::GuideTrigger(GuideManager::TriggerType::InitOver, "OllaOver")));
  }
}

bool OllaPanel::IsItemshow() const {
  const auto& step = StepResult();
  if (!StageData() || !step) return false;
  return std::ranges::any_of(step->Datas, [](const auto& hero) { return !hero.TotalItems.ItemDatas.empty(); });
}

int OllaPanel::IsMood() {
  const auto& step = StepResult();
  const Game::OllaData* data = StageData();
  if (!step || !data) return 0;
  int sum = 0;
  for (const Game::OllaSelectHeroData& hero : step->Datas) sum += hero.AddMood;
  ShowMood(step->OldMood, data->NeedMoodPoint);
  return sum + step->AddMood;
}

Routine OllaPanel::_JBShow(int stageid) {
  const auto& step = StepResult();
  if (!step || step->StageID != stageid) co_return;
  int n = 0;
  for (int row = 1; row <= kFavorRows; ++row) {
    ShowPart(yanchuxianshi, "dialog/rows/t" + std::to_string(row), false);
    ShowPart(yanchuxianshi, "dialog/rows/add" + std::to_string(row), false);
  }
  for (const Game::OllaSelectHeroData& hero : step->Datas) {
    if (hero.AddFavor <= 0 || n >= kFavorRows) continue;
    const std::string row = std::to_string(++n);
    ShowPart(yanchuxianshi, "dialog/rows/t" + row, true);
    ShowPart(yanchuxianshi, "dialog/rows/add" + row, true);
    SetPartText(yanchuxianshi, "dialog/rows/t" + row, HeroName(hero.HeroID));
    SetPartText(yanchuxianshi, "dialog/rows/add" + row,
                ExtentionNorra::_ToI18nFormate("Olla_Add_Favor", hero.AddFavor));
  }
  if (n == 0) co_return;
  yanchuxianshi->SetActive(true);
  favorTapped = false;
  co_await engine::Until(Bind(this, [this] { return favorTapped; }));
  yanchuxianshi->SetActive(false);
}

Routine OllaPanel::StepMood(int stageid) {
  const Game::OllaData* data = StageData();
  const auto& step = StepResult();
  if (!data) co_return;
  const int old = data->CurActionPonit != 0 ? data->CurActionPonit : Stage()->ActionPoint;
  co_await engine::Seconds(kStepPause);
  if (const Game::OllaData* now = StageData()) ShowSteps(now->InitActionPonit - old, now->InitActionPonit);
  if (!step || step->StageID != stageid) co_return;
  int mood = step->OldMood + step->AddMood;
  for (const Game::OllaSelectHeroData& hero : step->Datas) mood += hero.AddMood;
  ShowMood(mood, data->NeedMoodPoint);
}

Routine OllaPanel::StepItemShow(int stageid) {
  const auto& step = StepResult();
  if (!StageData() || !step) co_return;
  int n = 0;
  for (int slot = 1; slot <= kRewardSlots; ++slot) ShowPart(quyujiangli, "items/" + std::to_string(slot), false);
  for (const Game::OllaSelectHeroData& hero : step->Datas) {
    for (const Game::ItemData& item : hero.TotalItems.ItemDatas) {
      if (n >= kRewardSlots) break;
      const std::string slot = "items/" + std::to_string(++n);
      ShowPart(quyujiangli, slot, true);
      const ItemConfig* config = ItemConfig::_()->GetData(item.ItemID);
      if (const Handle<Transform> pic = Child(quyujiangli, slot + "/pic"); pic && config) {
        UtilGame::ShowImage(pic->GetComponent<engine::Image>(), config->Icon);
      }
      SetPartText(quyujiangli, slot + "/t", config ? config->Name() : "");
      SetPartText(quyujiangli, slot + "/add", "+" + std::to_string(item.Count));
    }
  }
  if (n > 0) quyujiangli->SetActive(true);
  co_await engine::Seconds(n > 0 ? 1.0f : 0.0f);
  if (step->StageID != stageid) co_return;
  if (const Game::OllaData* data = StageData()) ShowHeader(*data);
}

}  // namespace vorda
