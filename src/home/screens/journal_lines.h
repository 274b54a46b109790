// The lines of the home journal and of the welcome log: what each kind of finished-log entry says, its icon and the
// activity points it brought.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "engine/object/handle.h"
#include "engine/object/marks.h"

namespace Game {
struct HonjinFinishedDate;
}

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace vorda {

/// One line of a log: an entry, a delegation under way, a date line or a blank line.
struct JournalLogData {
  JournalLogData(std::shared_ptr<Game::HonjinFinishedDate> e, bool isdone, bool isnew);
  JournalLogData(int64_t HonjinFinishTime, bool isdone, bool showdm);

  /// By time: 1 when this one is later, 0 when equal, -1 when earlier.
  int CompareTo(const JournalLogData& other) const;

  /// An entry of the log, rather than a delegation under way, a date line or a blank line.
  bool isDone = false;
  /// Unread when the log was built; cleared once its line has shown it.
  bool isnew = false;
  /// Server seconds.
  int64_t longtime = 0;
  /// The cache's own record, so that marking it read shows everywhere. Null for date and blank lines.
  std::shared_ptr<Game::HonjinFinishedDate> cell;
  DateTime dt{1970, 1, 1};
  bool showday = false;
};

/// Whether the record is still unread; an unread one is marked read, so that it is new on one line only.
bool MarkRead(Game::HonjinFinishedDate& record);

/// The local day of server seconds.
DateTime DayOfLine(int64_t seconds);

/// The day of `lllll` (server seconds); a date line is added to `list` first when its month or day differs from that of
/// `lastDT`. The year is not compared.
template <std::derived_from<JournalLogData> Line>
DateTime InsertDateLine(std::vector<std::shared_ptr<Line>>& list, DateTime lastDT, int64_t lllll) {
  const DateTime day = DayOfLine(lllll);
  if (day.Month() != lastDT.Month() || day.Day() != lastDT.Day())
    list.push_back(std::make_shared<Line>(lllll, false, true));
  return day;
}

/// The builders of each kind of entry and the activity change, which both logs' cells have for scripts to call or
/// replace.
class JournalEntryBuilders {
 public:
  virtual void Honjin() = 0;
  virtual void Tale() = 0;
  virtual void Prize() = 0;
  virtual void Faker() = 0;
  virtual void Tryst() = 0;
  virtual void ValueShow() = 0;

 protected:
  ~JournalEntryBuilders() = default;
};

/// Writes an entry into the parts of a log cell. The journal and the welcome log differ in how they mark a new line.
class JournalLineWriter {
 public:
  enum class Style {
    /// A new home-location line shows the glow once; a new line that added points has the new-entry colour.
    Journal,
    /// A new line has no marker and no colour of its own.
    Welcome,
  };

  /// The cell's own colours, which scripts may change; only the journal's cell has, and marks a new line with,
  /// `contentnewcolor`.
  struct Colours {
    const uint32_t* contentnewcolor = nullptr;
    const uint32_t* contentnormalcolor = nullptr;
    const uint32_t* contentsubcolor = nullptr;
    const uint32_t* addcolor = nullptr;
    const uint32_t* subcolor = nullptr;
  };

  Style style = Style::Journal;
  Colours colours;
  Handle<engine::Image> type;
  Handle<engine::Text> content;
  Handle<engine::Text> add;
  Handle<engine::GameObject> glow;
  /// The cell whose builders write each kind of entry, so that a script's replacement of one is what runs; without
  /// one, the writer's own do.
  TRANSIENT JournalEntryBuilders* builders = nullptr;

  /// A writer into the parts of a log cell, which the journal's and the welcome log's cells name alike.
  template <typename Cell>
  static JournalLineWriter For(Style style, Cell& cell) {
    Colours colours{.contentnormalcolor = &cell.contentnormalcolor,
                    .contentsubcolor = &cell.contentsubcolor,
                    .addcolor = &cell.addcolor,
                    .subcolor = &cell.subcolor};
    if constexpr (requires { cell.contentnewcolor; }) colours.contentnewcolor = &cell.contentnewcolor;
    return {.style = style,
            .colours = colours,
            .type = cell.type,
            .content = cell.content,
            .add = cell.add,
            .glow = cell.HonJinJournalPanel_glow,
            .builders = &cell};
  }

  /// Hides the new marker, then writes the line by the kind of its record. A reused cell starts from the first icon and
  /// the normal colour, so nothing of the line it showed before remains.
  void ShowHonjinFinishedDate(JournalLogData& line) const;

  // The builders of the five kinds, and the activity change that each ends with. The line carries a record.
  void Honjin(JournalLogData& line) const;
  void Tale(const JournalLogData& line) const;
  void Prize(const JournalLogData& line) const;
  void Faker(const JournalLogData& line) const;
  void Tryst(const JournalLogData& line) const;
  void ValueShow(const JournalLogData& line) const;

 private:
  void Show(const char* icon, const std::string& text) const;
  void SetText(const std::string& text) const;
  /// The cell's builder where there is a cell, the writer's own otherwise.
  template <void (JournalEntryBuilders::*OfCell)(), auto OfWriter, typename Line>
  void Build(Line& line) const;
};

}  // namespace vorda
