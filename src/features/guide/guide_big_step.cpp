/*
 * Walks one big step along its chain of configured sub-steps. Start, end and trigger conditions
 * are checked against the player, the manager, the scene and the open panels. Clicks arrive
 * through StepNextGuide and save events through OnSaveEvent; both move the position through
 * SetCurrentGuideID, which first uploads the sub-step being left if it counts as done. InitGuideID
 * picks where to resume, and a replay holds back uploads until the chain reaches the interrupted
 * sub-step again. Ending runs through SetIsOver, which makes the manager drop its pointer to this
 * object.
 */
#include "features/guide/guide_big_step.h"

#include "core/text/format.h"
#include "core/text/text.h"
#include "engine/scene/scene.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "net/requests/progress_protocols.h"
#include "platform/services/stat_log_manager.h"
#include "player/player_resources.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using OperateType = GuideEnums::OperateType;

bool Has(const GuideConfig* conf, OperateType flag) {
  return conf && (static_cast<int>(conf->OperateType) & static_cast<int>(flag)) != 0;
}

const GuideConfig* Row(int subStepID) { return GuideConfig::_()->GetData(subStepID); }

PlayerResources& Player() { return *PlayerResources::Instance(); }

/// Holds, fails, or neither (a condition value the game does not know).
enum class Verdict { Holds, Fails, Neither };

Verdict Of(bool holds) { return holds ? Verdict::Holds : Verdict::Fails; }

/// That zone of the home base is shown, and its entry is over.
bool HomeAreaReady(int zone) {
  if (!HonJinGod::HasInstance()) return false;
  const Handle<HonJinGod> home = HonJinGod::Instance();
  return home->CurHonJinScene() == HonJinTopology{zone} && !home->IsLoadingHonjin() && HonJinManager::SafeGetActive();
}

/// The conditions that start and end conditions share; `Neither` for the rest.
template <class Condition>
Verdict Shared(Condition condition, int number) {
  switch (condition) {
    case Condition::MainStoryID: return Of(Player().IsMainStoryPassed(number));
    // A big step that the manager no longer holds counts as over, so a condition on a finished one
    // stays met.
    case Condition::BigStepID: return Of(GuideManager::IsBigStepOver(number));
    case Condition::StageID: return Of(Player().IsStagePassed(number));
    case Condition::PlayerLevel: return Of(Player().PlayerLevel() >= number);
    default: return Verdict::Neither;
  }
}

Verdict Evaluate(GuideEnums::StartCondition condition, int number) {
  using enum GuideEnums::StartCondition;
  if (condition == None) return Verdict::Holds;
  if (condition == FunctionIDOpen) return Of(Player().IsFunctionOpen(number, false, true));
  return Shared(condition, number);
}

Verdict Evaluate(GuideEnums::EndCondition condition, int number, int currentSubStepID,
                 const GuideManager::GuideSaveEvent* saveEvent) {
  using enum GuideEnums::EndCondition;
  switch (condition) {
    case SubStepOver: return Of(currentSubStepID == GuideConfig::EndID);
    case ProtocolID:
    case ServerNtfID: {
      const auto kind =
          condition == ProtocolID ? GuideEnums::SaveCondition::ProtocolID : GuideEnums::SaveCondition::ServerNtfID;
      // Kind and number must both match, and without an event the condition fails: ProtocolID 7 is
      // not met by a ServerNtfID event with 7.
      return Of(saveEvent && saveEvent->condition == kind && saveEvent->param == number);
    }
    default: return Shared(condition, number);
  }
}

/// All must hold; the walk stops at the first that fails. A malformed number throws.
template <class Conditions, class Check>
bool All(const Conditions& conditions, Check check) {
  for (const auto& [condition, text] : conditions) {
    // Neither passes as if met, so an unknown condition does not block; an empty list is met as
    // well.
    if (check(condition, Parse<int>(text)) == Verdict::Fails) return false;
  }
  return true;
}

