// A step's playback over the zone choice: who gained favor, what the people met gave and where it went, and the mood
// that the step added. The item and the mood halves run side by side, each with a flag that says when it is over.
#include <algorithm>

#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/time/coroutine_mgr.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/home/olla_configs.h"
#include "design/items/item_config.h"
#include "engine/anim/animator.h"
#include "engine/scene/routine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/outing/detail/mood_bar.h"
#include "features/outing/detail/parts.h"
#include "features/outing/olla_panel.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "home/chibi/sd_agent.h"
#include "home/hub/hon_jin_god.h"
#include "player/player_resources.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using namespace outing;

/// The reward list of a step has four slots, and the favor report four rows: further entries are not shown.
constexpr int kRewardSlots = 4;
constexpr int kFavorRows = 4;
/// How far above the feet of a person met her markers start.
constexpr float kItemHeight = 1.7f;
constexpr float kMoodHeight = 1.0f;
// How long the find effects play over the people met before they are stopped.
constexpr float kFinding = 1.3f;
constexpr float kItemFlight = 0.25f;
/// The markers of one heroine's finds start this far apart, in the world units of the interface.
constexpr float kItemPitch = 50;
// Counted from the launch of the last marker. It is longer than kItemFlight, so that marker has
// landed before the counters change.
constexpr float kLanding = 0.6f;
// How long the earlier step count stays visible before the new one replaces it.
constexpr float kStepPause = 0.3f;
constexpr float kFill = 0.5f;
constexpr float kMoodFlight = 0.5f;
constexpr float kAfterSecondFill = 0.1f;
constexpr float kMoodEnd = 0.5f;
// Used in two ways by _MoodMax: as the seconds to wait when the burst plays, and as the time
// passed to Play when it is skipped.
constexpr float kFullBar = 1.5f;
constexpr float kAfterFullBar = 0.3f;
/// Effects that the playback stops itself.
constexpr float kUntilStopped = 1111;
constexpr char kFindEffect[] = "Effect/Prefabe/uieffect_wujian01";
constexpr char kMoodEffect[] = "Effect/Prefabe/uieffect_jibanshengji_feixing";

// Returns a reference to the player's stored result, not a copy, so a change made while a routine
// waits shows through it. Routines therefore copy the numbers they need or check the result again
// after a wait.
const std::optional<Game::OllaSelectFinishData>& StepResult() {
  return PlayerResources::Instance()->_OllaSelectFinishData;
}

// Types 1 to 5 get an item marker and type 6 a mood marker. Other types get neither.
bool IsFind(const OllaEventConfig& event) { return event.Type >= 1 && event.Type <= 5; }
bool IsMoodEvent(const OllaEventConfig& event) { return event.Type == 6; }

std::string HeroName(int heroID) {
  const HeroConfig* hero = HeroConfig::_()->GetData(heroID);
  return hero ? ExtentionNorra::ToI18n(hero->HeroName) : "";
}

/// Takes the copies out of whatever holds them, so that none is left inside a pooled effect, and destroys them.
void DestroyAll(std::vector<Handle<GameObject>>& copies) {
  for (const Handle<GameObject> copy : copies) {
    // A copy may already be gone together with its parent, so each handle is checked.
    if (!copy) continue;
    copy->GetTransform()->SetParent(nullptr);
    Destroy(copy);
  }
  copies.clear();
}

void StopAll(std::vector<std::shared_ptr<CBEffectInstance>>& effects) {
  for (const auto& effect : effects) CBEffectPool::Instance()->StopEffect(effect);
  effects.clear();
}

/// A shown copy of a marker's template, with the event's picture.
Handle<GameObject> MakeMarker(Handle<GameObject> model, Handle<Transform> under, const std::string& picture) {
  // The template may be hidden and scaled by its parent, so the copy gets its scale and its active
  // state explicitly.
  const Handle<GameObject> copy = Instantiate(model, under);
  copy->GetTransform()->SetLocalScale(Vector3(1));
  copy->SetActive(true);
  UtilGame::ShowImage(copy->GetComponent<engine::Image>(), picture);
  return copy;
}

}  // namespace

