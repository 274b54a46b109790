/*
 * Keeps the player's stage and chapter state: records of passed stages, start times of trigger
 * stages, and wrappers built from the chapter table. RefreshChapter fills the chapter containers,
 * so it has to run before RefreshChapterStar can reach a chest or HasNewStage can see a chapter.
 * Changes to passed stages go out through a port and the world event, while the queries only read
 * what is held.
 */
#include "core/events/world_event.h"
#include "core/util/ordering.h"
#include "core/util/queries.h"
#include "design/activities/operation_config.h"
#include "design/stages/chapter_config.h"
#include "design/stages/stage_config.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "player/progress/chapter_wrap.h"

namespace vorda {
namespace {

/// Its parameters name further activities, whose parameters name chapters.
constexpr int kStageActivity = 101;

// Follows two levels of ids: the activity's Param holds chapter ids, and only a chapter with an
// empty lock description has its stages examined. An id without a row offers nothing.
bool OffersNewStage(int activityID) {
  const OperationConfig* activity = OperationConfig::_()->GetData(activityID);
  return activity && std::ranges::any_of(activity->Param, [](int chapterID) {
           const ChapterConfig* chapter = ChapterConfig::_()->GetData(chapterID);
           return chapter && chapter->GetLockDes().empty() &&
                  std::ranges::any_of(chapter->Stages(), &StageConfig::isNew);
         });
}

}  // namespace

// The record is stored before the event goes out, so a listener that asks IsStagePassed gets the
// new answer. A stage without a row is still recorded and announced; only the save is skipped.
void PlayerResources::RefreshStage(const Game::StageData& data) {
  passedStageDic[data.StageID] = data;
  if (StageConfig::_()->GetData(data.StageID)) engine::Global<PlayerPorts>().raiseStageSave(data.StageID);
  WorldEvent::Dispatcher(EventConfig::UPDATE_STAGE);
}

// Having a record is enough, whatever it contains. Id 0 passes without one.
bool PlayerResources::IsStagePassed(int stageID) const { return stageID == 0 || passedStageDic.contains(stageID); }

void PlayerResources::AddTriggerStage(int stageID, int64_t startTime) { triggerStages[stageID] = startTime; }

// erase returns the number removed, so an id that was not held raises no callback.
void PlayerResources::DeleteTriggerStage(int stageID) {
  if (triggerStages.erase(stageID)) onDeleteTriggerStage();
}

const tsl::ordered_map<int, int64_t>& PlayerResources::TriggerStages() const { return triggerStages; }

// Builds new objects, so stars given earlier to a chest through RefreshChapterStar are not carried
// over. Story chapters enter both containers, Hard ones only the star chests.
void PlayerResources::RefreshChapter() {
  chapterList.clear();
  chapterStarDict.clear();
  for (const ChapterConfig* row : ChapterConfig::_()->Rows()) {
    if (row->type == BattlePlayType::Story) chapterList.push_back(std::make_shared<ChapterWrap>(row));
    if (row->type == BattlePlayType::Story || row->type == BattlePlayType::Hard) {
      chapterStarDict[row->id] = std::make_shared<ChapterStarChest>(*row);
    }
  }
  SortNaturally(chapterList);
}

void PlayerResources::RefreshChapterStar(const Game::ChapterWrap& data) {
  if (const auto chest = _Get(chapterStarDict, data.ChapID)) chest->Refresh(data);
}

bool PlayerResources::HasNewStage() const { return AnyOf(chapterList, &ChapterWrap::HasNewStage); }

bool PlayerResources::HasNewActivityStage() const {
  return std::ranges::any_of(GetActivityByType(kStageActivity), [](const OperationConfig* activity) {
    return std::ranges::any_of(activity->Param, OffersNewStage);
  });
}

int PlayerResources::GetChapterPassTimes() const { return FoodChapterTimes; }

}  // namespace vorda
