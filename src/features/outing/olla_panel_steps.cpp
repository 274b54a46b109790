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
#include "home/hub/hon_jin_god.h"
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

void Toast(std::string_view key) { TipsToolPanel::Show(ExtentionNorra::ToI18n(key), -1); }

}  // namespace

// Going out.

void OllaPanel::OnHalfGO() {
  // The checks run in a fixed order. The stage and the hero come first because the lines after
  // them dereference both.
  const OllaStageConfig* stage = Stage();
  if (!stage) return Toast("Olla_No_Select_Stage");
  if (!_selectHero) return Toast("Olla_No_Select_Hero");
  const Game::OllaData* data = StageData();
  const bool underWay = data && data->HeroID > 0;
  const bool enough = PlayerResources::Instance()->GetItemCount(stage->NeedItemID) >= stage->NeedItemCnt;
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(_selectHero->HeroID);
  // An outing that is under way is only reopened, so this test stands before the cost and the
  // fatigue question. Otherwise a player who has since run short of the item could not get back
  // in.
  if (underWay) return OnGo();
  if (!enough) return UtilGame::ShowGainWay(stage->NeedItemID);
  // This is a question, not a refusal: confirming goes on to OnGo, and cancelling leaves the panel
  // as it was.
  if (hero && GaidenCenter::IsHalfRewardByHeroFatigue(*hero)) {
    DialogPanel::Show(ExtentionNorra::ToI18n(_SDOllaAgent ? "OllaMaxRatioTipsContinue" : "OllaMaxRatioTips"),
                      ExtentionNorra::ToI18n("common-ok"), ExtentionNorra::ToI18n("_txt_Cancel"),
                      Bind(this, &OllaPanel::OnGo), nullptr, "");
    return;
  }
  OnGo();
}

// Resumes or starts an outing. A HeroID above 0 marks one under way, which opens the zone choice
// without a request. Starting a new one needs a chosen stage and hero, which OnHalfGO checks
// before coming here.
void OllaPanel::OnGo() {
  const Game::OllaData* data = StageData();
  if (data && data->HeroID > 0) return Openxuandifang();
  const Game::OllaStageStartReq request{.StageID = Stage()->id, .HeroID = _selectHero->HeroID, .UseItem = false};
  OllaStartProtocol::SendRPC(Bind(this,
                                  [this](Command&, ErrCode result) {
                                    // The zone choice opens only on success; after an error the
                                    // player stays where they were.
                                    if (result == ErrCode{}) Openxuandifang();
                                  }),
                             request);
}

// Two callbacks are nested here: confirming the dialog sends the request, and only a successful
// answer changes the screen.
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

void OllaPanel::ShowStepFavor(int stageid) {
  // The finish data may belong to another stage or be absent, and then no favor is shown.
  const auto& step = PlayerResources::Instance()->_OllaSelectFinishData;
  if (!step || step->StageID != stageid) return;
  // The people met are known by the heroine of their post: a chibi of the outing has no home-base configuration, whose
  // heroine would name none of them, and no favor would show.
  for (const Game::OllaSelectHeroData& hero : step->Datas) {
    for (const auto& [met, chibi] : PlayerResources::Instance()->listPostSDAgents) {
      const OllaPostConfig* post = OllaPostConfig::_()->GetData(met.PostID);
      // Plates are found by the chibi they belong to. A person without a post row, a matching
      // heroine or a plate is passed over.
      const auto plate = std::ranges::find(dicFavor, chibi, &Plates::value_type::first);
      if (!post || post->HeroID != hero.HeroID || plate == dicFavor.end() || !plate->second) continue;
      // The plate stays up until RetXDF hides it. An AddFavor of 5 reads "+5".
      plate->second->SetActive(true);
      SetPartText(plate->second, "txtbb", "+" + std::to_string(hero.AddFavor));
    }
  }
}

// Plays one step from the confirmed area to the next choice. onClickZoneOk starts it with
// _IsYanchu set and the buttons locked, and the end of this routine undoes both.
Routine OllaPanel::OpenYanch(int stageid, int /*areaid*/) {
  const bool bitemshow = IsItemshow();
  const int moodvalue = IsMood();
  if (const Game::OllaData* data = StageData()) {
    // With InitActionPonit 5 and CurActionPonit 3 the header reads 5 - 3 + 1 = 3 of 5. A
    // CurActionPonit of 0 is replaced by the stage's ActionPoint, so 5 there gives 1 of 5.
    const int taken = data->CurActionPonit != 0 ? data->CurActionPonit : Stage()->ActionPoint;
    ShowSteps(data->InitActionPonit - taken + 1, data->InitActionPonit);
  }
  if (_OllaTimeline) co_await _OllaTimeline->StageShow(this);
  ShowStepFavor(stageid);
  // The data is looked up again because StageShow waited over many frames, and the earlier pointer
  // may no longer hold.
  if (const Game::OllaData* data = StageData()) ShowGoalIcons(*data);
  ShowPart(quyujiangli, "items", bitemshow);
  xinqingzhi->SetActive(moodvalue > 0);
  if (moodvalue > 0) SetPartText(xinqingzhi, "value", "+" + std::to_string(moodvalue));
  CoroutineMgr::Instance()->MyStartCoroutine(TitttShow(true));
  co_await _JBShow(stageid);
  // The mood and the finds play side by side.
  const StepFlag mood = ContrlStepMood(moodvalue, stageid);
  const StepFlag finds = ContrlStepItemShow(bitemshow, stageid);
  co_await engine::Until(Bind(this, [mood, finds] { return mood->IsDone && finds->IsDone; }));
  co_await ShijianSHow(false);
  // An empty story name returns at once, so a step without a story goes straight on.
  co_await _AvgPlay(StepStory(stageid));
  // A finished stage ends in OpenJS and returns here, so the zone choice is not brought back.
  if (PlayerResources::Instance()->dicOllaFinishData.contains(stageid)) {
    co_await OpenJS(stageid);
    co_return;
  }
  _IsYanchu = false;
  xdfClosed->SetActive(true);
  items->SetEnable(true);
  co_await RetXDF();
  PlayerResources::Instance()->dicOllaFinishData.erase(stageid);
  // The guide is told last, when RetXDF has put the new list in place.
  if (!GuideManager::IsGuideOver()) {
    WorldEvent::Dispatcher("guide_trigger_event",
                           Any(GuideManager::GuideTrigger(GuideManager::TriggerType::InitOver, "OllaOver")));
  }
}

}  // namespace vorda
