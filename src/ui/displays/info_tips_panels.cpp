/*
 * Holds three popups that are filled from outside once open. The stage tip sets a stage's star
 * goals against the player's record and lists its drops. The recovery tip runs one or two
 * countdowns as routines on its own texts, and must stop them before it switches texts or closes.
 * The last one plays a prefab's animation and keeps one instance at a time.
 */
#include "ui/displays/info_tips_panels.h"

#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "core/time/util_time.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_detail_configs.h"
#include "engine/anim/animator.h"
#include "engine/bundle/resources.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/activities/activity_helper.h"
#include "player/player_resources.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// Gives null both when the path is missing and when the object there has no text.
Handle<engine::Text> TextAt(Handle<GameObject> info, std::string_view path) {
  const Handle<Transform> found = info->GetTransform()->Find(path);
  return found ? found->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// StageTipsPanel

void StageTipsPanel::OnReady() { btnBlanck->AddClickEvent(Bind(this, &StageTipsPanel::Close)); }

void StageTipsPanel::Show(const StageConfig* config) {
  const auto panel = CBGameUIManager::Instance()->OpenWindow("StageTipsPanel", false).As<StageTipsPanel>();
  // The window opens even for a null config; it is just not filled.
  if (panel && config) panel->Fill(*config);
}

void StageTipsPanel::Fill(const StageConfig& config) {
  const auto& passed = PlayerResources::Instance()->passedStageDic;
  const auto record = passed.find(config.id);
  const std::string boss = config.BossName();
  // Goes by the rows of the layout and not by the stage's stars. With three rows and two stars,
  // the third row looks up id 0, and a row whose lookup finds no star stays blank.
  for (int i = 0; i < rtfmStarList->Count(); ++i) {
    const Handle<StageStarView> view = rtfmStarList->Item(i);
    // Everything in the row is hidden first, so nothing from an earlier stage shows through when
    // the row is skipped or changes state.
    for (const Handle<Transform> child : view->Source()->GetTransform()->Children())
      child->GetGameObject()->SetActive(false);
    const int starId = i < std::ssize(config.StartRewardList) ? config.StartRewardList[i] : 0;
    const StageStarConfig* star = StageStarConfig::_()->GetData(starId);
    if (!star) continue;
    // A stage without a record, or a record with fewer entries than the row's index, counts as not
    // earned.
    const bool earned =
        record != passed.end() && i < std::ssize(record->second.StarAward) && record->second.StarAward[i];
    view->rtfmDone->SetActive(earned);
    view->rtfmUndone->SetActive(!earned);
    const std::string description = star->GetDes(boss);
    if (earned) {
      view->txtDoneDes->SetText(description);
      continue;
    }
    view->txtUndoneDes->SetText(description);
    // Only an unearned star shows a reward, and only the first entry of its award list.
    if (!star->AwardList.empty() && star->AwardList.front()->Config) {
      UtilGame::ShowImage(view->imgIcon, star->AwardList.front()->Config->SmallIcon());
      view->txtCount->SetText(_ToI18nFormate("StageStarItemCount", star->AwardList.front()->Count));
    }
  }
  gridItem->SetData(config.DropItemList(), 0);
  ActivityHelper::CheckActivityShow(4, -1);
  ActivityHelper::CheckActivityShow(5, -1);
}

// RecoveryTipsPanel

int RecoveryTipsPanel::GetLayout() const { return 1000; }

void RecoveryTipsPanel::OnReady() {
  btnBlank->AddClickEvent(Bind(this, [this] {
    StopCountdowns();
    Close();
  }));
}

// Works on the texts the two handles point to now, so it must run before either handle is moved to
// another text; after that the old routine could no longer be reached.
void RecoveryTipsPanel::StopCountdowns() {
  for (const Handle<engine::Text> text : {nextTime, totalTime}) {
    if (text) text->StopAllRoutines();
  }
}

// Callers set nextTime first, to a text or to null, because ShowTotal reads it on each tick of the
// countdown started here.
void RecoveryTipsPanel::Start(Handle<GameObject> info, Vector3 pos, int64_t total) {
  info->GetTransform()->SetPosition(pos);
  totalTime = TextAt(info, "bg/totalTime");
  totalTime->StartRoutine(UtilTime::UpdateTimePerSecond(total, Bind(this, &RecoveryTipsPanel::ShowTotal), kTimeFormat));
}

void RecoveryTipsPanel::ShowTotal(const std::string& left) {
  totalTime->SetText(_ToI18nFormate("_txt_recovery_total", left));
  // Show1 leaves nextTime null, so only the total is written. In the other layout both lines are
  // written together from the last noted string, which keeps them changing in step.
  if (nextTime) nextTime->SetText(_ToI18nFormate("_txt_recovery_next", nextTimeStr));
}

void RecoveryTipsPanel::Show(Vector3 pos, int64_t next, int64_t total) {
  const auto panel = CBGameUIManager::Instance()->OpenWindow("RecoveryTipsPanel", false).As<RecoveryTipsPanel>();
  if (!panel) return;
  panel->info2->SetActive(true);
  panel->info1->SetActive(false);
  // Shown again while open, the panel keeps one countdown per text: the old ones, to the old times, would go on
  // writing the same texts every second beside the new.
  panel->StopCountdowns();
  // Looked up after StopCountdowns, which still needs the old handle.
  panel->nextTime = TextAt(panel->info2, "bg/nextTime");
  // Only noted: the full-recovery countdown shows both once a second.
  panel->nextTime->StartRoutine(UtilTime::UpdateTimePerSecond(
      next, Bind(panel, [panel = panel.Get()](const std::string& left) { panel->nextTimeStr = left; }), kTimeFormat));
  panel->Start(panel->info2, pos, total);
}

void RecoveryTipsPanel::Show1(Vector3 pos, int64_t total) {
  const auto panel = CBGameUIManager::Instance()->OpenWindow("RecoveryTipsPanel", false).As<RecoveryTipsPanel>();
  if (!panel) return;
  panel->info1->SetActive(true);
  panel->info2->SetActive(false);
  panel->StopCountdowns();  // As in Show.
  // Cleared only once the old countdown has been stopped through it; from here on ShowTotal writes
  // the total alone.
  panel->nextTime = nullptr;
  panel->Start(panel->info1, pos, total);
}

// SeeSBRefreshPanel

int SeeSBRefreshPanel::GetLayout() const { return 2000; }

bool SeeSBRefreshPanel::IgnoreLayerCount() const { return true; }

// The string is not shown as words: it is the resource path of the prefab to play.
void SeeSBRefreshPanel::Show(const std::string& text, Action<>) { Play(text); }

void SeeSBRefreshPanel::Play(const std::string& path) {
  // The handle is emptied as the old instance is destroyed, so a path that does not load leaves
  // the panel with no instance and a null handle.
  engine::Destroy(std::exchange(go, nullptr));
  const Handle<GameObject> original = engine::Resources::Load<GameObject>(path);
  if (!original) return;
  go = engine::Instantiate(original, Source()->GetTransform());
  // The new object is put on the UI layer, since a prefab brings its own layer with it.
  ExtentionNorra::SetLayer(go, engine::Layers::kUi);
  const Handle<engine::Animator> animator = go->GetComponent<engine::Animator>();
  // Starts the state that NextState reports for layer 0, addressed by the hash of its name. A
  // prefab without an animator is simply shown.
  if (animator) animator->Play(engine::Animator::StringToHash(animator->NextState(0).name), 0);
}

}  // namespace vorda
