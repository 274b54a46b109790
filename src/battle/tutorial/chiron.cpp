/*
 * Steers a tutorial battle through switches that the bar asks about and events that the graphs
 * hear. The static questions give a normal battle's answer while `Instance` is empty. With
 * `blockApplyEnabled` off, `SetAppliable` picks the cell whose run `MayTap` still accepts. Showing
 * or hiding the spirit starts an animation whose completion raises the matching event; without a
 * skeleton the event comes at once.
 */
#include "battle/tutorial/chiron.h"

#include <ranges>

#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/hud/battle_panel.h"
#include "battle/hud/skill_action_cell.h"
#include "battle/numeric/unit.h"
#include "battle/stage/minecraft.h"
#include "battle/stage/skill_action_template.h"
#include "battle/stage/voxel.h"
#include "battle/tutorial/event_names.h"
#include "battle/tutorial/tutorial_events.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/object/global.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/track_entry.h"
#include "engine/ui/text/text.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// Her animations share one track, so each new one takes the place of the one before.
constexpr int kSpiritTrack = 0;

}  // namespace

void Chiron::Dismiss() {
  if (const Handle<Chiron> driver = Instance) {
    // Emptied before the destruction, so the bar gets a normal battle's answers from this moment
    // on. `OnDestroy` then finds that it is no longer the instance and changes nothing.
    Instance = nullptr;
    Destroy(driver->GetGameObject());
  }
}

// The switch starts off, so a living driver holds back the timed blocks until a graph calls
// `VORDA_ToggleNormalBlockGen`.
bool Chiron::AllowsTimedBlocks() { return !Instance || Instance->normalGenWhenTutorial; }

bool Chiron::AllowsTap(int index) { return !Instance || Instance->MayTap(index); }

bool Chiron::AllowsSp() { return !Instance || Instance->spEnabled; }

void Chiron::Raise(const std::string& name) { TutorialEvents::Raise(name); }

void Chiron::RaiseApply(int positionInTeam, bool special, int combo) {
  if (positionInTeam < 0 || positionInTeam >= EventNames::kTeam) return;
  // Column 0 is the SP block and 1 to 3 are the run lengths. A run of 2 by hero 1 raises
  // BLOCK_APPLY_1_COMBO_2, BLOCK_APPLY_ANY and APPLY_ANY; her SP block raises BLOCK_APPLY_1_SP and
  // APPLY_ANY. A hero or run outside the table raises nothing, not even the general events.
  const int column = special ? 0 : combo;
  if (column < 0 || column > 3) return;
  TutorialEvents::Raise(EventNames::BLOCK_APPLY[positionInTeam][column]);
  if (!special) TutorialEvents::Raise(EventNames::BLOCK_APPLY_ANY);
  TutorialEvents::Raise(EventNames::APPLY_ANY);
}

// Life.

void Chiron::OnCreate() {
  // A second driver leaves the first in charge and does not look up its own spirit.
  if (Instance) return;
  Instance = this;
  if (!spiritTrans) return;
  if (const Handle<Transform> found = spiritTrans->Find("spirit"))
    spirit = found->GetComponent<engine::SkeletonGraphic>();
  tips = spiritTrans->Find("tips");
  if (const Handle<Transform> found = spiritTrans->Find("tips/talking")) talking = found->GetComponent<engine::Text>();
}

void Chiron::OnDestroy() {
  // The comparison keeps a second driver's end from removing the first.
  if (Instance == Handle<Chiron>(this)) Instance = nullptr;
}

Handle<BattlePanel> Chiron::battlePanel() {
  if (!_battlePanel) _battlePanel = CBGameUIManager::Instance()->GetPanel<BattlePanel>();
  return _battlePanel;
}

// The bar.

Handle<Minecraft> Chiron::Bar() { return FestraEngine::minecraft; }

bool Chiron::MayTap(int index) const {
  if (blockApplyEnabled) return true;
  // The whole run is accepted, not just the marked cell: if that cell is in a run over places 3
  // and 4, a tap on either passes.
  return SpecialAppliable && SpecialAppliable->HasComboWith(index);
}

void Chiron::VORDA_ToggleNormalBlockGen(bool flag) { normalGenWhenTutorial = flag; }

void Chiron::VORDA_ToggleSpGen(bool flag) { spEnabled = flag; }

void Chiron::VORDA_ToggleApplyAction(bool flag) { blockApplyEnabled = flag; }

void Chiron::VORDA_ClearActionBar() {
  if (const Handle<Minecraft> bar = Bar()) bar->ClearActionBar();
}

void Chiron::VORDA_CreateBlock(int index) {
  if (const Handle<Minecraft> bar = Bar()) bar->CreateBlock(index);
}

void Chiron::SetAppliable(int index, bool special, bool newest) {
  const Handle<Minecraft> bar = Bar();
  if (!bar) return;
  const auto fits = [&](const Handle<Voxel>& cell) {
    // `Valid` leaves out blocks that are still travelling, so a graph should search only after the
    // arrival event.
    if (!cell || !cell->Valid() || !cell->skillData) return false;
    const bool isSpecial = cell->skillData->Catagory == SkillCatagory::SP;
    return isSpecial == special && cell->skillData->PositionInTeam == index;
  };
  // The bar lists its blocks from the oldest, which came in first, to the newest.
  const std::vector<Handle<Voxel>>& blocks = bar->ActionList();
  // With fitting blocks at places 1 and 4 of the list, the newest is 4 and the oldest is 1.
  if (newest) {
    const auto found = std::ranges::find_if(blocks | std::views::reverse, fits);
    if (found != (blocks | std::views::reverse).end()) SpecialAppliable = *found;
  } else if (const auto found = std::ranges::find_if(blocks, fits); found != blocks.end()) {
    SpecialAppliable = *found;
  }
}

