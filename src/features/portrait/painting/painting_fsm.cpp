/*
 * Gives each portrait state its effect on the screen: the poke bar, her line, her voice and her
 * animations, reached through the portrait manager. PokeIdleTime is shared: the states zero it,
 * and the manager counts it up during PreTouchState to end poke mode. Animation names come from
 * the poke table by heroine. Init has to run before the machine is updated, and leaves it in None.
 */
#include "features/portrait/painting/painting_fsm.h"

#include <fmt/format.h>

#include "core/events/world_event.h"
#include "design/game_design.h"
#include "design/global_design_config.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_mgr.h"
#include "platform/sound/sound_manager.h"
#include "player/hero.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

constexpr char kPokeTouchEvent[] = "Update_By_PokeTouch";

/// Adds the frame's time to an interval counter, and takes the interval off when it is reached.
void CountInterval(float& elapsed, float interval, float dt) {
  // One interval at most comes off per call, and the remainder is kept: 0.4 plus a frame of 0.2
  // against an interval of 0.5 leaves 0.1. An interval of zero or less lets the counter grow.
  elapsed += dt;
  if (interval > 0 && elapsed >= interval) elapsed -= interval;
}

/// Plays an animation looping on the body track and a face once, or clears the face when there is none.
void PlayBodyAndFace(PaintingDrag& portrait, std::optional<std::string_view> body,
                     std::optional<std::string_view> face) {
  // Without a body name the body track keeps what it plays, unlike the emotion track, which is
  // cleared so that an old face does not stay on the new pose.
  if (body && !body->empty()) portrait.Play(std::string(*body), true, SpineAnimationMono::BaseTrack, 0);
  if (!face || face->empty()) {
    portrait.ClearTrack(SpineAnimationMono::EmotionTrack);
  } else {
    portrait.Play(std::string(*face), false, SpineAnimationMono::EmotionTrack, 0);
  }
}

/// The poke mood of her favor: the first threshold above it, or 1 when none is.
int FavorBucket(std::span<const int> thresholds, int favorLevel) {
  // With thresholds 0, 100, 300, a favor of 120 gives 2. A favor of 300 has no threshold above it,
  // as the comparison is strict, and gives 1, as an empty list does.
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    if (thresholds[i] > favorLevel) return static_cast<int>(i);
  }
  return 1;
}

}  // namespace

PaintingNoneState::PaintingNoneState() : PaintingStateBase(PaintingState::None) {}

PaintingNormalState::PaintingNormalState() : PaintingStateBase(PaintingState::NormalState) {}

void PaintingNormalState::StateEnter() {
  Machine().PokeIdleTime = 0;
  WorldEvent::Dispatcher(kPokeTouchEvent, 1);
  Manager().SetPokeVisable(false);
}

PaintingPokeFullState::PaintingPokeFullState() : PaintingStateBase(PaintingState::PokeFullState) {}

void PaintingPokeFullState::StateEnter() { Manager().PlayPokeDialog(); }

PaintingMainPanelState::PaintingMainPanelState() : PaintingStateBase(PaintingState::MainPanelState) {}

void PaintingMainPanelState::StateEnter() {
  Machine().PokeIdleTime = 0;
  WorldEvent::Dispatcher(kPokeTouchEvent, 0);
  Manager().ClosePaintingPanelForMainCity();
}

// The cast holds because these states are added by PaintingFSMSystem::Init; in another kind of
// machine it would be undefined.
PaintingFSMSystem& PaintingStateBase::Machine() const { return static_cast<PaintingFSMSystem&>(*System()); }

PaintingMgr& PaintingStateBase::Manager() const { return Machine().Owner(); }

PaintingPreTouchState::PaintingPreTouchState()
    : PaintingStateBase(PaintingState::PreTouchState),
      m_reduceTimeInterval(GlobalDesignConfig::PokeReduceInterval / 1000.0f) {}

void PaintingPreTouchState::StateEnter() {
  // Time left over from an earlier poke mode would make the manager end this one too early.
  Machine().PokeIdleTime = 0;
  Manager().ShowPaintingPanelForMainCity();
  WorldEvent::Dispatcher(kPokeTouchEvent, 0);
  Manager().SetPokeVisable(true);
  PlayEnterAnimation();
}

void PaintingPreTouchState::StateExecute(float dt) { CountInterval(m_timeElapsed, m_reduceTimeInterval, dt); }

void PaintingPreTouchState::StateExist() {
  Machine().PokeIdleTime = 0;
  Manager().HideDialog(false, false);
}

void PaintingPreTouchState::StateReset() { m_timeElapsed = 0; }

void PaintingPreTouchState::PlayEnterAnimation() const {
  const Handle<PaintingDrag> portrait = Manager().SpineAnimation();
  const auto table = GameDesign::PokeAnimation();
  const int heroID = Manager().HeroID();
  // A portrait that is held still keeps its pose, and a heroine without a row in the table keeps
  // her present animation.
  if (!portrait || !portrait->KeepMove() || !table || !table->ContainsKey(heroID)) return;
  const auto hero = PlayerResources::Instance()->GetHero(heroID);
  // A heroine the player does not have counts as favor 0, and a missing FavorRange gives bucket 1.
  // The bucket completes the column names, so bucket 2 reads TouchModeAnim2 and TouchModeEmoj2.
  const int bucket = FavorBucket(table->GetIntArrayData(heroID, "FavorRange").value_or(std::span<const int>()),
                                 hero ? hero->FavorLevel : 0);
  PlayBodyAndFace(*portrait, table->GetStringData(heroID, fmt::format("TouchModeAnim{}", bucket)),
                  table->GetStringData(heroID, fmt::format("TouchModeEmoj{}", bucket)));
}

PaintingTouchState::PaintingTouchState()
    : PaintingStateBase(PaintingState::TouchState),
      m_addTimeInterval(GlobalDesignConfig::PokeIncreaseInterval / 1000.0f) {}

void PaintingTouchState::StateEnter() {
  // Her line and voice stop before the touch animation starts, or she would go on speaking over
  // it.
  Manager().HideDialog(false, false);
  Manager().SetPokeVisable(true);
  SoundManager::Instance()->StopVoice();
  const Handle<PaintingDrag> portrait = Manager().SpineAnimation();
  const auto table = GameDesign::PokeAnimation();
  const int heroID = Manager().HeroID();
  if (!portrait || !table) return;
  PlayBodyAndFace(*portrait, table->GetStringData(heroID, "TouchMoveBeginAnim"),
                  table->GetStringData(heroID, "TouchMoveBeginEmoj"));
}

void PaintingTouchState::StateExecute(float dt) { CountInterval(m_timeElapsed, m_addTimeInterval, dt); }

void PaintingTouchState::StateReset() { m_timeElapsed = 0; }

PaintingFSMSystem::PaintingFSMSystem(PaintingMgr& owner) : owner(owner) {}

void PaintingFSMSystem::Init() {
  AddState(std::make_shared<PaintingNoneState>());
  AddState(std::make_shared<PaintingNormalState>());
  AddState(std::make_shared<PaintingPreTouchState>());
  AddState(std::make_shared<PaintingTouchState>());
  AddState(std::make_shared<PaintingPokeFullState>());
  AddState(std::make_shared<PaintingMainPanelState>());
  // The states are added first, since the change to None needs that state to be there.
  ChangeState(PaintingState::None);
}

PaintingState PaintingFSMSystem::GetCurPaintingState() const {
  // Callers get None before any state is set, so they need no null check.
  return m_curState ? m_curState->StateType() : PaintingState::None;
}

}  // namespace vorda