// Joins each heroine of the result with the people met whose post belongs to her. One heroine met
// at two posts gives two pairs with the same gains, and one met nowhere gives none. Pairs follow
// the order of the result's heroines, and a person whose post or event has no config is left out.
std::vector<OllaPanel::StepPair> OllaPanel::StepPairs() const {
  std::vector<StepPair> pairs;
  const auto& step = StepResult();
  if (!step) return pairs;
  for (const Game::OllaSelectHeroData& hero : step->Datas) {
    for (const auto& [met, chibi] : PlayerResources::Instance()->listPostSDAgents) {
      const OllaPostConfig* post = OllaPostConfig::_()->GetData(met.PostID);
      const OllaEventConfig* event = OllaEventConfig::_()->GetData(met.EventID);
      if (post && event && post->HeroID == hero.HeroID) pairs.push_back({hero, event, chibi});
    }
  }
  return pairs;
}

std::optional<Vector3> OllaPanel::MarkerAnchor(Handle<SDAgent> chibi, float height) const {
  // No marker can be placed without a figure or the scene camera, and callers skip the pair on an
  // empty result.
  if (!chibi || !_OllaSceneCamera) return std::nullopt;
  // The height is added in the scene before the projection, so the offset on screen follows the
  // camera.
  return ProjectOnUi(chibi->GetTransform()->Position() + Vector3(0, height, 0));
}

// The favor report.

Routine OllaPanel::_JBShow(int stageid) {
  const auto& step = StepResult();
  if (!step || step->StageID != stageid) co_return;
  // Clears the rows of the previous step first, since this step may fill fewer of them.
  for (int row = 1; row <= kFavorRows; ++row) {
    ShowPart(yanchuxianshi, "t" + std::to_string(row), false);
    ShowPart(yanchuxianshi, "add" + std::to_string(row), false);
  }
  int n = 0;
  for (const StepPair& pair : StepPairs()) {
    // Tested before a row is taken, so a heroine without gain leaves no gap in the report.
    if (pair.hero.AddFavor <= 0) continue;
    if (n == kFavorRows) break;
    const std::string row = std::to_string(++n);
    ShowPart(yanchuxianshi, "t" + row, true);
    ShowPart(yanchuxianshi, "add" + row, true);
    // The name is the event's heroine; the match was made on the post's.
    SetPartText(yanchuxianshi, "t" + row, HeroName(pair.event->HeroID));
    SetPartText(yanchuxianshi, "add" + row, ExtentionNorra::_ToI18nFormate("Olla_Add_Favor", pair.hero.AddFavor));
  }
  // With no gain there is nothing to confirm, so the report does not open and no tap is awaited.
  if (n == 0) co_return;
  co_await TitttShow(true);
  yanchuxianshi->SetActive(true);
  ShowPart(yanchuxianshi, "btncontinue", true);
  // Cleared just before the wait, so that an earlier tap does not close the report at once.
  favorTapped = false;
  co_await engine::Until(Bind(this, [this] { return favorTapped; }));
  ShowPart(yanchuxianshi, "btncontinue", false);
  yanchuxianshi->SetActive(false);
}

OllaPanel::StepFlag OllaPanel::ContrlStepItemShow(bool bitemshow, int stageid) {
  // The caller and the routine share the flag, so it outlives whichever lets go first. The caller
  // gets it back while the playback is still running and watches IsDone.
  auto flag = std::make_shared<AsyncHonjinGodRequest>();
  CoroutineMgr::Instance()->MyStartCoroutine(StepItemShow(flag, bitemshow, stageid));
  return flag;
}

