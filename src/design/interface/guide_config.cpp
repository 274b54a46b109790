/*
 * Loads the tutorial as two linked tables, the big steps and their sub-steps. While the sub-steps
 * load, each one looks up its big step, adds itself to that step's list and may take the row
 * before it as its predecessor. The lists of sub-steps therefore stay unset until the sub-step
 * table has been read, and the lookups for first, last and index then report nothing. The order
 * within a big step is that of the sub-step table.
 */
#include "design/interface/guide_config.h"

#include "core/util/collections.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace vorda {
namespace {

/// Ends with the shorter of the two lists.
template <class First>
std::vector<PairKey<First, std::string>> Pairs(const std::vector<int>& numbers, const std::vector<std::string>& texts) {
  std::vector<PairKey<First, std::string>> pairs;
  // Numbers {1, 3} with the single text "5" give one pair, (1, "5"); the 3 is dropped.
  for (size_t i = 0; i < std::min(numbers.size(), texts.size()); ++i) pairs.push_back({First{numbers[i]}, texts[i]});
  return pairs;
}

std::optional<Vector2> PointOf(const std::vector<int>& values) {
  // An empty or one-number cell is no point, and numbers after the second are ignored: {5, 7, 9}
  // gives (5, 7).
  if (values.size() < 2) return std::nullopt;
  return Vector2(values[0], values[1]);
}

}  // namespace

GuideConfig* GuideBigStepConfig::FirstSubStepConf() const {
  return SubStepConfigs ? ExtentionBase::GetAt(*SubStepConfigs, 0) : nullptr;
}

GuideConfig* GuideBigStepConfig::LastSubStepConf() const {
  return SubStepConfigs ? ExtentionBase::_GetLast(*SubStepConfigs) : nullptr;
}

int GuideBigStepConfig::GetSubStepIndex(int subStepID) const {
  if (!SubStepConfigs) return -1;
  // The index counts from 0 in the order in which the sub-steps joined, so the third one gives 2.
  const auto found = std::ranges::find(*SubStepConfigs, subStepID, &GuideConfig::ID);
  return found == SubStepConfigs->end() ? -1 : static_cast<int>(found - SubStepConfigs->begin());
}

void GuideBigStepConfig::AddSubStep(GuideConfig* subStep) {
  if (!SubStepConfigs) SubStepConfigs.emplace();
  SubStepConfigs->push_back(subStep);
}

void GuideBigStepConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("GuideBigStep")) {
    // The first list is fetched before the call because the order of function arguments is open in
    // C++; this fixes the order in which the two columns are read.
    const auto& starts = cells.Ints("startCondition");
    row->StartCondition = Pairs<GuideEnums::StartCondition>(starts, cells.Strings("startParam"));
    const auto& ends = cells.Ints("endCondition");
    row->EndCondition = Pairs<GuideEnums::EndCondition>(ends, cells.Strings("endParam"));
    // The cell follows the enum's order: 0 forces nothing, 1 day and 2 night.
    row->DayNight = static_cast<GuideBigStepConfig::WorldDayNight>(cells.Int("honjinNight"));
    const auto& functions = cells.Ints("closeFunction");
    row->CloseFunctions = Pairs<int>(functions, cells.Strings("closeTips"));
    // Bound by reference, so the translated tip replaces its key inside the pair.
    for (auto& [function, tip] : row->CloseFunctions) tip = ToI18n(tip);
    TryAddItem(row->ID, row);
  }
}

bool GuideConfig::NeedShowTips() const { return !Tips.empty(); }

Handle<engine::Camera> GuideConfig::ClickObjCamera() const {
  // Searched by name on each call and not kept, so the result follows the objects present at that
  // moment.
  const Handle<engine::GameObject> object = engine::Scenes::FindObject(_clickObjCameraName);
  return object ? object->GetComponent<engine::Camera>() : nullptr;
}

void GuideConfig::InitInstance() {
  int previousID = StartID;
  for (auto [row, cells] : ReadRows("GuideConfig")) {
    // The previous row is fetched from the table itself, which works because it was added at the
    // end of the preceding pass.
    row->JoinBigStep(cells.Int("belongBigStep"), GetData(previousID));
    row->ReadTriggers(cells);
    row->ReadAfterTriggers(cells);
    TryAddItem(row->ID, row);
    previousID = row->ID;
  }
}

void GuideConfig::JoinBigStep(int bigStepID, const GuideConfig* previous) {
  BigStepConfig = GuideBigStepConfig::_()->GetData(bigStepID);
  // Stops the load, so a sub-step that gets into the table has a big step.
  if (!BigStepConfig) throw TableError(Format("guide step {0}: the big step {1} has no row", ID, bigStepID));
  BigStepConfig->AddSubStep(this);
  // Only the row directly before counts, so the rows of a big step must stand together. With 11
  // and 12 in one big step and 21 in the next, 12 gets `PreID` 11 while 21 keeps `StartID`.
  if (previous && previous->BigStepConfig == BigStepConfig) PreID = previous->ID;
}

void GuideConfig::ReadTriggers(const RowCells& cells) {
  const std::vector<int>& types = cells.Ints("triggerType");
  const std::vector<std::string>& params = cells.Strings("triggerParam");
  // Both lists take the length of the types, which keeps their indices aligned. New triggers start
  // as 0, which names no trigger, and new parameters start unset. Types {2, 5} with the parameter
  // "7" end as 2 with "7" and 5 with none.
  TriggerType.resize(types.size());
  TriggerParam.resize(types.size());
  // Surplus parameters make the row ambiguous, so its triggers stay void.
  if (params.size() > types.size()) return;
  std::ranges::transform(types, TriggerType.begin(), [](int type) { return GuideEnums::TriggerType{type}; });
  std::ranges::copy(params, TriggerParam.begin());
}

void GuideConfig::ReadAfterTriggers(const RowCells& cells) {
  ClickObjPath = cells.String("objPath");
  NPCImage = cells.String("npc");
  Tips = ToI18n(cells.String("tips"));
  // Read into a local first, so that the x column is read before the y column whatever order the
  // compiler gives the arguments.
  const int tipsX = cells.Int("tipsPosX");
  TipsPos = Vector2(tipsX, cells.Int("tipsPosY"));
  NeedShowBlackMask = cells.Flag("needShowBlackMask");
  NeedShowGuideFinger = cells.Flag("needShowGuideFinger");
  FingerRotation = cells.Int("fingerRotation");
  FingerOffset = PointOf(cells.Ints("fingerOffset")).value_or(Vector2{});
  OperateType = static_cast<GuideEnums::OperateType>(cells.Int("opType"));
  SaveCondition = static_cast<GuideEnums::SaveCondition>(cells.Int("saveCondition"));
  SaveParam = cells.Int("saveParam");
  HighLightOffset = PointOf(cells.Ints("highLightOffset")).value_or(Vector2{});
  HighLightSize = PointOf(cells.Ints("highLightSize")).value_or(Vector2{});
  _clickObjCameraName = cells.String("camera");
  // Kept optional, unlike the offsets above, so that a missing target differs from the point (0,
  // 0).
  CameraLookAt = PointOf(cells.Ints("cameraLookAt"));
  // The last sub-step of a big step closes the mask at once whatever its cell says. `NextID` is a
  // plain column and already filled here.
  IsCloseTouchMaskImmediately = cells.Flag("closeClickMask") || NextID == EndID;
  IsForceClick = cells.Flag("forceClick");
  GuideStory = cells.String("guideStory");
  GuideImages = cells.Strings("guideImages");
}

}  // namespace vorda
