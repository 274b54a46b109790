/*
 * Holds a server task record beside its design row and gives such tasks an order. The constructor
 * looks the row up once; later records change just the status and progress.
 */
#include "player/tasks/hero_task.h"

#include "core/util/ordering.h"
#include "design/cards/card_series_design.h"
#include "design/heroes/hero_profile_configs.h"

namespace vorda {
namespace {

auto SortKey(const HeroTask& task) {
  using enum Game::HeroTaskState;
  const HeroTaskConfig& row = *task.config;
  const CardSeriesDesign* series = row.cardSeries;
  // Compared field by field, smaller first: false precedes true, and the negated rarity puts 5 (as
  // -5) before 3 (as -3).
  return std::tuple(!row.isValid,
                    RankIn({HeroTaskState_CanFinish, HeroTaskState_None, HeroTaskState_Finish}, task.status),
                    row.heroID, series ? -series->maxrarity : 0, series ? series->sid : 0,
                    RankIn({1, 4, 3, 2}, row.finishType), row.id);
}

}  // namespace

HeroTask::HeroTask(const Game::HeroTaskData& data) : config(HeroTaskConfig::_()->GetData(data.TaskID)) {
  Refresh(data);
}

void HeroTask::Refresh(const Game::HeroTaskData& data) {
  if (!config) return;
  status = static_cast<Game::HeroTaskState>(data.Status);
  process = data.Process;
  progress = static_cast<float>(process) / config->Goal();
}

int HeroTask::CompareTo(const HeroTask& other) const {
  // SortKey dereferences the row, so a task without one is settled here and goes last.
  if (!config || !other.config) return Compare(!config, !other.config);
  return Compare(SortKey(*this), SortKey(other));
}

}  // namespace vorda