OllaPanel::StepFlag OllaPanel::ContrlStepMood(int moodvalue, int stageid) {
  // Works like the item half, with a flag of its own, so that either half may finish first.
  auto flag = std::make_shared<AsyncHonjinGodRequest>();
  CoroutineMgr::Instance()->MyStartCoroutine(StepMood(flag, moodvalue, stageid));
  return flag;
}

// The items.

bool OllaPanel::IsItemshow() const {
  const auto& step = StepResult();
  if (!StageData() || !step) return false;
  // Looks at what the heroines found, not at the step's own ItemDatas.
  return std::ranges::any_of(step->Datas, [](const auto& hero) { return !hero.TotalItems.ItemDatas.empty(); });
}

// bitemshow is a local copy: any item found turns it on here, while the caller's value stays as it
// was.
Routine OllaPanel::_ItemShow(bool bitemshow) {
  const auto& step = StepResult();
  if (StageData() && step) {
    for (int slot = 1; slot <= kRewardSlots; ++slot) {
      for (const char* part : {"/pic", "/t", "/add"})
        ShowPart(quyujiangli, "items/" + std::to_string(slot) + part, false);
    }
    int n = 0;
    for (const Game::OllaSelectHeroData& hero : step->Datas) {
      for (const Game::ItemData& item : hero.TotalItems.ItemDatas) {
        bitemshow = true;
        // Items past the fourth are passed over: with five, slots 1 to 4 are filled and the fifth
        // is not listed.
        if (n == kRewardSlots) continue;
        const std::string slot = "items/" + std::to_string(++n);
        for (const char* part : {"/pic", "/t", "/add"}) ShowPart(quyujiangli, slot + part, true);
        // An item without a config still takes its slot, with an empty name, its count and no new
        // picture.
        const ItemConfig* config = ItemConfig::_()->GetData(item.ItemID);
        if (const Handle<Transform> pic = Child(quyujiangli, slot + "/pic"); pic && config) {
          UtilGame::ShowImage(pic->GetComponent<engine::Image>(), config->Icon);
        }
        SetPartText(quyujiangli, slot + "/t", config ? config->Name() : "");
        SetPartText(quyujiangli, slot + "/add", "+" + std::to_string(item.Count));
      }
    }
  }
  if (!bitemshow) co_return;
  quyujiangli->SetActive(true);
  co_await engine::NextFrame();
}