void Chiron::VORDA_SetNewestSpAppliable(int index) { SetAppliable(index, true, true); }

void Chiron::VORDA_SetOldestSpAppliable(int index) { SetAppliable(index, true, false); }

void Chiron::VORDA_SetNewestAppliable(int index) { SetAppliable(index, false, true); }

void Chiron::VORDA_SetOldestAppliable(int index) { SetAppliable(index, false, false); }

void Chiron::SetSP(int index, int value) {
  const std::vector<Handle<Zaku>>& heroes = FestraEngine::heroList;
  if (index < 0 || index >= static_cast<int>(heroes.size()) || !heroes[index] || !heroes[index]->unit()) return;
  heroes[index]->unit()->mp.SetMP(Fix64(value));
}

void Chiron::VORDA_SetSP_0(int value) { SetSP(0, value); }

void Chiron::VORDA_SetSP_1(int value) { SetSP(1, value); }

void Chiron::VORDA_SetSP_2(int value) { SetSP(2, value); }

// This never hides an arrow, so call `VORDA_ClearAllAppliableMark` first when the choice has
// changed.
void Chiron::VORDA_MarkAllAppliable() {
  const Handle<Minecraft> bar = Bar();
  if (!bar) return;
  // While the player may use any block, every usable one is marked; otherwise the one she is to use, alone.
  for (const Handle<Voxel>& cell : bar->ActionList()) {
    if (!cell || !cell->UICell()) continue;
    if (blockApplyEnabled ? cell->Valid() : cell == SpecialAppliable) cell->UICell()->ShowHandArrow();
  }
}

void Chiron::VORDA_ClearAllAppliableMark() {
  const Handle<Minecraft> bar = Bar();
  if (!bar) return;
  for (const engine::Owned<Voxel>& cell : bar->actions) {
    if (cell->UICell()) cell->UICell()->HideHandArrow();
  }
}

// The spirit.

engine::TrackEntryPtr Chiron::Play(const std::string& animation) {
  // Callers act on the null: showing and hiding then finish at once instead of waiting for a
  // completion.
  if (!spirit || !spirit->IsValid()) return nullptr;
  return spirit->GetState()->SetAnimation(kSpiritTrack, animation, animation == "idle");
}

void Chiron::VORDA_ShowMeTheSpirit(const std::string& tipsKey) {
  // While she is active only the text changes and no event is raised, so a graph that just gives
  // her another line must not wait for SPIRIT_SHOWED.
  if (spiritTrans && !spiritTrans->GetGameObject()->IsActiveSelf()) {
    spiritTrans->GetGameObject()->SetActive(true);
    if (const engine::TrackEntryPtr entry = Play("start")) {
      entry->completed.Add(Bind(this, &Chiron::CompleteShowedOnce));
      spirit->Advance(0);
    } else {
      // Without a skeleton nothing would ever tell the graphs that she is there: she is, at once.
      if (tips) tips->GetGameObject()->SetActive(true);
      TutorialEvents::Raise(EventNames::SPIRIT_SHOWED);
    }
  }
  if (talking) talking->SetText(ExtentionNorra::ToI18n(tipsKey));
}

void Chiron::CompleteShowedOnce(engine::TrackEntry& entry) {
  // The handler takes itself off first, so one showing reports once. The bubble appears only now,
  // with the text that `VORDA_ShowMeTheSpirit` has already set.
  entry.completed.Remove(Bind(this, &Chiron::CompleteShowedOnce));
  Play("idle");
  if (tips) tips->GetGameObject()->SetActive(true);
  TutorialEvents::Raise(EventNames::SPIRIT_SHOWED);
}

void Chiron::VODRA_HideTheSpirit() {
  if (!spiritTrans || !spiritTrans->GetGameObject()->IsActiveSelf()) return;
  // The bubble goes at once, but her own object must stay active until "end" has played.
  if (tips) tips->GetGameObject()->SetActive(false);
  const engine::TrackEntryPtr entry = Play("end");
  if (!entry) {
    // As when she appears: without a skeleton she is gone at once, and the graphs hear it.
    spiritTrans->GetGameObject()->SetActive(false);
    TutorialEvents::Raise(EventNames::SPIRIT_HIDED);
    return;
  }
  entry->completed.Add(Bind(this, &Chiron::CompleteHidedOnce));
  spirit->Advance(0);
}

void Chiron::CompleteHidedOnce(engine::TrackEntry& entry) {
  entry.completed.Remove(Bind(this, &Chiron::CompleteHidedOnce));
  // Switched off before the event, so a graph that answers it by showing her again finds her
  // inactive and gets the full entrance.
  if (spiritTrans) spiritTrans->GetGameObject()->SetActive(false);
  TutorialEvents::Raise(EventNames::SPIRIT_HIDED);
}

}  // namespace vorda
