#pragma once

#include <optional>
#include <string>

#include "features/guide/guide_manager.h"

namespace vorda {

/// The running state of one stretch of the tutorial: where in its chain of sub-steps the player stands, what the
/// server last confirmed, and whether sub-steps before an interrupted one are being replayed. It uploads its progress
/// whenever it is ahead of what the server holds.
class GuideBigStep {
 public:
  using GuideTrigger = GuideManager::GuideTrigger;
  using GuideSaveEvent = GuideManager::GuideSaveEvent;

  /// Ends at once when its end condition already holds, which tells the manager.
  explicit GuideBigStep(const GuideBigStepConfig* conf);
  /// As above, resuming after the server's sub-step `subStepID`.
  GuideBigStep(int stepID, int subStepID);

  /// Takes the server's sub-step at login.
  void InitServerSubStep(int subStepID);
  bool CheckStartCondition() const;
  bool CheckEndCondition(const GuideSaveEvent* saveEvent) const;

  bool CanShowGuide(const GuideTrigger* trigger, const std::optional<std::string>& preTriggerPanel);
  static bool MeetTriggerCondition(const GuideConfig* conf, const GuideTrigger* trigger);
  static bool IsStepLoop(const GuideConfig* conf);

  /// Moves along the chain after a click (false) or a save event (true); returns the current sub-step id.
  int StepNextGuide(bool currentGuideSaved);
  void OnSaveEvent(const CBEvent& evt);
  /// Whether that sub-step counts as done.
  bool CanSave(int guideID, const GuideSaveEvent* saveEvent) const;
  /// Uploads the sub-step when the server holds an earlier one.
  void SendSaveMsg(int subStepID) const;

  bool IsTempLock(int funcId, std::string& lockTips) const;
  GuideBigStepConfig::WorldDayNight WorldDayNight() const;

  const GuideBigStepConfig* Config() const { return _config; }
  /// -1 once the chain is finished.
  int CurrentGuideID() const { return _currentSubStepID; }
  void SetCurrentGuideID(int value);
  int ServerSubStepID = 0;
  bool IsOver() const { return _isOver; }
  void SetIsOver(bool value);
  bool IsReplayStatus = false;
  /// None at the end of the chain.
  const GuideConfig* CurrentSubStepConfig() const;

 private:
  static constexpr int kFinished = GuideConfig::EndID;

  int InitGuideID(int serverSaveID);
  /// A big step without sub-steps is finished from the start.
  int FirstSubStepID() const;
  int ResumeForward(const GuideConfig* server);
  int ResumeBackward(const GuideConfig* server);
  const GuideConfig* NextAfter(const GuideConfig* current);

  const GuideBigStepConfig* _config;
  int _currentSubStepID = 0;
  bool _isOver = false;
  int _backStatusGuideID = 0;
};

}  // namespace vorda