Routine OllaPanel::StepItemShow(StepFlag request, bool bitemshow, int stageid) {
  // Each exit of this routine must set IsDone, or whoever waits for the flag would wait forever.
  request->IsDone = false;
  // Started and not awaited, so the reward list comes up while the finds play over the scene.
  CoroutineMgr::Instance()->MyStartCoroutine(_ItemShow(bitemshow));
  co_await ShijianSHow(true);
  // Decided by the caller's argument, not by what _ItemShow finds out for itself.
  if (!bitemshow) {
    request->IsDone = true;
    co_return;
  }
  const Handle<Transform> layer = tAvg->GetTransform()->Parent();
  // Reads the stored result anew on each call, because it can change during the waits between the
  // checks.
  const auto sameStage = [stageid] { return StepResult() && StepResult()->StageID == stageid; };

  // What each of the people met found, over her head.
  std::vector<std::shared_ptr<CBEffectInstance>> effects;
  // These copies sit inside pooled effects, so they are tracked apart from the effects and removed
  // by DestroyAll.
  std::vector<Handle<GameObject>> inEffects;
  if (sameStage()) {
    for (const StepPair& pair : StepPairs()) {
      const std::optional<Vector3> anchor = MarkerAnchor(pair.chibi, kItemHeight);
      if (!anchor || pair.hero.TotalItems.ItemDatas.empty() || !IsFind(*pair.event)) continue;
      // One effect is played per item found, all at the same point and all with the event's
      // picture, not the item's.
      for (size_t i = 0; i < pair.hero.TotalItems.ItemDatas.size(); ++i) {
        const auto effect = CBEffectPool::Instance()->PlayEffectWithContainer(kFindEffect, kUntilStopped, tAvg, false,
                                                                              false, false, false);
        const Handle<GameObject> shown = effect ? effect->Effect() : nullptr;
        if (!shown) continue;
        // The parent is set before the position, so the anchor is applied under the final parent.
        shown->GetTransform()->SetParent(layer);
        shown->GetTransform()->SetPosition(*anchor);
        ExtentionBase::ChangeLayersRecursively(shown->GetTransform(), "UI");
        // The pool keeps the effect in an object of its own, with the template's copy inside.
        const Handle<GameObject> inner = shown->FindInTree("effect(Clone)");
        if (const Handle<GameObject> holder = inner ? inner->FindChild("empty") : nullptr) {
          const Handle<GameObject> copy = MakeMarker(tAvg, holder->GetTransform(), pair.event->showpic);
          copy->GetTransform()->SetLocalPosition(Vector3(0));
          inEffects.push_back(copy);
        }
        if (const Handle<Animator> pop = shown->GetComponentInChildren<Animator>(true)) {
          pop->SetEnabled(true);
          pop->Play("uieffect_wujian01");
        }
        // Recorded because the effect is given a duration far beyond this scene and ends only
        // through StopAll.
        effects.push_back(effect);
      }
    }
  }
  // The pause runs even when no effect was made.
  co_await engine::Seconds(kFinding);
  StopAll(effects);
  DestroyAll(inEffects);
  if (!sameStage()) {
    request->IsDone = true;
    co_return;
  }

  // Then each find flies to its counter, or into the bag.
  const std::array<Handle<GameObject>, kTokens> counters{huang, qi, xin, he};
  std::vector<Handle<GameObject>> flying;
  bool bitemfly = false;
  for (const StepPair& pair : StepPairs()) {
    const std::optional<Vector3> anchor = MarkerAnchor(pair.chibi, kItemHeight);
    if (!anchor || !IsFind(*pair.event)) continue;
    const std::vector<Game::ItemData>& found = pair.hero.TotalItems.ItemDatas;
    for (size_t i = 0; i < found.size(); ++i) {
      const Handle<GameObject> marker = MakeMarker(tAvg, layer, pair.event->showpic);
      flying.push_back(marker);
      // A token has a counter of its own, found by its distance from kFirstToken: an id two above
      // it lands at counters[2], which is xin. Everything else goes to the bag.
      const bool toBag = !IsToken(found[i].ItemID);
      const Handle<Transform> landing =
          toBag ? items->Source()->GetTransform() : Child(counters[found[i].ItemID - kFirstToken], "item");
      // The offset spreads one pair's finds sideways: the first starts at the anchor, the third
      // 100 to the right.
      marker->GetTransform()->SetPosition(*anchor + Vector3(kItemPitch * static_cast<float>(i), 0, 0));
      co_await engine::NextFrame();
      // Both are checked after the wait, since the marker may have been destroyed in that frame
      // and the landing may not exist.
      if (marker && landing) {
        Tweens::Move(marker->GetTransform(), landing->Position(), kItemFlight)->SetEase(engine::Ease::Linear);
      }
      if (toBag) {
        const Handle<Animator> bag = itemsbag->GetComponent<Animator>();
        if (bag) bag->SetEnabled(true);
        co_await engine::NextFrame();
        if (bag) {
          bag->Play("olla_qiandai");
          // The next find waits until the bag's animation is over, so finds for the bag leave one
          // by one, while tokens follow a frame apart.
          co_await engine::Seconds(bag->CurrentState().length);
          // Switched off again, so that the next find enables and plays it afresh.
          bag->SetEnabled(false);
        }
      }
      bitemfly = true;
    }
  }
  if (bitemfly) {
    co_await engine::Seconds(kLanding);
    // Checked again because the outing or the result may have gone during the waits above.
    if (StageData() && StepResult()) {
      // The counters take the counts in the step's own list, not a sum of the finds that flew.
      for (const Game::ItemData& item : StepResult()->ItemDatas) {
        if (IsToken(item.ItemID))
          SetPartText(counters[item.ItemID - kFirstToken], "value", "x" + std::to_string(item.Count));
      }
      SetPartText(items->Source(), "value", " ");
    }
  }
  // Landed markers stay visible until the counters have been rewritten, then all go together.
  DestroyAll(flying);
  request->IsDone = true;
}

