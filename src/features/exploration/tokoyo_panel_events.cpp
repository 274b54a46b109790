// What happens where the team arrives: the point's stories, its event announced and carried out, and the end of a run.
#include "battle/stage/stage_loading.h"
#include "core/time/util_time.h"
#include "design/exploration/tokoyo_layer_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/stages/stage_config.h"
#include "design/stories/side_story_configs.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/widgets/button.h"
#include "features/exploration/play_tokoyo_splash.h"
#include "features/exploration/tokoyo_panel.h"
#include "home/hub/hon_jin_god.h"
#include "net/requests/battle_protocols.h"
#include "net/requests/excursion_protocols.h"
#include "player/player_resources.h"
#include "player/progress/tokoyo_layer_wrap.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/animation/animator_event.h"
#include "ui/widgets/holders/holders.h"

namespace vorda {
namespace {

constexpr char kChestAnimation[] = "kaixiang";

bool IsAuto() { return PlayerResources::Instance()->IsTokoyoAuto; }

// Clearing the name first makes the next assignment a real change even when the lid already holds
// this animation, so a second chest opens from the beginning.
void Restart(Handle<engine::SkeletonGraphic> skeleton) {
  skeleton->animationName.clear();
  skeleton->animationName = kChestAnimation;
  skeleton->Initialize(true);
}

/// Starts the opening unless the skeleton plays it already, as setting the animation that it has changes nothing.
void Start(Handle<engine::SkeletonGraphic> skeleton) {
  if (skeleton->animationName == kChestAnimation) return;
  skeleton->animationName = kChestAnimation;
  skeleton->GetState()->SetAnimation(0, kChestAnimation, skeleton->loop);
}

}  // namespace

// Without isForce, a status of 0 means no event is waiting at the point, so at most its closing
// story plays. Otherwise the opening story comes first, and the event follows from OnUnlock once
// that story is over, or at once if there is none.
void TokoyoPanel::ArriveAt(bool isForce) {
  const std::shared_ptr<TokoyoLayerWrap> layer = Layer();
  if (!isForce && layer->wayPointEvent.status == 0) {
    // The start point's story plays when the layer is first opened.
    if (layer->CanLineup()) TryPlayPostStory();
    return;
  }
  if (!TryPlayPreStory()) TriggerEvent();
}

// An id of 0 stands for no story, and a story in any state other than 0 is not played again.
bool TokoyoPanel::CanStory(int id) {
  return id != 0 && static_cast<int>(PlayerResources::Instance()->GetGaidenStoryState(id)) == 0;
}

bool TokoyoPanel::TryPlayPreStory() {
  const TokoyoWayPointConfig* point = Layer()->CurPoint;
  if (!point || !CanStory(point->PreStoryID) || !point->PreStory()) return false;
  // Set before the story starts, because OnUnlock reads it to tell that the event still has to be
  // triggered.
  state = TokoyoState::PreEvent;
  PlayStory(point->PreStory());
  // A story that cannot start leaves the point as if it had none.
  if (!_curProc) state = TokoyoState::None;
  return bool(_curProc);
}

bool TokoyoPanel::TryPlayPostStory() {
  const TokoyoWayPointConfig* point = Layer()->CurPoint;
  if (!point || !CanStory(point->PostStoryID) || !point->PostStory()) return false;
  // Kept so that a story that fails to start puts back the step the panel was in, whatever it was,
  // and the caller goes on as if there were no story.
  const TokoyoState before = state;
  state = TokoyoState::PostEvent;
  PlayStory(point->PostStory());
  if (!_curProc) state = before;
  return bool(_curProc);
}

void TokoyoPanel::PlayStory(const GaidenStoryConfig* nextStory) {
  _curProc = CStoryModel::Instance()->CreateLivingStory(Game::StoryClass::StoryClass_Gaiden, nextStory->ID,
                                                        Bind(this, &TokoyoPanel::OnStoryFinish),
                                                        Bind(this, &TokoyoPanel::OnStoryClose), false, false);
  if (_curProc) _curProc->LockPanelBackHonjin(PanelName());
}

// A finished story is reported with SendRPC before the handle is dropped; OnStoryClose drops it
// without a report. Neither moves the exploration on, which is left to OnUnlock.
void TokoyoPanel::OnStoryFinish(Handle<CProcess> process) {
  HonJinGod::Instance()->EndRun();
  if (process) process->SendRPC(false, nullptr);
  _curProc = nullptr;
}

void TokoyoPanel::OnStoryClose(Handle<CProcess> process) {
  HonJinGod::Instance()->EndRun();
  _curProc = nullptr;
}

void TokoyoPanel::TriggerEvent() {
  const PointEventWrap& event = Layer()->wayPointEvent;
  // A point without an event has nothing to announce, and nothing to wait for.
  if (!event.config) return EndEvent();
  const int kind = static_cast<int>(event.config->type);
  // The steps are chained by callbacks: the bubble's animation ends, the splash of the same kind
  // shows, and the splash then calls DoEvent. The kind number picks both the bubble's sprite and
  // the splash.
  imgBubble->GetGameObject()->SetActive(true);
  imgBubble->SetSprite(sprBubble->Item(kind));
  aniBubble->RePlay(
      "", 0, Bind(this, [this, kind] { PlayTokoyoSplash::Show(kind, Bind(this, &TokoyoPanel::DoEvent), {}, 0); }));
}

// Carries out the announced event. Each kind must lead to EndEvent, directly or through a timer or
// popup, since that is what turns the explore button on again; a battle gets there through
// OnUnlock instead.
void TokoyoPanel::DoEvent() {
  MonitorDisConnect();
  state = TokoyoState::DoingEvent;
  imgBubble->GetGameObject()->SetActive(false);
  const PointEventWrap& event = Layer()->wayPointEvent;
  if (!event.config) return EndEvent();
  switch (event.config->type) {
    case TokoyoEventType::HP:
      RefreshBuff(event.IsGain());
      if (!IsAuto()) return EndEvent();
      // By hand the event ends at once; in automatic mode the wait leaves the HP change on screen
      // before EndEvent can start the next count-down.
      UtilGame::DOTimer(kAutoHPSeconds, Bind(this, &TokoyoPanel::EndEvent));
      return;
    case TokoyoEventType::Chest: return PlayXiangzi();
    case TokoyoEventType::Battle: {
      StageLoading::Instance()->StageConfig = event.stageConfig();
      // The reply works on its own copies of the panel name and the layer, so it does not depend
      // on this panel still existing when the answer comes. The state stays at DoingEvent, which
      // sends a later OnUnlock to its default case.
      const std::string panelName = PanelName();
      const std::shared_ptr<TokoyoLayerWrap> layer = Layer();
      StageStartProtocol::SendRPC([panelName, layer] {
        HonJinGod::Instance()->LockBattleBack(panelName);
        CBGameUIManager::Instance()->OpenWindow("StageLoadingPanel");
        StageLoading::Instance()->Enter(3, layer);
      });
      return;
    }
    // An event of a kind that is carried out nowhere ends here, where the explore button would stay off for good.
    default: return EndEvent();
  }
}

void TokoyoPanel::RefreshBuff(bool isGain) {
  aniBuff->GetGameObject()->SetActive(true);
  const Handle<Transform> effect = aniBuff->GetGameObject()->GetTransform();
  // All effect children are hidden first, so nothing from an earlier gain or loss shows beside the
  // one now played.
  for (int i = 0; i < effect->ChildCount(); ++i) effect->Child(i)->GetGameObject()->SetActive(false);
  aniBuff->RePlay(isGain ? "plus" : "minus", 0);
  for (int slot = 0; slot < gridTeam->Count(); ++slot) {
    const float fraction = CardHP(slot);
    if (isGain) {
      gridTeam->Item(slot)->PlusHP(fraction);
    } else {
      gridTeam->Item(slot)->MinusHP(fraction);
    }
  }
}

void TokoyoPanel::PlayXiangzi() {
  // A chest that holds nothing has no popup to wait for.
  if (eventRewardList.empty()) return EndEvent();
  // The lid's parent holds the whole chest, so it is switched on here and off again in AfterChest.
  const Handle<GameObject> chest = spineGaizi->GetGameObject()->GetTransform()->Parent()->GetGameObject();
  chest->SetActive(true);
  CBGameUIManager::Instance()->ResetEffectLayer(chest, 1, true);
  Restart(spineGaizi);
  Start(spineXiangzi);
  // Turning the effect off and on activates it afresh even if an earlier chest left it on.
  uieffect_baoxiang_open->SetActive(false);
  uieffect_baoxiang_open->SetActive(true);
  EffectGroup::PlaySfx(uieffect_baoxiang_open);
  UtilGame::DOTimer(kChestSeconds, Bind(this, &TokoyoPanel::AfterChest));
}

void TokoyoPanel::AfterChest() {
  spineGaizi->GetGameObject()->GetTransform()->Parent()->GetGameObject()->SetActive(false);
  // EndEvent is the popup's callback, so the run waits for the reward to be dismissed. In
  // automatic mode the popup gets a time limit of its own.
  const Handle<RewardPanel> popup =
      RewardPanel::ShowReward(eventRewardList, Bind(this, &TokoyoPanel::EndEvent), false, false, false);
  if (popup && IsAuto()) popup->StartAuto(kAutoRewardSeconds);
}

// Settles the point once its event is over. Success and failure are tested first, because they end
// the run and must not reach ContinueAuto. A layer that can still line up a team stops here too.
// After that the panel is refreshed, and a closing story, the unlock splash and the next
// count-down are tried in that order, with the first two holding back what follows.
void TokoyoPanel::EndEvent() {
  const std::shared_ptr<TokoyoLayerWrap> layer = Layer();
  if (layer->IsSuccess()) {
    // If the story plays, ChallengeSuccess is not lost: OnUnlock finds PostEvent and calls it
    // afterwards.
    if (!TryPlayPostStory()) ChallengeSuccess();
    return;
  }
  if (layer->IsFailure()) return ChallengeFailure();
  if (layer->CanLineup()) return;
  BeginContinuing();
  btnExplore->GetButton()->SetInteractable(true);
  imgBubble->GetGameObject()->SetActive(false);
  RefreshStar();
  RefreshPassedPoint();
  if (TryPlayPostStory()) return;
  CheckLevelUp();
  if (TryShowUnlockNew()) return;
  if (IsAuto()) ContinueAuto();
}

void TokoyoPanel::BeginContinuing() { RefreshTeamHP(); }

// Resumes the flow when the panel is unlocked, with state telling which step was interrupted.
// After a closing story the run goes on or ends in success; after an opening story the event is
// announced.
void TokoyoPanel::OnUnlock() {
  CBBridgePanelBase::OnUnlock();
  MonitorDisConnect();
  if (!Layer()) return;
  RefreshTeamInfo();
  switch (state) {
    case TokoyoState::PostEvent:
      state = TokoyoState::None;
      if (Layer()->IsSuccess()) return ChallengeSuccess();
      if (!TryShowUnlockNew() && IsAuto()) ContinueAuto();
      return;
    case TokoyoState::PreEvent: return TriggerEvent();
    default:
      // Any other step is judged by the event: a status that is still not 0 means it was left
      // unresolved, which counts as failure, while 0 lets EndEvent carry on.
      if (Layer()->wayPointEvent.status != 0) return ChallengeFailure();
      return EndEvent();
  }
}

void TokoyoPanel::ChallengeSuccess() {
  PlayTokoyoSplash::Show(static_cast<int>(TokoyoEventType::Success), Bind(this, &TokoyoPanel::AfterSuccess),
                         Layer()->itemList, IsAuto() ? kAutoRewardSeconds : 0);
}

// The unlock splash takes precedence, since AfterUnlockNew ends automatic mode. Otherwise an
// automatic run retreats from the finished layer and counts down again only in the reply, after
// Refresh, so that the next step starts from the updated layer.
void TokoyoPanel::AfterSuccess() {
  if (TryShowUnlockNew()) return;
  if (!IsAuto()) return RetreatToSelect();
  TokoyoRetreatProtocol::SendRPC(Bind(this,
                                      [this] {
                                        Refresh();
                                        ContinueAuto();
                                      }),
                                 Layer()->config->id);
}

// Also reached from OnRetreat, so giving up by hand shows the same splash. Automatic mode is
// cleared in the splash's callback, before the return to the selection.
void TokoyoPanel::ChallengeFailure() {
  PlayTokoyoSplash::Show(static_cast<int>(TokoyoEventType::Failure),
                         Bind(this,
                              [this] {
                                PlayerResources::Instance()->IsTokoyoAuto = false;
                                RetreatToSelect();
                              }),
                         Layer()->itemList, 0);
}

void TokoyoPanel::OnRetreat() {
  DialogPanel::Show(ExtentionNorra::ToI18n("TokoyoRetreatDialog"), Bind(this, &TokoyoPanel::ChallengeFailure), nullptr);
}

// True means the splash has taken over and AfterUnlockNew will continue, so the caller must not
// start anything else.
bool TokoyoPanel::TryShowUnlockNew() {
  if (!isUnlockNew) return false;
  PlayTokoyoSplash::Show(static_cast<int>(TokoyoEventType::UnlockNew), Bind(this, &TokoyoPanel::AfterUnlockNew), {}, 0);
  return true;
}

void TokoyoPanel::AfterUnlockNew() {
  isUnlockNew = false;
  // Read before the flag is cleared, because OnAutoMask and its cancel tip are wanted only if
  // automatic mode was on. At an end point the panel is left anyway, so that step is skipped.
  const bool wasAuto = IsAuto();
  PlayerResources::Instance()->IsTokoyoAuto = false;
  const TokoyoWayPointConfig* point = Layer()->CurPoint;
  if (point && point->IsEndPoint()) return RetreatToSelect();
  if (wasAuto) OnAutoMask();
}

}  // namespace vorda
