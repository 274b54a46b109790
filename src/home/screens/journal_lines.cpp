/*
 * Turns a finished-log record into what a log cell shows: an icon, a text, the points added or
 * taken, and the colours and marker that go with them. ShowHonjinFinishedDate picks a builder by
 * the record's type and calls it through the cell when there is one; the welcome cell's builders
 * pass the call back to the writer, whose own builder looks up the config row. The change in
 * points is written last, by the same route. The writer stores no line between calls, but showing
 * a home-location line clears that line's new mark.
 */
#include "home/screens/journal_lines.h"

#include <charconv>
#include <string>

#include "assets/pictures.h"
#include "core/time/util_time.h"
#include "core/util/values.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/home/gaiden_configs.h"
#include "design/home/hon_jin_config.h"
#include "design/home/honjin_journal_fake_config.h"
#include "design/home/task_configs.h"
#include "design/home/tryst_configs.h"
#include "design/stories/activity_story_configs.h"
#include "design/stories/story_extra_configs.h"
#include "engine/object/enum_names.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "net/records/home_records.h"

namespace vorda {
namespace {

using ExtentionNorra::ToColor;
using ExtentionNorra::ToI18n;

constexpr char kIconChaxie[] = "uimain/Txt/Journal_txt_chaxie";
constexpr char kIconNeizhi[] = "uimain/Txt/Journal_txt_neizhi";
constexpr char kIconRichang[] = "uimain/Txt/Journal_txt_richang";
constexpr char kIconYaoyue[] = "uimain/Txt/Journal_txt_yaoyue";

// An unknown hero gives an empty name, so the texts built from it still appear, just without the
// name.
std::string HeroNameOf(int heroId) {
  const HeroConfig* hero = HeroConfig::_()->GetData(heroId);
  return hero ? hero->HeroName : std::string();
}

/// The task of a task location: its EventID, when that is a whole number.
const TaskConfig* TaskOf(const HonJinConfig& place) {
  int id = 0;
  const std::string& text = place.EventID;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be the number: "12" gives task 12, while "12,13" stops at the comma and
  // gives null. Empty text, a leading space and a number too large for int give null as well.
  if (error != std::errc() || end != text.data() + text.size()) return nullptr;
  return TaskConfig::_()->GetData(id);
}

/// By the way the entry finished: the automatic or the ordinary text; none for any other flag.
std::optional<std::string> ByFinish(int AutoFinishFlag, const std::string& TitleAtouEnd, const std::string& TitleEnd) {
  if (AutoFinishFlag == 1) return ToI18n(TitleAtouEnd);
  if (AutoFinishFlag == 0) return ToI18n(TitleEnd);
  return std::nullopt;
}

std::optional<std::string> DelegationText(const JournalLogData& line) {
  const Game::HonjinFinishedDate& e = *line.cell;
  const HonjinDelegationConfig* row = HonjinDelegationConfig::_()->GetData(e.ID);
  if (!row) return std::nullopt;
  // Tested before the finish flag, since a delegation under way has not finished in either way.
  if (!line.isDone) return ToI18n(row->TitleOpen);
  // Doesn't go through ByFinish because the automatic text needs the hero's name in front of it.
  if (e.AutoFinishFlag == 1) return HeroNameOf(e.TargetHero) + ToI18n(row->TitleAtouEnd);
  if (e.AutoFinishFlag == 0) return ToI18n(row->TitleEnd);
  return std::nullopt;
}

std::optional<std::string> GaidenText(const Game::HonjinFinishedDate& e) {
  const HonjinGaidenDesConfig* row = HonjinGaidenDesConfig::_()->GetData(e.ID, e.TargetHero);
  // A missing row shows its two keys on the line instead of leaving it blank. The row is looked up
  // by both, so a side story needs one row for each hero.
  if (!row) return "Empty GaidenID: " + std::to_string(e.ID) + " HeroID: " + std::to_string(e.TargetHero);
  return ByFinish(e.AutoFinishFlag, row->TitleAtouEnd, row->TitleEnd);
}

std::string DailyText(const Game::HonjinFinishedDate& e) {
  const HonjinDailyConfig* row = HonjinDailyConfig::_()->GetData(e.ID);
  if (!row) return "Empty HonjinID: " + std::to_string(e.ID) + " HeroID: " + std::to_string(e.TargetHero);
  // Hero 0 means that no hero takes part, and the text is used as it stands; otherwise it is a
  // format that receives the hero's name.
  if (e.TargetHero == 0) return ToI18n(row->des);
  return ExtentionNorra::_ToI18nFormate(row->des, HeroNameOf(e.TargetHero));
}

/// The text of a home-location line by the location's kind; none where the kind writes nothing.
std::optional<std::string> HonjinText(const HonJinConfig& place, const JournalLogData& line) {
  switch (place.EventType) {
    case HonJinConfigType::HonjinEventType_Task:
    case HonJinConfigType::HonjinEventType_ChipTask:
    case HonJinConfigType::HonjinEventType_InitTask:
    case HonJinConfigType::HonjinEventType_SingleTask: {
      const TaskConfig* task = TaskOf(place);
      if (!task) return std::nullopt;
      // Tasks have one closing text, whatever the finish flag says.
      return ToI18n(task->TitleEnd);
    }
    case HonJinConfigType::HonjinEventType_Delegation: return DelegationText(line);
    case HonJinConfigType::HonjinEventType_Gaiden: return GaidenText(*line.cell);
    case HonJinConfigType::HonjinEventType_DailyEvent:
    case HonJinConfigType::HonjinEventType_DailyMove: return DailyText(*line.cell);
    // A kind without a case here shows the name of its enum value, passed through translation.
    default: return ToI18n(engine::EnumName(place.EventType));
  }
}

// Null means that the kind has no icon of its own, and the one set by ShowHonjinFinishedDate
// stays.
const char* HonjinIcon(HonJinConfigType type) {
  switch (type) {
    case HonJinConfigType::HonjinEventType_Gaiden: return kIconNeizhi;
    case HonJinConfigType::HonjinEventType_DailyEvent:
    case HonJinConfigType::HonjinEventType_DailyMove: return kIconRichang;
    default: return nullptr;
  }
}

}  // namespace

// `e` must not be null. Members are initialised in the order the struct declares them, not in the
// order of this list: `longtime` has to stay declared before `cell`, which moves `e` away, and
// before `dt`, which is computed from it.
JournalLogData::JournalLogData(std::shared_ptr<Game::HonjinFinishedDate> e, bool isdone, bool isnew)
    : isDone(isdone),
      isnew(isnew),
      longtime(e->HonjinFinishTime),
      cell(std::move(e)),
      dt(UtilGame::ConvertIntDateTime(static_cast<double>(longtime))) {}

// For lines without a record, so `cell` stays null and `isnew` false. The last flag means
// something else than in the constructor above: true makes a date line, false a blank one.
JournalLogData::JournalLogData(int64_t HonjinFinishTime, bool isdone, bool showdm)
    : isDone(isdone),
      longtime(HonjinFinishTime),
      dt(UtilGame::ConvertIntDateTime(static_cast<double>(HonjinFinishTime))),
      showday(showdm) {}

int JournalLogData::CompareTo(const JournalLogData& other) const { return UtilGame::CompareDateTime(dt, other.dt); }

bool MarkRead(Game::HonjinFinishedDate& record) {
  // Any value but 0 counts as read. The first call for an unread record returns true and later
  // calls return false.
  if (record.ReadFlag != 0) return false;
  record.ReadFlag = 1;
  return true;
}

DateTime DayOfLine(int64_t seconds) { return UtilGame::ConvertIntDateTime(static_cast<double>(seconds)); }

// Lines

template <void (JournalEntryBuilders::*OfCell)(), auto OfWriter, typename Line>
void JournalLineWriter::Build(Line& line) const {
  // The cell's builders take no line and read the cell's current data instead, so the line being
  // written must be the one the cell holds. The call is virtual, so an override in the cell's
  // class is what runs.
  if (builders) {
    (builders->*OfCell)();
  } else {
    (this->*OfWriter)(line);
  }
}

void JournalLineWriter::ShowHonjinFinishedDate(JournalLogData& line) const {
  // Nothing is cleared for a line without a record; the cell has to hide the entry part itself, as
  // the welcome's cell does.
  if (!line.cell) return;
  glow->SetActive(false);
  UtilGame::ShowImage(type, kIconChaxie);
  content->SetColor(ToColor(*colours.contentnormalcolor));
  // A line of no kind, of a location that is gone or of a flag that has no text writes an empty text (and a location
  // that is gone no change): cells are reused, and would go on showing the text of the line they showed before.
  switch (line.cell->Type) {
    case Game::HonjinFinishedType::HonjinFinishedType_Honjin:
      return Build<&JournalEntryBuilders::Honjin, &JournalLineWriter::Honjin>(line);
    case Game::HonjinFinishedType::HonjinFinishedType_Tale:
      return Build<&JournalEntryBuilders::Tale, &JournalLineWriter::Tale>(line);
    case Game::HonjinFinishedType::HonjinFinishedType_Prize:
      return Build<&JournalEntryBuilders::Prize, &JournalLineWriter::Prize>(line);
    case Game::HonjinFinishedType::HonjinFinishedType_Faker:
      return Build<&JournalEntryBuilders::Faker, &JournalLineWriter::Faker>(line);
    case Game::HonjinFinishedType::HonjinFinishedType_Tryst:
      return Build<&JournalEntryBuilders::Tryst, &JournalLineWriter::Tryst>(line);
    default: SetText("");
  }
}

void JournalLineWriter::Honjin(JournalLogData& line) const {
  const int id = line.cell->ID;
  const HonJinConfig* place = HonJinConfig::_()->GetData(id);
  if (!place) {
    Show(kIconChaxie, std::to_string(id) + " is not exist");
    // This path returns before ValueShow, so the change left by an earlier line is cleared here.
    add->SetText("");
    return;
  }
  if (const char* icon = HonjinIcon(place->EventType)) UtilGame::ShowImage(type, icon);
  // A missing text becomes an empty one, which overwrites whatever the reused cell showed before.
  SetText(HonjinText(*place, line).value_or(""));
  if (line.isnew && style == Style::Journal) glow->SetActive(true);
  // Cleared after the glow has used it, so the same line scrolled back into view does not glow
  // again.
  line.isnew = false;
  Build<&JournalEntryBuilders::ValueShow, &JournalLineWriter::ValueShow>(line);
}

void JournalLineWriter::Tale(const JournalLogData& line) const {
  const ActivityTaleConfig* row = ActivityTaleConfig::_()->GetData(line.cell->ID);
  // A missing row puts the table's name and the ID on the line in place of a text, and the change
  // in points is still written.
  Show(kIconChaxie, row ? ToI18n(row->des) : "ActivityTaleConfig No Data " + std::to_string(line.cell->ID));
  Build<&JournalEntryBuilders::ValueShow, &JournalLineWriter::ValueShow>(line);
}

void JournalLineWriter::Prize(const JournalLogData& line) const {
  // Looked up by the hero, where the other kinds use the record's ID.
  const PrizeTalkConfig* row = PrizeTalkConfig::_()->GetData(line.cell->TargetHero);
  Show(kIconChaxie, row ? ToI18n(row->des) : "PrizeTalkConfig No Data " + std::to_string(line.cell->ID));
  Build<&JournalEntryBuilders::ValueShow, &JournalLineWriter::ValueShow>(line);
}

void JournalLineWriter::Faker(const JournalLogData& line) const {
  const HonjinJournalFakeConfig* row = HonjinJournalFakeConfig::_()->GetData(line.cell->ID);
  Show(kIconRichang, row ? ToI18n(row->des) : "HonjinJournalFakeConfig No Data " + std::to_string(line.cell->ID));
  Build<&JournalEntryBuilders::ValueShow, &JournalLineWriter::ValueShow>(line);
}

void JournalLineWriter::Tryst(const JournalLogData& line) const {
  const TrystConfig* row = TrystConfig::_()->GetData(line.cell->ID);
  // The text comes from `jouneyDes`, where the three builders above read `des`.
  Show(kIconYaoyue, row ? ToI18n(row->jouneyDes) : "TrystConfig No Data " + std::to_string(line.cell->ID));
  Build<&JournalEntryBuilders::ValueShow, &JournalLineWriter::ValueShow>(line);
}

void JournalLineWriter::ValueShow(const JournalLogData& line) const {
  const int change = line.cell->ActivityAdd;
  if (change == 0) {
    // The content colour is left alone here and stays the normal one set by
    // ShowHonjinFinishedDate.
    add->SetText("");
  } else if (change < 0) {
    // Widened before the sign is turned, because the lowest int has no positive counterpart in
    // int. A change of -15 is written as "-15".
    add->SetText("-" + std::to_string(-static_cast<int64_t>(change)));
    add->SetColor(ToColor(*colours.subcolor));
    // A loss recolours the entry's text as well as the number.
    content->SetColor(ToColor(*colours.contentsubcolor));
  } else {
    add->SetText("+" + std::to_string(change));
    add->SetColor(ToColor(*colours.addcolor));
    content->SetColor(ToColor(*colours.contentnormalcolor));
    // Overrides the normal colour set just above. The pointer is null for a cell without
    // `contentnewcolor`, such as the welcome's, so it is tested before it is read.
    if (line.isnew && style == Style::Journal && colours.contentnewcolor) {
      content->SetColor(ToColor(*colours.contentnewcolor));
    }
  }
}

void JournalLineWriter::Show(const char* icon, const std::string& text) const {
  UtilGame::ShowImage(type, icon);
  SetText(text);
}

void JournalLineWriter::SetText(const std::string& text) const { content->SetText(text); }

}  // namespace vorda
