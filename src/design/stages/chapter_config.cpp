/*
 * Loads chapters, play modes and map points, and works out what is open to the player now. Loading
 * files each chapter under its mode in chapterDic, and ChaptersOf, FirstOf and Weapon choose from
 * those lists. A chapter fetches its stages on first use and keeps them; story and hard chapters
 * are open or shut by their first stage, food and weapon chapters by the week day.
 * BattlePlayConfig uses the open chapters to tell which drops a mode gives today.
 */
#include "design/stages/chapter_config.h"

#include "core/ports.h"
#include "core/text/text.h"
#include "core/time/util_time.h"
#include "core/util/collections.h"
#include "design/activities/operation_config.h"
#include "design/detail/open_run.h"
#include "design/detail/row_queries.h"
#include "design/framework/locale/time_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/reward_config.h"
#include "design/ports.h"
#include "design/stages/stage_config.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

/// The hour at which a day of the game begins.
constexpr int kDayChangeHour = 5;

// The sort is stable, so stages with the same OrderInChapter stay in the order in which
// StageConfig gave them.
std::vector<StageConfig*> SortedStages(int chapterId) {
  std::vector<StageConfig*> stages = StageConfig::_()->GetChapterStages(chapterId);
  std::ranges::stable_sort(stages, {}, &StageConfig::OrderInChapter);
  return stages;
}

/// As the texts count: from Monday, 1, to Sunday, 7.
int TodaysNumber() {
  const int day = engine::Global<PlayerPort>().dayOfWeek();
  return day == 0 ? 7 : day;
}

std::string WeekDayName(int number) { return ToI18n(Format("Week_{0}", number)); }

}  // namespace

void ChapterConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("ChapterConfig")) {
    // Just the first entry is read as a range; without one, both dates keep their defaults.
    if (const auto& ranges = cells.Strings("dateCheck"); !ranges.empty()) row->ReadDates(ranges.front());
    row->ReadAfterDates(cells);
    row->starRewardList = ParseKeys<RewardConfig>(cells.Ints("ChapStarAward"));
    chapterDic[row->type].push_back(row);
    TryAddItem(row->id, row);
  }
}

void ChapterConfig::ReadDates(const std::string& range) {
  const std::vector<std::string> days = SplitAny(range, "~");
  if (days.size() < 2) throw TableError(Format("chapter {0}: \"{1}\" is not two dates joined by ~", id, range));
  // With dates that carry no hour, a range from the 1st to the 8th becomes 5:00 on the 1st and
  // 5:00 on the 8th.
  dateTime = DateTime::Parse(days[0]).AddHours(kDayChangeHour);
  finishDateTime = DateTime::Parse(days[1]).AddHours(kDayChangeHour);
}

void ChapterConfig::ReadAfterDates(const RowCells& cells) {
  typeClass = cells.Ints("typeClass");
  ActivityStory = cells.Ints("ActivityStory");
  teamID = cells.Int("teamID");
  name = cells.String("name");
  indexName = cells.String("indexName");
  mapPoint = cells.Int("mapPoint");
  NeedActivityStory = cells.Int("NeedActivityStory");
  OperationID = cells.Int("OperationID");
  starStepAry = cells.Ints("ChapStarCond");
}

std::string ChapterConfig::Name() const { return ToI18n(name); }

std::string ChapterConfig::IndexName() const { return ToI18n(indexName); }

std::string ChapterConfig::UnlockTips() const { return ToI18n(unlockTips); }

MapPointConfig* ChapterConfig::MapPoint() const { return MapPointConfig::_()->GetData(mapPoint); }

const std::vector<StageConfig*>& ChapterConfig::Stages() const {
  // An empty list means not fetched yet, so a chapter without stages is looked up again at each
  // call.
  if (stages.empty()) stages = SortedStages(id);
  return stages;
}

const std::vector<StageConfig*>& ChapterConfig::HardStages() const {
  // Chapter 3 finds its hard stages under 10003.
  if (hardStages.empty()) hardStages = SortedStages(id + kHardOffset);
  return hardStages;
}

bool ChapterConfig::IsOpen() const {
  switch (type) {
    case BattlePlayType::Story: return !Stages().empty() && Stages().front()->CanDoning();
    case BattlePlayType::Hard: return !Stages().empty() && Stages().front()->IsOpen();
    case BattlePlayType::Food:
    case BattlePlayType::Weapon: return IsWeekOpen();
    default: return false;
  }
}

bool ChapterConfig::IsWeekOpen() const {
  // Both weekOpen and dayOfWeek count Sunday as 0, so the day is compared as it comes; the 7 of
  // TodaysNumber would never match a Sunday.
  return weekOpen.empty() || detail::Lists(weekOpen, engine::Global<PlayerPort>().dayOfWeek());
}

int ChapterConfig::GetOpenIndex() const { return detail::EndOfOpenRun(Stages(), -1); }

std::string ChapterConfig::NextOpenDay() const { return WeekDayName(UtilTime::NearestDay(weekOpen)); }

