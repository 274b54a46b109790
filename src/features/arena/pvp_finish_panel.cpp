/*
 * Plays the result screen after an arena battle. StartPlay is a routine that fills the screen over
 * several frames, first with the state before the battle, kept by StageLoading, and then with the
 * change to what the player store holds now. The score bar runs from the old value to the new, and
 * a higher rank adds ShowRankUp at its end. The click area is turned on last on either way out of
 * the routine, and a tap on it opens FinishPanel.
 */
#include "features/arena/pvp_finish_panel.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "battle/engine/festra_engine.h"
#include "battle/result/finish_panel.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/stage_status.h"
#include "core/text/format.h"
#include "design/framework/locale/to_i18n.h"
#include "design/stages/pvp_rank_config.h"
#include "engine/anim/animator.h"
#include "engine/scene/routine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "player/arena/pvp_player_resources.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr float kBarSeconds = 1;

// The reference is to a row of the config table, not a copy, which lets StartPlay keep a pointer
// to it until the bar's tween completes.
const PVPRankConfig& RankOf(int score) { return *PVPRankConfig::_()->GetConfigByScore(score); }

/// Puts an effect under a UI element, at its own size.
Handle<GameObject> PlaceEffect(std::string_view path, Handle<Transform> parent) {
  // Null when the prefab could not be made; both callers check for it.
  const Handle<GameObject> effect = AssetBundleManager::Instance()->InstantiatePrefab(path, parent, false);
  if (effect) effect->GetTransform()->SetLocalScale({1, 1, 1});
  return effect;
}

}  // namespace

std::string PVPFinishPanel::ScoreChange(int change) { return Format("+{0}", change); }

// Gives the value the bar's tween runs to, counted past 1 when the rank rises so that the bar
// fills up and starts again. From 0.8 to 0.3 in a higher rank the end is 1.3, which Wrapped shows
// as 0.8 up to 1 and then 0 up to 0.3. Several ranks gained at once still add one turn, and a rank
// whose maxScore does not exceed its minScore adds none.
float PVPFinishPanel::BarEnd(const PVPRankConfig& before, const PVPRankConfig& after, int score) {
  float end = after.GetSliderProgressValue(score);
  if (after.id > before.id && after.maxScore > after.minScore) end += 1;
  return end;
}

// Takes off a single turn, which is enough because BarEnd adds one at most.
float PVPFinishPanel::Wrapped(float value) { return value >= 1 ? value - 1 : value; }

void PVPFinishPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  anyClick->AddClickEvent(Bind(this, &PVPFinishPanel::onAnyClick));
}

void PVPFinishPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  // Cleared before the routine starts, so that nothing from an earlier showing is seen while it
  // waits.
  gradeLevelUp->SetText("");
  gradeLevelUpAdd->SetText("");
  Result->StartRoutine(StartPlay());
}