// The mood.

int OllaPanel::IsMood() {
  const auto& step = StepResult();
  const Game::OllaData* data = StageData();
  // Without the stage's outing there is no bar to set.
  if (!step || !data) return 0;
  int sum = 0;
  for (const Game::OllaSelectHeroData& hero : step->Datas) sum += hero.AddMood;
  // Besides returning the gain, this puts the bar back to the mood before the step, so that the
  // playback can fill it from there.
  ShowMood(step->OldMood, data->NeedMoodPoint);
  // Heroines adding 2 and 3 and a step adding 4 give 9.
  return sum + step->AddMood;
}

Routine OllaPanel::StepMood(StepFlag request, int moodvalue, int stageid) {
  request->IsDone = false;
  if (const Game::OllaData* data = StageData()) {
    // A stored value of zero is replaced by the stage's own ActionPoint.
    const int old = data->CurActionPonit != 0 ? data->CurActionPonit : Stage()->ActionPoint;
    const int all = data->InitActionPonit;
    // With 5 in all and 2 as old, this shows 4 of 5, and after the pause 3 of 5.
    ShowSteps(all - old + 1, all);
    if (moodvalue > 0) SetPartText(xinqingzhi, "value", "+" + std::to_string(moodvalue));
    co_await engine::Seconds(kStepPause);
    ShowSteps(all - old, all);
  }
  if (moodvalue > 0) co_await ShijianSHow(true);
  // Awaited, so the flag is set only after the bar has reached its end state.
  co_await _MoodFly(stageid, moodvalue);
  co_await engine::NextFrame();
  request->IsDone = true;
}