/// A parameter of none names no panel and no announced target, and counts as 0 and as the empty text.
Verdict MeetsEntry(GuideEnums::TriggerType type, const std::optional<std::string>& parameter) {
  const std::string param = parameter.value_or("");
  using enum GuideEnums::TriggerType;
  switch (type) {
    case NewPanel:
    case NowOrNewPanel: {
      const Handle<CBGameUIManager> panels = CBGameUIManager::Instance();
      const Handle<ICBPanel> top = panels ? panels->TopPanel() : nullptr;
      return Of(top && top->PanelName() == parameter);
    }
    case StageID: return Of(Player().IsStagePassed(ExtentionBase::ToInt(param)));
    case MainNPCLoaded:
      return Of(static_cast<bool>(engine::Scenes::FindObject(Format("GameUIRoot/BillBoard/{0} (SDAgent)", param))));
    case StoryID: return Of(Player().IsMainStoryPassed(ExtentionBase::ToInt(param)));
    case InitOver: return Of(parameter && GuideManager::HasTrigger(*parameter));
    case InitTaskFinish: return Of(GuideManager::InitTaskFinish);
    case FunctionIDOpen: return Of(Player().IsFunctionOpen(ExtentionBase::ToInt(param), false, false));
    case HonjinAreaLoadOver: return Of(HomeAreaReady(ExtentionBase::ToInt(param)));
    case StepLoop: return Verdict::Neither;
    default: return Verdict::Fails;  // Now and NowAndNoBlock as well: they stand alone or not at all.
  }
}

}  // namespace

GuideBigStep::GuideBigStep(const GuideBigStepConfig* conf) : _config(conf) {
  _currentSubStepID = CheckEndCondition(nullptr) ? kFinished : InitGuideID(0);
  SetIsOver(_currentSubStepID == kFinished);
  IsReplayStatus = false;
}

GuideBigStep::GuideBigStep(int stepID, int subStepID) : _config(GuideBigStepConfig::_()->GetData(stepID)) {
  _currentSubStepID = CheckEndCondition(nullptr) ? kFinished : InitGuideID(subStepID);
  SetIsOver(_currentSubStepID == kFinished);
  // Built at a sub-step, it starts where a break there would resume, but replays only after a login.
  IsReplayStatus = false;
}

void GuideBigStep::InitServerSubStep(int subStepID) {
  _currentSubStepID = InitGuideID(subStepID);
  SetIsOver(_currentSubStepID == kFinished);
}

int GuideBigStep::InitGuideID(int serverSaveID) {
  if (serverSaveID == 0) return FirstSubStepID();
  const GuideConfig* server = Row(serverSaveID);
  // If the server holds the last sub-step of the chain, nothing is left to play; an id without a
  // row is treated the same way.
  if (!server || server->NextID == GuideConfig::EndID) return kFinished;
  return Has(server, OperateType::BackIfBreakHere) ? ResumeBackward(server) : ResumeForward(server);
}

int GuideBigStep::ResumeForward(const GuideConfig* server) {
  // Starts after the saved sub-step. With a chain 10, 11, 12, with 10 saved and SkipIfBreak on 11,
  // it uploads 11 if that counts as done and returns 12.
  for (const GuideConfig* row = Row(server->NextID); row; row = Row(row->NextID)) {
    if (!Has(row, OperateType::SkipIfBreak)) return row->ID;
    if (CanSave(row->ID, nullptr)) SendSaveMsg(row->ID);
  }
  return kFinished;
}

// Walks back from the saved sub-step to the nearest earlier one marked BackStopHere, or else to
// the first. In a chain 10, 11, 12, 13 with 13 saved and the mark on 11, it returns 11 and keeps
// 13 as the point where the replay ends.
int GuideBigStep::ResumeBackward(const GuideConfig* server) {
  IsReplayStatus = true;
  _backStatusGuideID = server->ID;
  for (const GuideConfig* row = server; row->PreID != GuideConfig::StartID;) {
    row = Row(row->PreID);
    if (!row) break;
    if (Has(row, OperateType::BackStopHere)) return row->ID;
  }
  return FirstSubStepID();
}

int GuideBigStep::FirstSubStepID() const {
  const GuideConfig* first = _config->FirstSubStepConf();
  return first ? first->ID : kFinished;
}

bool GuideBigStep::CheckStartCondition() const {
  return All(_config->StartCondition, [](auto condition, int number) { return Evaluate(condition, number); });
}