engine::Routine PVPFinishPanel::StartPlay() {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  const Handle<StageLoading> loader = StageLoading::Instance();
  const std::shared_ptr<StageStatus> status =
      StageManager::HasInstance() ? StageManager::Instance()->GetStageStatus() : nullptr;
  // Without a stage status the battle counts as not won.
  const bool won = status && status->success;
  // The waits between the steps spread the filling of the screen over successive frames.
  co_await engine::NextFrame();

  UtilGame::UpdateHeadInfo(imgIcon, imgRarity);
  UtilGame::ShowImage(Result, status && status->timeOver ? ImgPath_shijianhaojin : ImgPath_shengfuyifen);
  co_await engine::NextFrame();

  // The winner is named: the player, or after a loss the opponent.
  const std::shared_ptr<PVPPlayerResources> opponent = loader->pvpRes;
  const bool theyWon = !won && opponent;
  // A loss without an opponent record falls back to the player's own name and level.
  name->SetText(theyWon ? opponent->PlayerName : store->PlayerName());
  level->SetText(std::to_string(theyWon ? opponent->PlayerLevel : store->PlayerLevel()));
  co_await engine::NextFrame();

  // A season that began during the battle leaves nothing to compare: the marks and score are the new season's.
  const bool seasonUpdate = store->seasonUpdate;
  const std::vector<int16_t> preWins = seasonUpdate ? store->PvPWins : loader->prePvPWins;
  // The number of marks already set is also the index of the first free slot, as long as marks
  // fill from the front: 1, 2, 0, 0, 0 gives 2, the third slot.
  const int nextShowIndex = static_cast<int>(std::ranges::count_if(preWins, [](int16_t mark) { return mark != 0; }));
  for (int i = 0; i < std::min(results->Count(), static_cast<int>(preWins.size())); ++i)
    results->Item(i)->Show(preWins[i]);
  co_await engine::NextFrame();

  const int preScore = seasonUpdate ? store->Score : loader->preScore;
  const PVPRankConfig& before = RankOf(preScore);
  gradeLevelUpText->SetText(before.GetSliderText(preScore));
  // Set without notifying, so listeners of the slider do not take this for the player's input.
  gradeLevelUpSlider->SetValueWithoutNotify(before.GetSliderProgressValue(preScore));
  UtilGame::ShowImage(grade, before.RankGradeImgPath());
  co_await engine::NextFrame();

  // The screen's opening animation plays out first.
  const Handle<engine::Animator> opening = Source()->GetComponent<engine::Animator>();
  while (opening && opening->CurrentState(0).normalizedTime < 1) co_await engine::NextFrame();
  // After a season change the message replaces the win or lose effect, since the slots already
  // show the new season's marks.
  if (seasonUpdate) {
    seasonUpdated->SetText(ToI18n("seasonUpdated"));
    co_await engine::NextFrame();
  } else {
    co_await engine::NextFrame();
    // When every slot was taken before the battle there is no free one, and no effect is placed.
    if (nextShowIndex < results->Count()) {
      const Handle<GameObject> mark =
          PlaceEffect(won ? Effect_Path_Win : Effect_Path_Lose, results->Item(nextShowIndex)->Source()->GetTransform());
      if (mark) CBGameUIManager::Instance()->ResetEffectLayer(mark, 1, true);
    }
    co_await engine::NextFrame();
  }

  // Read after the opening animation, so a score that reached the store in the meantime is
  // counted.
  const int curScore = store->Score;
  if (curScore == preScore || seasonUpdate) {
    // No tween follows on this path, so the click area has to be turned on here or the player
    // could not leave the screen.
    anyClick->Source()->SetActive(true);
    co_return;
  }
  const PVPRankConfig& after = RankOf(curScore);
  gradeLevelUpAdd->SetText(ScoreChange(curScore - preScore));
  const bool rose = after.id > before.id;
  const Handle<engine::Slider> bar = gradeLevelUpSlider;
  engine::Tweens::To(
      bar, [bar] { return bar->Value(); }, [bar](float x) { bar->SetValueWithoutNotify(Wrapped(x)); },
      BarEnd(before, after, curScore), kBarSeconds)
      ->OnComplete(Bind(this, [this, next = &after, curScore, rose] {
        // The text changes to the new rank once the bar has arrived, not while it is still moving.
        gradeLevelUpText->SetText(next->GetSliderText(curScore));
        if (rose) ShowRankUp(*next);
        anyClick->Source()->SetActive(true);
      }));
}

void PVPFinishPanel::ShowRankUp(const PVPRankConfig& after) {
  gradeLevelUp->SetText(ToI18n("PVP_rank_up"));
  const Handle<GameObject> effect = PlaceEffect(Effect_Path_Grade, grade->GetTransform());
  // The old picture is kept for the effect, which shows it together with the new one. The image
  // alone is disabled, not its object, because the effect hangs under the same transform.
  const Handle<engine::Sprite> old = grade->GetSprite();
  grade->SetEnabled(false);
  if (!effect) return;
  const int order = baseCanvasSortingOrder();
  const auto show = [&](const char* child, Handle<engine::Sprite> sprite) {
    const Handle<Transform> part = effect->GetTransform()->Find(child);
    if (!part) return;
    if (const Handle<engine::Image> image = part->GetComponent<engine::Image>()) image->SetSprite(sprite);
    if (const Handle<engine::Canvas> canvas = part->GetComponent<engine::Canvas>()) {
      // The order set in the effect is relative, and the panel's own is added to it: 3 in a panel
      // at 200 becomes 203. This keeps the parts in their order among themselves and above the
      // panel.
      canvas->SetSortingOrder(canvas->SortingOrder() + order);
    }
  };
  show("1", old);
  show("2", UtilGame::LoadAtlasSprite(effect, after.RankGradeImgPath()));
}

void PVPFinishPanel::onAnyClick(const CBEvent& event) {
  FinishPanel::skipActive = true;
  const Handle<FinishPanel> finish = CBGameUIManager::Instance()->OpenWindow<FinishPanel>();
  // The flag is static and meant for this one opening, so it is lowered before the null check;
  // otherwise a failed opening would leave it set for the next FinishPanel.
  FinishPanel::skipActive = false;
  if (!finish) return;
  const int portrait = FestraEngine::RandomRange(0, static_cast<int>(FestraEngine::heroList.size()));
  finish->SetLihui(portrait);
  finish->PVPShowCard();
}

}  // namespace vorda