Routine OllaPanel::_MoodFly(int stageid, int mood) {
  const auto& step = StepResult();
  const Game::OllaData* data = StageData();
  if (mood < 1 || !step || step->StageID != stageid || !data) co_return;
  // These numbers are copied before the first wait, so the whole animation uses one consistent
  // set.
  const int need = data->NeedMoodPoint;
  const int oldMood = step->OldMood;
  const int ownGain = step->AddMood;
  const Handle<engine::Image> bar = Child(xuandifang, kMoodBar)->GetComponent<engine::Image>();
  const Handle<engine::Text> text = Child(xuandifang, kMoodText)->GetComponent<engine::Text>();

  // The step's own gain first.
  ShowMoodBar(bar, text, MoodFill(oldMood, need), oldMood, need);
  bool filled = false;
  FillMood(bar, text, oldMood + ownGain, need, kFill, Bind(this, [&filled] { filled = true; }));
  // The callback writes to a local by reference. That local lives in the coroutine's frame, which
  // is kept while the routine is suspended here.
  co_await engine::Until(Bind(this, [&filled] { return filled; }));

  // Then the mood events' markers fly into the bar.
  const int begin = oldMood + ownGain;
  // Sums what the markers bring, on top of begin. From a mood of 10 with an own gain of 3 and one
  // event worth 4, the first fill ends at 13 and the second at 17.
  int events = 0;
  int inFlight = 0;
  bool landed = false;
  const Handle<Transform> layer = afterlayer->GetTransform()->Parent();
  const Handle<Transform> target = Child(xuandifang, kMoodLanding);
  for (const StepPair& pair : StepPairs()) {
    const std::optional<Vector3> anchor = MarkerAnchor(pair.chibi, kMoodHeight);
    // Without a landing place no marker is made, and the gains of those events are not added to
    // the fill.
    if (!anchor || !IsMoodEvent(*pair.event) || !target) continue;
    const Handle<GameObject> marker = Instantiate(tItemXQFly, layer);
    marker->GetTransform()->SetLocalScale(Vector3(1));
    const auto effect = CBEffectPool::Instance()->PlayEffectWithContainer(kMoodEffect, kUntilStopped, marker, false,
                                                                          false, false, false);
    if (effect) {
      effect->IsAutoDestory = false;
      if (effect->Effect())
        ExtentionBase::ChangeLayersRecursively(effect->Effect()->GetTransform(), CBEffectPool::GAME_EFECT_LAYER);
    }
    marker->SetActive(true);
    // The marker shows only its flight.
    if (const Handle<engine::Image> picture = marker->GetComponent<engine::Image>()) Destroy(picture);
    marker->GetTransform()->SetPosition(*anchor);
    events += pair.hero.AddMood;
    // Counted before the tween is created, so that its completion has something to take away.
    ++inFlight;
    Tweens::Move(marker->GetTransform(), target->Position(), kMoodFlight)
        ->SetEase(engine::Ease::Linear)
        ->OnComplete(Bind(this, [&inFlight, &landed, effect, marker] {
          --inFlight;
          landed = true;
          if (effect) CBEffectPool::Instance()->StopEffect(effect);
          marker->GetTransform()->SetParent(nullptr);
          Destroy(marker);
        }));
  }
  // The markers fly together and this waits for the last; with none launched it is true at once.
  co_await engine::Until(Bind(this, [&inFlight] { return inFlight == 0; }));

  // Skipped when no marker landed or when the bar was already full after the step's own gain.
  if (landed && begin < need) {
    co_await engine::NextFrame();
    // Still true from the first fill; left so, the wait below would end at once.
    filled = false;
    FillMood(bar, text, begin + events, need, kFill, Bind(this, [&filled] { filled = true; }));
    co_await engine::Until(Bind(this, [&filled] { return filled; }));
    co_await engine::Seconds(kAfterSecondFill);
  }

  // The bar's end: full before the step, short after its own gain, or filled by it.
  if (oldMood >= need) {
    co_await engine::Seconds(kMoodEnd);
    ShowPart(xuandifang, kMoodGlow, false);
    ShowPart(xuandifang, kMoodText, false);
  } else if (oldMood + ownGain < need) {
    co_await engine::Seconds(kMoodEnd);
    ShowPart(xuandifang, kMoodGlow, false);
    ShowPart(xuandifang, kMoodText, true);
  } else {
    // Reached when the step's own gain carries the bar to the goal: with 10 needed and a mood of
    // 8, a gain of 2 comes here and a gain of 1 does not.
    co_await _MoodMax(true);
  }
}

Routine OllaPanel::_MoodMax(bool start) {
  // The parts are hidden for a frame before the burst is shown, so it is switched on anew even if
  // it was already showing.
  for (const char* part : {kMoodText, kMoodBurst, kMoodShine}) ShowPart(xuandifang, part, false);
  co_await engine::NextFrame();
  ShowPart(xuandifang, kMoodBurst, true);
  const Handle<Transform> burst = Child(xuandifang, kMoodBurst);
  const Handle<Animator> animator = burst ? burst->GetComponentInChildren<Animator>(true) : nullptr;
  // True plays the burst and waits for it; false shows its final state without that wait.
  if (start) {
    if (animator) animator->Play("olla_jindu");
    co_await engine::Seconds(kFullBar);
  } else if (animator) {
    // Straight to the animation's end.
    animator->Play(animator->CurrentState().name, 0, kFullBar);
    // Applies the new position at once without advancing time, so the burst is not seen at its
    // start.
    animator->Update(0);
  }
  ShowPart(xuandifang, kMoodShine, true);
  co_await engine::Seconds(kAfterFullBar);
}

}  // namespace vorda
