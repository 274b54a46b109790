#include "design/home/task_configs.h"

#include "core/text/text.h"
#include "design/detail/list_cells.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/stories/side_story_configs.h"

namespace vorda {
namespace {

std::string ReceivedIcon(TaskShowType type) {
  switch (type) {
    case TaskShowType::Once: return "UIMain/task/sdb_txt_zhuxian";
    case TaskShowType::Loop: return "UIMain/task/sdb_txt_chongfu";
    case TaskShowType::Chip: return "UIMain/task/sdb_txt_yinyuan";
    default: return "";
  }
}

}  // namespace

HeroConfig* TaskConfig::Hero() const { return HeroConfig::_()->GetData(HeroID); }

std::string TaskConfig::ContentDes() const { return ExtentionNorra::ParseNewline(ToI18n(_contentDes)); }

std::string TaskConfig::TaskShowTypeIcon(int ts) const {
  const std::string received = ReceivedIcon(_TaskShowType);
  if (ts == 1 || received.empty()) return received;
  return ts == 2 ? "UIMain/task/sdb_txt_wanchegn" : "";
}

TaskConfig* TaskConfig::GetItem(int taskId) const { return GetData(taskId); }

void TaskConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Task")) {
    row->ReadStories(cells);
    row->ReadQuestion(cells);
    TryAddItem(row->TaskID, row);
  }
}

void TaskConfig::ReadStories(const RowCells& cells) {
  if (const HeroStoryConfig* opening = HeroStoryConfig::_()->GetData(cells.Int("GetXmlId"))) {
    GetXmlId = opening->Path;
    Title = opening->Title;
  }
  if (const HeroStoryConfig* ending = HeroStoryConfig::_()->GetData(cells.Int("SetXmlId"))) SetXmlId = ending->Path;
}

void TaskConfig::ReadQuestion(const RowCells& cells) {
  const std::string& key = cells.String("QuestionType");
  if (ExtentionBase::NotEmpty(key)) Question = _ToI18nFormate(key, Hero() ? Hero()->HeroName : "");
}

std::string TaskFinishConfig::TaskFinishTypeIcon() const {
  switch (type) {
    using enum Game::HonjinTaskFinishEvent;
    case HonjinTaskFinishEvent_Stage: return "UIMain/task/taskfinish1";
    case HonjinTaskFinishEvent_Story: return "UIMain/task/taskfinish2";
    case HonjinTaskFinishEvent_Item: return "UIMain/task/taskfinish3";
    case HonjinTaskFinishEvent_Monster:
    case HonjinTaskFinishEvent_MonsterTag: return "UIMain/task/taskfinish4";
    default: return "";
  }
}

void TaskFinishConfig::InitInstance() { ReadTable("TaskFinish", &TaskFinishConfig::FinishID); }

TaskAwardConfig* TaskAwardConfig::GetItem(int id) const { return GetData(id); }

void TaskAwardConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("TaskAward")) {
    detail::RequireParallel(cells, "ItemID", "Num");
    row->ItemList = UtilGame::ParseItem(row->ItemID, row->Num);
    TryAddItem(row->AwardID, row);
  }
}

void TaskAwardFavorConfig::InitInstance() {
  ReadTable("TaskAwardFavor", &TaskAwardFavorConfig::Kind, &TaskAwardFavorConfig::Level);
}

}  // namespace vorda
