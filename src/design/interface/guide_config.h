#pragma once

#include <optional>

#include "design/framework/table/singleton_config.h"
#include "design/interface/guide_enums.h"
#include "engine/object/handle.h"
#include "engine/object/math.h"

namespace engine {
class Camera;
}

namespace vorda {

class GuideConfig;

/// A stretch of the tutorial.
class GuideBigStepConfig : public SingletonConfig<int, GuideBigStepConfig> {
 public:
  enum class WorldDayNight { None, ForceDay, ForceNight };

  // Null when it has no sub-steps.
  GuideConfig* FirstSubStepConf() const;
  GuideConfig* LastSubStepConf() const;
  /// -1 when that is none of its sub-steps.
  int GetSubStepIndex(int subStepID) const;
  void AddSubStep(GuideConfig* subStep);

  COLUMN int ID = 0;
  /// The sub-step table fills this in; none while no sub-step names the big step.
  std::optional<std::vector<GuideConfig*>> SubStepConfigs;

  // Each condition with its parameter, a number.
  std::vector<PairKey<GuideEnums::StartCondition, std::string>> StartCondition;
  std::vector<PairKey<GuideEnums::EndCondition, std::string>> EndCondition;

  // While it runs: the home base's time of day, and the functions kept locked, each with its localised tip.
  WorldDayNight DayNight{};
  std::vector<PairKey<int, std::string>> CloseFunctions;

 private:
  void InitInstance() override;
};

/// A sub-step of the tutorial: one screen of guidance.
class GuideConfig : public SingletonConfig<int, GuideConfig> {
 public:
  /// The `PreID` of a big step's first sub-step, and the `NextID` of its last.
  static constexpr int StartID = 0;
  static constexpr int EndID = -1;

  bool NeedShowTips() const;
  /// The camera that shows the object pointed at; empty when the scene has none of that name.
  Handle<engine::Camera> ClickObjCamera() const;

  COLUMN int ID = 0;
  int PreID = StartID;
  COLUMN_NAMED("nextID") int NextID = 0;
  GuideBigStepConfig* BigStepConfig = nullptr;

  // What can show it, each with its parameter: none past the end of the parameters.
  std::vector<GuideEnums::TriggerType> TriggerType;
  std::vector<std::optional<std::string>> TriggerParam;

  // How it is saved, skipped and taken up again.
  GuideEnums::OperateType OperateType{};
  GuideEnums::SaveCondition SaveCondition{};
  int SaveParam = 0;

  // What it points at.
  std::string ClickObjPath;
  std::string _clickObjCameraName;
  std::optional<Vector2> CameraLookAt;
  Vector2 HighLightOffset{};
  Vector2 HighLightSize{};
  bool NeedShowBlackMask = false;
  bool NeedShowGuideFinger = false;
  int FingerRotation = 0;
  Vector2 FingerOffset{};
  bool IsForceClick = false;
  bool IsCloseTouchMaskImmediately = false;

  // What it tells. `Tips` is localised.
  std::string Tips;
  Vector2 TipsPos{};
  std::string NPCImage;
  std::string GuideStory;
  std::vector<std::string> GuideImages;

 private:
  void InitInstance() override;
  void JoinBigStep(int bigStepID, const GuideConfig* previous);
  void ReadTriggers(const RowCells& cells);
  /// The columns after the triggers, in their order.
  void ReadAfterTriggers(const RowCells& cells);
};

}  // namespace vorda