bool GuideBigStep::CheckEndCondition(const GuideSaveEvent* saveEvent) const {
  return All(_config->EndCondition,
             [&](auto condition, int number) { return Evaluate(condition, number, _currentSubStepID, saveEvent); });
}

// More than a query: a big step whose end condition holds by now is moved to the end of its chain
// here, which can remove it from the manager.
bool GuideBigStep::CanShowGuide(const GuideTrigger* trigger, const std::optional<std::string>& preTriggerPanel) {
  if (!trigger || _isOver) return false;
  if (CheckEndCondition(nullptr)) {
    SetCurrentGuideID(kFinished);
    return false;
  }
  const GuideConfig* current = CurrentSubStepConfig();
  if (!CheckStartCondition() || !current) return false;
  // A lone trigger of these kinds can pass without the full check. Combined with others, Now and
  // NowAndNoBlock fail in that check.
  if (current->TriggerType.size() == 1) {
    using enum GuideEnums::TriggerType;
    const GuideEnums::TriggerType only = current->TriggerType[0];
    if (only == Now || only == NowAndNoBlock) return true;
    if (only == NowOrNewPanel && current->TriggerParam[0] == preTriggerPanel) return true;
  }
  return MeetTriggerCondition(current, trigger);
}

// The trigger itself is tested for null only. Each entry is checked against the present state of
// the game, so a guide can also show on a trigger of another kind than its own.
bool GuideBigStep::MeetTriggerCondition(const GuideConfig* conf, const GuideTrigger* trigger) {
  if (!conf || !trigger || conf->TriggerType.empty()) return true;
  const std::optional<std::string>* lastPanel = nullptr;
  for (size_t i = 0; i < conf->TriggerType.size(); ++i) {
    const GuideEnums::TriggerType type = conf->TriggerType[i];
    if (MeetsEntry(type, conf->TriggerParam[i]) == Verdict::Fails) return false;
    if (type == GuideEnums::TriggerType::NewPanel || type == GuideEnums::TriggerType::NowOrNewPanel)
      lastPanel = &conf->TriggerParam[i];
  }
  return !(lastPanel && *lastPanel == "HonJinPanel" && Player().IsShowUnlockEffect());
}

bool GuideBigStep::IsStepLoop(const GuideConfig* conf) {
  return conf && std::ranges::find(conf->TriggerType, GuideEnums::TriggerType::StepLoop) != conf->TriggerType.end();
}

int GuideBigStep::StepNextGuide(bool currentGuideSaved) {
  const GuideConfig* current = CurrentSubStepConfig();
  StatLogManager::Tutorial(_currentSubStepID);
  // A StepLoop sub-step stays current on a click as well as on a save event; meeting the end
  // condition is what finishes it.
  if (!current || IsStepLoop(current)) return _currentSubStepID;
  if (current->NextID == GuideConfig::EndID) {
    SetCurrentGuideID(kFinished);
    return _currentSubStepID;
  }
  // NextAfter can end the replay, so the test below already sees the new state.
  const GuideConfig* next = NextAfter(current);
  // A sub-step flagged Save holds the chain here until it counts as done: one with SaveCondition
  // ProtocolID stays current on a click and moves on when OnSaveEvent passes true. During a replay
  // the chain moves on without that.
  if (IsReplayStatus || !Has(current, OperateType::Save) || currentGuideSaved || CanSave(current->ID, nullptr)) {
    SetCurrentGuideID(next ? next->ID : kFinished);
    // A chain that names a sub-step the table lacks ends the big step, as it does when play resumes.
    if (!next && !_isOver) SetIsOver(true);
  }
  return _currentSubStepID;
}

// Take a replay of 11, 12, 13 that was interrupted at 13, with SkipIfBack on 12: from 11 the walk
// passes 12, reaches 13 and ends the replay, so 13 is returned. If 13 has SkipIfBack too, the
// result is the next row after it without SkipIfBreak.
const GuideConfig* GuideBigStep::NextAfter(const GuideConfig* current) {
  const GuideConfig* next = Row(current->NextID);
  if (!IsReplayStatus || !next) return next;
  if (next->ID == _backStatusGuideID) IsReplayStatus = false;
  while (IsReplayStatus && next && Has(next, OperateType::SkipIfBack)) {
    next = Row(next->NextID);
    if (next && next->ID == _backStatusGuideID) IsReplayStatus = false;
  }
  if (IsReplayStatus || !next || !Has(next, OperateType::SkipIfBack)) return next;
  // The replay has just ended on a sub-step that replays skip: go past it, and past what a break skips.
  next = Row(next->NextID);
  while (next && Has(next, OperateType::SkipIfBreak)) next = Row(next->NextID);
  return next;
}