// The reasons are tried in turn: a locked activity story comes before the times of the activity,
// and a chapter without an activity row has no further reason.
std::string ChapterConfig::GetLockDes() const {
  if (NeedActivityStory != 0 && engine::Global<PlayerStatePort>().activityStoryState(NeedActivityStory) ==
                                    Game::HeroInfoState::HeroInfoState_Lock) {
    return ToI18n("ActivityStoryLock");
  }
  const OperationConfig* activity = OperationConfig::_()->GetData(OperationID);
  if (!activity) return "";

  const DateTime now = engine::Global<PlayerStatePort>().now();
  // The text has to be empty once the opening time has passed; that is what lets the closing check
  // run.
  const std::string untilOpen = UtilGame::ParseLeftTime(activity->DateOpenTime - now);
  if (!untilOpen.empty()) return _ToI18nFormate("ActivityStoryDayLock", untilOpen);
  // A full second must have passed: 0.5 seconds after closing, the answer is still empty.
  const bool hasClosed = (now - activity->DateCloseTime).TotalSeconds() >= 1;
  return hasClosed ? _ToI18nFormate("ActivityStoryDayLock1", "") : "";
}

int ChapterConfig::CompareTo(const ChapterConfig* other) const {
  if (const bool open = IsOpen(); open != other->IsOpen()) return open ? -1 : 1;
  return id - other->id;
}

std::vector<ChapterConfig*> ChapterConfig::ChaptersOf(BattlePlayType mode) const {
  return ExtentionBase::_GetValue(chapterDic, mode);
}

ChapterConfig* ChapterConfig::FirstOf(BattlePlayType mode) const { return ExtentionBase::GetAt(ChaptersOf(mode), 0); }

ChapterConfig* ChapterConfig::Weapon() const {
  // This is a copy, so the erasing below leaves chapterDic whole.
  std::vector<ChapterConfig*> open = ChaptersOf(BattlePlayType::Weapon);
  std::erase_if(open, [](const ChapterConfig* chapter) { return !chapter->IsOpen(); });
  // On a Tuesday, an everyday chapter and a Tuesday one are both open, and the everyday one is
  // dropped here. A single open chapter stays, whichever kind it is.
  if (open.size() > 1) std::erase_if(open, [](const ChapterConfig* chapter) { return chapter->weekOpen.empty(); });
  return ExtentionBase::GetAt(open, 0);
}

ChapterConfig* ChapterConfig::Trigger() const { return FirstOf(BattlePlayType::Fragment); }

ChapterConfig* ChapterConfig::PVP() const { return FirstOf(BattlePlayType::PVP); }

ChapterConfig* ChapterConfig::Tokoyo() const { return FirstOf(BattlePlayType::Boss); }

ChapterConfig* ChapterConfig::ActivityTokoyo() const { return FirstOf(BattlePlayType::Activity); }

ChapterConfig* ChapterConfig::ActivityFood() const { return FirstOf(BattlePlayType::ActivityFood); }

void BattlePlayConfig::InitInstance() { ReadTable("BattlePlayConfig", &BattlePlayConfig::id); }

bool BattlePlayConfig::IsShowToday() const { return type == BattlePlayType::Food || type == BattlePlayType::Weapon; }

std::string BattlePlayConfig::DayOfWeekName() const { return WeekDayName(TodaysNumber()); }

std::string BattlePlayConfig::DayOfWeekDes() const { return ToI18n(Format("WeekOpen-{0}-des", TodaysNumber())); }

// Food joins the kinds of all its open chapters and may return an empty list; weapon takes the one
// chapter that Weapon picks. No value at all means that the mode is neither of these or that no
// weapon chapter was picked.
std::optional<std::vector<int>> BattlePlayConfig::DropTypes() const {
  if (type == BattlePlayType::Food) {
    std::vector<int> kinds;
    for (const ChapterConfig* chapter : ChapterConfig::_()->ChaptersOf(type)) {
      if (chapter->IsOpen()) kinds = UtilBase::Combine(std::move(kinds), chapter->typeClass);
    }
    return kinds;
  }
  if (type == BattlePlayType::Weapon) {
    if (const ChapterConfig* chapter = ChapterConfig::_()->Weapon()) return chapter->typeClass;
  }
  return std::nullopt;
}

bool BattlePlayConfig::isNew() const { return !engine::Global<PlayerStatePort>().isNewFinished(id); }

int BattlePlayConfig::CompareTo(const BattlePlayConfig* other) const { return sort - other->sort; }

std::vector<BattlePlayConfig*> BattlePlayConfig::GetPlays() const {
  return detail::RowsWhere(Rows(), &BattlePlayConfig::IsListed);
}

bool BattlePlayConfig::IsListed() const {
  if (openFunctionID > 0) return !engine::Global<PlayerStatePort>().isStatusLocked(openFunctionID);
  // Below 0 the entry must also be of the Fragment mode; 0 fails both tests.
  return openFunctionID < 0 && type == BattlePlayType::Fragment && engine::Global<PlayerStatePort>().hasTriggerStages();
}

void MapPointConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("MapPoint")) {
    // Read on its own because C++ does not fix the order in which a constructor's arguments in
    // parentheses are evaluated; inside the call, y could be read before x.
    const int x = cells.Int("x");
    row->offset = engine::Vector2(x, cells.Int("y"));
    row->name = cells.String("name");
    row->icon = cells.String("icon");
    TryAddItem(row->id, row);
  }
}

std::string MapPointConfig::Name() const { return ToI18n(name); }

std::string MapPointConfig::ToString() const { return Format("{0}({1},{2})", id, offset.x, offset.y); }

int ExtentionGame::_LastOpenIndex(const std::vector<ChapterConfig*>& list) { return detail::EndOfOpenRun(list, 0); }

}  // namespace vorda
