#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/cb_event.h"
#include "design/interface/guide_config.h"
#include "design/interface/guide_events.h"
#include "engine/object/global.h"
#include "engine/object/handle.h"
#include "net/records/common_records.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace vorda {

class GuideBigStep;
class CBBridgePanelBase;
using ICBPanel = CBBridgePanelBase;

/// Leads a new player through the game along the tutorial's tables. It owns the big steps not yet finished, listens
/// to the guide's three events on the event bus, picks the sub-step to show on every trigger, opens the overlay, and
/// keeps every other touch off while a forced click waits.
///
/// Each topic below is defined in the file that its heading names.
class GuideManager {
 public:
  using TriggerType = GuideEnums::TriggerType;
  using SaveCondition = GuideEnums::SaveCondition;
  using StartCondition = GuideEnums::StartCondition;
  using EndCondition = GuideEnums::EndCondition;
  using OperateType = GuideEnums::OperateType;

  /// The remembered state of one canvas group, as bits; `None` marks a group that the guide added itself.
  enum class CanvasGroupStatus { None = -1, Interactable = 1, BlocksRaycasts = 2, IgnoreParentGroups = 4 };

  /// The bodies of the guide's events, which the places below the guide raise on the event bus.
  using GuideTrigger = vorda::GuideTrigger;
  using GuideSaveEvent = vorda::GuideSaveEvent;

  /// A canvas group that the touch restriction changed, and how it was.
  class CanvasGroupInfo {
   public:
    Handle<engine::CanvasGroup> canvasGroup;
    std::string path;
    CanvasGroupStatus status = CanvasGroupStatus::None;
  };

  // ---- guide_manager.cpp

  /// Login set-up with the snapshot's progress: (big-step id, the last sub-step the server holds).
  static void Init(const std::vector<Game::IntPairWrap>& guideSteps, bool initTaskFinish);
  static bool IsGuideOver();
  static bool IsBigStepOver(int bigStepID);
  /// Push TUTORIAL_NTF: the server now holds that sub-step of that big step.
  static void OnServerNtf(const Game::IntPairWrap& data);
  /// The player's initial task is finished.
  static inline bool InitTaskFinish = engine::FirstValue<InitTaskFinish>(false);
  /// Whether the running tutorial keeps the function closed for now; its tip goes to `lockTips`.
  static bool IsTempLock(int funcId, std::string& lockTips);
  /// Ask only while the guide is not over.
  static GuideBigStepConfig::WorldDayNight WorldDayNight();
  /// The overlay is up.
  static bool IsShowing();
  static const GuideConfig* CurrentGuideConf();
  static void SetCurrentGuideConf(const GuideConfig* conf);

  /// What the rest of the game raises; nothing once the guide is over, but for `RaiseStageSave`.
  static void RaiseTrigger(TriggerType type, std::string param, Handle<engine::GameObject> paramGO = nullptr);
  static void RaiseTriggerCancel(std::string param);
  static void RaiseSave(SaveCondition condition, int32_t param);
  /// The stage recorder raises its saves even after the guide is over.
  static void RaiseStageSave(int32_t stageID);

  static void OnTrigger(const CBEvent& evt);
  static void OnTriggerCancel(const CBEvent& evt);
  static void OnSaveEvent(const CBEvent& evt);

  static void ShowGuide(const GuideConfig* conf);
  static void CloseGuide();
  /// The player did what the shown sub-step asked.
  static void StepNextGuide(bool isBroken);
  static Handle<engine::GameObject> GetTriggerGameObject(const GuideConfig* conf);
  static bool HasTrigger(const std::string& param);
  static void OnBigStepOver(int bigStepID);
  static void Over();

  // ---- guide_touch.cpp

  static void StartSpecialTouch(Handle<engine::GameObject> specialObj);
  static void EndSpecialTouch();
  /// The target gives its own touch state back; the rest stays switched off.
  static void RestoreSpecialUITouch();
  static void DisableUITouch(Handle<ICBPanel> panel, std::string specialObjPath);
  static void DisableUITouchExcept(Handle<engine::GameObject> specialUIObj);
  static void EnableUITouch();
  /// Path below the UI root -> its canvas group, or none; the first entry of a path wins.
  static tsl::ordered_map<std::string, Handle<engine::CanvasGroup>> GetPanelCanvasGroupInfo(Handle<ICBPanel> panel);
  static bool ContainsCanvasGroupInfo(Handle<engine::CanvasGroup> group, const std::string& path);
  static CanvasGroupStatus BackupCanvasGroupInfo(Handle<engine::CanvasGroup> group);
  static void AddCanvasGroupInfo(Handle<engine::CanvasGroup> group, const std::string& path, CanvasGroupStatus status);
  static void RestoreCanvasGroupInfo(Handle<engine::CanvasGroup> group, CanvasGroupStatus status);
  static void ClearCanvasGroupInfo();

 private:
  // What lasts for the whole process; `Init` resets most of it for each login.
  static inline std::vector<CanvasGroupInfo> _canvasGroupBackup = engine::FirstValue<_canvasGroupBackup>();
  static inline Handle<engine::GameObject> _specialUI = engine::FirstValue<_specialUI>();
  static inline CanvasGroupStatus _specialUIStatus = engine::FirstValue<_specialUIStatus>(CanvasGroupStatus::None);
  static inline const GuideConfig* _currentGuideConf = engine::FirstValue<_currentGuideConf>(nullptr);
  static inline std::optional<std::string> _preTriggerPanel = engine::FirstValue<_preTriggerPanel>();
  static inline bool _isBlockTouch = engine::FirstValue<_isBlockTouch>(false);
  static inline tsl::ordered_map<int, std::shared_ptr<GuideBigStep>> _todoBigSteps =
      engine::FirstValue<_todoBigSteps>();
  static inline std::vector<GuideTrigger> _triggerList = engine::FirstValue<_triggerList>();
  /// Asks whether a sub-step can show at once.
  static inline GuideTrigger _triggerNow = engine::FirstValue<_triggerNow>(GuideTrigger(TriggerType::Now, ""));
  static inline std::vector<std::shared_ptr<GuideBigStep>> _tmpTodoBigSteps = engine::FirstValue<_tmpTodoBigSteps>();
  /// Panels whose arrival closes the overlay.
  static inline std::vector<std::string> _mutexPanels = engine::FirstValue<_mutexPanels>();
  /// Panels that never start a guide and whose touches are never restricted.
  static inline std::vector<std::string> _ignorePanels = engine::FirstValue<_ignorePanels>();

  static std::shared_ptr<GuideBigStep> Find(int bigStepID);
  static void InitGuideStep(const std::vector<Game::IntPairWrap>& guideSteps);
  static void RegisterHandlers();
  static std::shared_ptr<GuideBigStep> ChooseBigStep(const GuideTrigger& trigger);
  static void OnNewPanel(const std::string& panelName);
  /// The overlay, stories, toasts, fades and the like: they never start a guide and are never switched off.
  static bool IsIgnorePanel(const std::string& panelName);
};

}  // namespace vorda