void GuideBigStep::SetCurrentGuideID(int value) {
  // This concerns the sub-step being left, so it comes before the assignment. If that one cannot
  // be saved, the over flag stays as it was, which is why OnSaveEvent sets the flag itself.
  if (CanSave(_currentSubStepID, nullptr)) {
    SendSaveMsg(_currentSubStepID);
    SetIsOver(value == kFinished);
  }
  _currentSubStepID = value;
}

void GuideBigStep::SetIsOver(bool value) {
  _isOver = value;
  // The manager erases its entry for this object here, perhaps in the middle of a method, so
  // whoever called that method must hold a shared pointer of its own until it returns.
  if (value) GuideManager::OnBigStepOver(_config->ID);
}

const GuideConfig* GuideBigStep::CurrentSubStepConfig() const {
  return _currentSubStepID == kFinished ? nullptr : Row(_currentSubStepID);
}

void GuideBigStep::OnSaveEvent(const CBEvent& evt) {
  if (!CheckStartCondition()) return;
  const std::optional<GuideSaveEvent> body = evt.Body.As<GuideSaveEvent>();
  const GuideSaveEvent* saveEvent = body ? &*body : nullptr;
  if (CheckEndCondition(saveEvent)) {
    // Uploading the last sub-step makes a later login treat the whole big step as finished, since
    // InitGuideID stops at a row whose NextID is EndID.
    if (const GuideConfig* last = _config->LastSubStepConf()) SendSaveMsg(last->ID);
    SetCurrentGuideID(kFinished);
    SetIsOver(true);
    return;
  }
  const GuideConfig* current = CurrentSubStepConfig();
  // CanSave accepts a Manual sub-step flagged Save without looking at the event, so without the
  // second test an unrelated event would move it on.
  if (saveEvent && current && CanSave(current->ID, saveEvent) &&
      current->SaveCondition != GuideEnums::SaveCondition::Manual) {
    // Uploaded here, with the event at hand: SetCurrentGuideID asks CanSave without one, which is
    // false for ProtocolID and ServerNtfID.
    SendSaveMsg(current->ID);
    StepNextGuide(true);
  }
}

bool GuideBigStep::CanSave(int guideID, const GuideSaveEvent* saveEvent) const {
  const GuideConfig* row = Row(guideID);
  if (!row || IsReplayStatus || !Has(row, OperateType::Save)) return false;
  using enum GuideEnums::SaveCondition;
  switch (row->SaveCondition) {
    case ProtocolID:
    case ServerNtfID: return saveEvent && row->SaveParam == saveEvent->param;
    case Stage: return Player().IsStagePassed(row->SaveParam);
    case Story: return Player().IsMainStoryPassed(row->SaveParam);
    default: return true;
  }
}

void GuideBigStep::SendSaveMsg(int subStepID) const {
  // Places in the chain are compared, not ids: in a chain 30, 12, 25 with 12 on the server, 25 is
  // sent and 30 is not. ServerSubStepID does not change here but when OnServerNtf receives a new
  // value.
  if (_config->GetSubStepIndex(ServerSubStepID) < _config->GetSubStepIndex(subStepID)) {
    GuideProtocol::Send(_config->ID, subStepID);
  }
}

bool GuideBigStep::IsTempLock(int funcId, std::string& lockTips) const {
  if (_isOver || !CheckStartCondition()) return false;
  for (const auto& [function, tip] : _config->CloseFunctions) {
    if (function != funcId) continue;
    lockTips = tip;
    return true;
  }
  return false;
}

GuideBigStepConfig::WorldDayNight GuideBigStep::WorldDayNight() const {
  if (_isOver || !CheckStartCondition()) return GuideBigStepConfig::WorldDayNight::None;
  return _config->DayNight;
}

}  // namespace vorda
