#include "features/wanted/wanted_task_item.h"

#include "assets/pictures.h"
#include "core/time/coroutine_mgr.h"
#include "core/util/values.h"
#include "design/framework/locale/time_texts.h"
#include "design/stages/reward_task_config.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_detail_configs.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/wanted/wanted_panel.h"
#include "player/activities/activity_helper.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr float kQuarterTurn = 0.25f;
constexpr int kTimedTask = 1;
/// The special frames.
constexpr int kSSR = 4;
constexpr int kUR = 5;
/// The stage modifiers that have a label of their own.
constexpr int kFirstLabelledModifier = 501;
constexpr int kLastLabelledModifier = 504;
constexpr int kDropActivity = 8;

/// The frame and the label colours of an ordinary task, then of a timed one.
struct Look {
  const char* frame;
  const char* dark;
  const char* accent;
  const char* bright;
  const char* timer;
};
constexpr Look kOrdinary{"uimain/tex/map/wanted/map_weapon_frame04", "3E1A06FF", "8E321CFF", "FFE362FF", "FFF9CBFF"};
constexpr Look kTimed{"uimain/tex/map/wanted/map_weapon_frame06", "400d08ff", "400d08ff", "ffc659ff", "ffff92ff"};

Handle<WantedPanel> OpenPanel() { return CBGameUIManager::Instance()->GetPanel("WantedPanel").As<WantedPanel>(); }

}  // namespace

void AwardItem::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  UtilGame::CreateItem(image, Data()->ItemID, 0);
  for (int i = 0; i < image->ChildCount(); ++i) image->Child(i)->SetLocalRotation(Quaternion(1, 0, 0, 0));
}

void WantedTaskItem::OnReady() {
  GridItem::OnReady();
  btnGo->AddClickEvent(Bind(this, &WantedTaskItem::OnGo));
  // The list makes its cards after the screen is ready, so each card chains the screen's start itself.
  if (const Handle<WantedPanel> panel = GetParent<WantedPanel>()) AddClickEvent(Bind(panel, &WantedPanel::ClickTask));
}

void WantedTaskItem::AddClickEvent(onClick call) { _onClick.Add(std::move(call)); }

void WantedTaskItem::OnGo() { _onClick(this); }

void WantedTaskItem::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  const Game::MufuData task = Data();
  if (config) {
    const Handle<WantedPanel> panel = OpenPanel();
    if (!panel) return;
    if (task.MufuID != config->Number || panel->updateList) {
      panel->canTouch = false;
      TurnOver();
      return;
    }
  }
  SetData(task);
}

/// A quarter turn away, the back, a quarter turn more; then the face of the task that the card holds by then, on the
/// way back. Each quarter is a routine of its own, started by the end of the one before and listed with the screen's.
void WantedTaskItem::TurnOver() {
  Turn(Vector3(0, 90, 0), Bind(this, [this] {
         back->SetActive(true);
         Turn(Vector3(0, 180, 0), Bind(this, [this] {
                if (HasData()) SetData(Data());
                Turn(Vector3(0, 90, 0), Bind(this, [this] {
                       back->SetActive(false);
                       Turn(Vector3(0, 0, 0), [] {
                         if (const Handle<WantedPanel> panel = OpenPanel()) panel->canTouch = true;
                       });
                     }));
              }));
       }));
}

void WantedTaskItem::Turn(Vector3 rotation, Action<> then) {
  const engine::RoutineHandle quarter =
      CoroutineMgr::Instance()->MyStartCoroutine(WantedPanel::Rotate(kQuarterTurn, rotation, bg, std::move(then)));
  if (const Handle<WantedPanel> panel = OpenPanel()) panel->coList.push_back(quarter);
}

void WantedTaskItem::SetData(const Game::MufuData& mufuData) {
  const int wantedLevel = PlayerResources::Instance()->mufuStateData.MufuLevel;
  finish->SetActive(mufuData.MufuStatus || mufuData.MufuDiffLevel > wantedLevel);
  iFinish->SetActive(mufuData.MufuStatus);
  config = RewardTaskDetailConfig::_()->GetData(mufuData.MufuID);
  // A card hidden for a task without a row shows again when the grid reuses it for one that has a row.
  Source()->SetActive(config != nullptr);
  if (!config) return;
  const StageConfig* stage = config->Stage;
  addExp->SetText(std::to_string(config->RewardExp));
  costEnergy->SetText(stage ? std::to_string(stage->allEnergy()) : "");
  stageLev->SetText(stage ? std::to_string(stage->bossLevel) : "");
  if (stage) UtilGame::ShowImage(imgIcon, stage->bossPicture);
  UtilGame::ShowImage(imgRarity, config->RarityRes());

  const bool ordinary = config->Type == 0;
  const Look& look = ordinary ? kOrdinary : kTimed;
  UtilGame::ShowImage(bgImg, look.frame);
  for (const Handle<engine::Text> label : {txt2, addExp, txt5, stageLev})
    label->SetColor(UtilGame::FormatColor(look.dark));
  txt3->SetColor(UtilGame::FormatColor(look.accent));
  txt4->SetColor(UtilGame::FormatColor(look.bright));
  time->SetColor(UtilGame::FormatColor(look.timer));

  leftTime->SetActive(config->Type == kTimedTask && !mufuData.MufuStatus);
  if (config->Type == kTimedTask) UpdateTime();

  rank_color->SetColor(config->RarityColor());
  bg_ssr->SetActive(ordinary && config->RareShow == kSSR);
  bg_ur->SetActive(ordinary && config->RareShow == kUR);
  rank_color2->GetGameObject()->SetActive(ordinary && config->RareShow == kUR);
  rank_color->GetGameObject()->SetActive(ordinary && config->RareShow != kUR);
  rank_color1->GetGameObject()->SetActive(config->Type == kTimedTask);

  itemList->SetData(config->items, 0);

  const RewardTaskConfig* level = RewardTaskConfig::_()->GetData({mufuData.MufuDiffLevel, mufuData.MufuDiffLevelID});
  const bool modifiersApply = stage && !stage->BuffList().empty() && (!level || level->IsModifierOpen);
  const StageModifierConfig* labelled = nullptr;
  if (modifiersApply) {
    for (const StageModifierConfig* modifier : stage->BuffList()) {
      if (modifier->id >= kFirstLabelledModifier && modifier->id <= kLastLabelledModifier) {
        labelled = modifier;
        break;
      }
    }
  }
  imgBuff->GetGameObject()->SetActive(labelled != nullptr);
  if (labelled) UtilGame::ShowImage(imgBuff, "UIMain/Txt/map_weapon_txt_buff" + std::to_string(labelled->id));
  ActivityHelper::CheckActivityShow(kDropActivity, -1);
}

void WantedTaskItem::UpdateTime() {
  if (HasData()) time->SetText(UtilGame::ParseLeftTime(Data().MufuFinishTime));
}

}  // namespace vorda
