/*
 * Loads the tasks of the home base together with their finishing conditions, item awards and favor
 * awards. A task row is completed in three stages after its plain columns: story scripts, the
 * columns that follow them, then the question. The first and last stages consult the hero story
 * and hero tables, so a task row depends on rows of other tables. Badges are chosen on request,
 * while the hero and the award's item list are made on first use and kept in the row.
 */
#include "design/home/task_configs.h"

#include "core/text/text.h"
#include "design/detail/list_cells.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/stories/side_story_configs.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

/// The badges by show type, each by state.
const std::array<std::string, 3>* StateIcons(TaskShowType type) {
  // The show type is cast from a raw cell, so it can lie outside the three named values; the null
  // result covers that case.
  switch (type) {
    case TaskShowType::Once: return &TaskConfig::OnceStateIcon;
    case TaskShowType::Loop: return &TaskConfig::LoopStateIcon;
    case TaskShowType::Chip: return &TaskConfig::ChipStateIcon;
    default: return nullptr;
  }
}

}  // namespace

const std::array<std::string, 3> TaskConfig::OnceStateIcon{"", "UIMain/task/sdb_txt_zhuxian",
                                                           "UIMain/task/sdb_txt_wanchegn"};
const std::array<std::string, 3> TaskConfig::LoopStateIcon{"", "UIMain/task/sdb_txt_chongfu",
                                                           "UIMain/task/sdb_txt_wanchegn"};
const std::array<std::string, 3> TaskConfig::ChipStateIcon{"", "UIMain/task/sdb_txt_yinyuan",
                                                           "UIMain/task/sdb_txt_wanchegn"};

HeroConfig* TaskConfig::Hero() const {
  if (!hero) hero = HeroConfig::_()->GetData(HeroID);
  return hero;
}

// Translated on each call, whereas `Question` is translated once during loading. The line breaks
// are parsed after the translation, so they work on the translated text.
std::string TaskConfig::ContentDes() const { return ExtentionNorra::ParseNewline(ToI18n(_contentDes)); }

std::string TaskConfig::TaskShowTypeIcon(int ts) const {
  const std::array<std::string, 3>* icons = StateIcons(_TaskShowType);
  // The range check keeps a state such as -1 or 3 from reading past the array. State 0 is in range
  // and gives the empty first entry.
  return icons && ts >= 0 && ts < static_cast<int>(icons->size()) ? (*icons)[ts] : "";
}

TaskConfig* TaskConfig::GetItem(int taskId) const { return GetData(taskId); }

void TaskConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Task")) {
    row->ReadStories(cells);
    row->ReadAfterStories(cells);
    // Needs `HeroID`, which is a plain column and so already filled when the row arrives here.
    row->ReadQuestion(cells);
    TryAddItem(row->TaskID, row);
  }
}

void TaskConfig::ReadStories(const RowCells& cells) {
  // The cell holds a story id, while the field of the same name holds that story's script path. An
  // id without a story row leaves both the path and the title empty.
  if (const HeroStoryConfig* opening = HeroStoryConfig::_()->GetData(cells.Int("GetXmlId"))) {
    GetXmlId = opening->Path;
    Title = opening->Title;
  }
  // Only the path is taken from the ending, so `Title` remains that of the opening.
  if (const HeroStoryConfig* ending = HeroStoryConfig::_()->GetData(cells.Int("SetXmlId"))) SetXmlId = ending->Path;
}

void TaskConfig::ReadAfterStories(const RowCells& cells) {
  _contentDes = cells.String("ContentDes");
  StarsLevel = cells.Int("StarsLevel");
  Desc = cells.String("Desc");
  PreTask = cells.Int("PreTask");
  _TaskShowType = static_cast<TaskShowType>(cells.Int("TaskShowType"));
  HonjinTaskAplly = cells.String("HonjinTaskAplly");
  HonjinTaskReject = cells.String("HonjinTaskReject");
  AwardFavorKind = cells.Int("AwardFavorKind");
  GetXmlIdStageID = cells.Int("GetXmlIdStageID");
  ActivityAdd = cells.Int("ActivityAdd");
  FatigueCost = cells.Int("FatigueCost");
  TitleEnd = cells.String("TitleEnd");
}

void TaskConfig::ReadQuestion(const RowCells& cells) {
  const std::string& key = cells.String("QuestionType");
  // The heroine's name is put into the text here, once. A task whose heroine has no row gets an
  // empty name instead of failing.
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

void TaskFinishConfig::InitInstance() {
  engine::ForgetAtReset<InitTaskFinishConfig>();
  // Cleared before reading, so that an empty table leaves null and not a row from an earlier load.
  InitTaskFinishConfig = nullptr;
  for (const auto [row, cells] : ReadRows("TaskFinish")) {
    if (!InitTaskFinishConfig) InitTaskFinishConfig = row;
    TryAddItem(row->FinishID, row);
  }
}

TaskAwardConfig* TaskAwardConfig::GetItem(int id) const { return GetData(id); }

const vorda::ItemList& TaskAwardConfig::ItemList() const {
  // An empty list doubles as the mark for "not made yet", so an award without items is parsed
  // again on each call. The reference returned points into this row.
  if (itemList.empty()) itemList = UtilGame::ParseItem(ItemID, Num);
  return itemList;
}

void TaskAwardConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("TaskAward")) {
    // `ItemList` later combines the two lists into items, so they are checked against each other
    // before the row is registered.
    detail::RequireParallel(cells, "ItemID", "Num");
    TryAddItem(row->AwardID, row);
  }
}

void TaskAwardFavorConfig::InitInstance() {
  // The key is the pair of both columns, so the same kind can appear once for each level.
  ReadTable("TaskAwardFavor", &TaskAwardFavorConfig::Kind, &TaskAwardFavorConfig::Level);
}

}  // namespace vorda
