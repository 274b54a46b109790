// The journal's and the welcome's logs: what goes in, in which order, with which date lines and blanks, and what each
// kind of entry says.
#include <gmock/gmock.h>

#include "core/util/values.h"
#include "design/home/hon_jin_config.h"
#include "engine/object/reflection.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_bar.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/red_alert.h"
#include "home/screens/hon_jin_journal_panel.h"
#include "home/screens/honjin_welcome_panel.h"
#include "net/records/home_records.h"
#include "script/vorda_lua.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/time_zone.h"
#include "support/ui.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using Kind = Game::HonjinFinishedType;

// In seconds, the unit of the finish times that the tests give their records.
constexpr int64_t kDay = 24 * 60 * 60;
/// 2024-05-03 12:00 UTC.
constexpr int64_t kMay3 = 1714737600;

// Returns a shared pointer, so a test can put the record in the cache and later read back the mark
// a panel left on it. Fields without a parameter here, such as TargetHero, are set afterwards
// through the pointer.
std::shared_ptr<Game::HonjinFinishedDate> Entry(Kind type, int id, int64_t time, int activity = 0, int read = 0) {
  return std::make_shared<Game::HonjinFinishedDate>(Game::HonjinFinishedDate{
      .Type = type, .ID = id, .HonjinFinishTime = time, .ActivityAdd = activity, .ReadFlag = read});
}

// Gives null when the list has no value at the index. The tests dereference the result at once, so
// they must ask for an index that the list holds.
template <class Panel>
std::shared_ptr<JournalLogData> LineAt(const Panel& panel, int index) {
  return panel.gridCard->dataList.At(index).value_or(nullptr);
}

/// Each shown line as "date M/D", "blank", or the record's id, with "+" for a delegation under way.
template <class Panel>
std::vector<std::string> Lines(const Panel& panel) {
  std::vector<std::string> lines;
  for (int i = 0; i < panel.gridCard->dataList.Count(); ++i) {
    const std::shared_ptr<JournalLogData> line = LineAt(panel, i);
    // The date flag is asked first, so a date line is reported as a date whether or not it carries
    // a record. A line with neither flag nor record is a blank.
    if (line->showday) {
      lines.push_back("date " + std::to_string(line->dt.Month()) + "/" + std::to_string(line->dt.Day()));
    } else if (!line->cell) {
      lines.push_back("blank");
    } else {
      // A record with id 104 reads "104" when finished and "+104" while it is still under way.
      lines.push_back((line->isDone ? "" : "+") + std::to_string(line->cell->ID));
    }
  }
  return lines;
}

class HomeLogs : public testing::Test {
 protected:
  // The local dates in these tests are those of UTC.
  test::TimeZone zone{"UTC0"};
  // Members are built in the order they are declared, so the time zone is in force before the UI
  // starts, and the UI is up before the login.
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  // A reference to the shared cache, not a copy: the records a test assigns to listhonjinfinish
  // are the ones the panels list.
  RedAlert& cache = RedAlert::_();
};

TEST_F(HomeLogs, TheJournalListsTheLogByDayThenTheDelegationsUnderWayAndMarksTheUnreadRead) {
  // Akari stands at her delegation, which she is doing now.
  const std::vector<Game::HonjinDate> places{{.HonjinID = 104, .HonjinState = 1, .HonjinArea = 1, .HonjinPost = 104}};
  const std::vector<Game::HonjinFinishedDate> none;
  const std::vector<Game::HonjinTaskData> tasks;
  // The delegation under way comes from the places given here, not from the finished log. It is
  // the source of the "+104" line.
  cache.HonJinData(&places, &none, &tasks);
  cache.HonjinDataReal();
  // The records are deliberately out of order in time. The last lies 366 days before 3 May 2024,
  // and as that span includes 29 February 2024, it falls on 3 May 2023: same month and day,
  // another year.
  cache.listhonjinfinish = {Entry(Kind::HonjinFinishedType_Tryst, 101, kMay3 + kDay),
                            Entry(Kind::HonjinFinishedType_Faker, 1, kMay3, 0, 2),
                            Entry(Kind::HonjinFinishedType_Faker, 2, kMay3 + 60),
                            Entry(Kind::HonjinFinishedType_Tale, 1, kMay3 - 366 * kDay)};

  const Handle<HonJinJournalPanel> journal = ui->OpenWindow<HonJinJournalPanel>();
  journal->ReFresh();

  // The same day of another year shares the date line of the day before it.
  EXPECT_THAT(Lines(*journal), ElementsAre("date 5/3", "1", "1", "2", "date 5/4", "101", "+104", "blank", "blank"));
  // Only an unread record is marked read; one marked otherwise keeps its mark.
  std::vector<int> marks;
  // The marks follow the order of the cache: the three records that began with 0 now have 1, and
  // the second keeps its 2.
  for (const auto& e : cache.listhonjinfinish) marks.push_back(e->ReadFlag);
  EXPECT_THAT(marks, ElementsAre(1, 2, 1, 1));
  // Index 0 is the date line and index 1 the record from the year before, so index 2 is the record
  // marked 2 and index 3 is one that was unread.
  EXPECT_FALSE(LineAt(*journal, 2)->isnew) << "it was read before";
  EXPECT_TRUE(LineAt(*journal, 3)->isnew);

  // Built again, nothing is new any more.
  journal->ReFresh();
  // The first build turned each 0 into 1, so the second build finds no unread record to flag as
  // new.
  for (int i = 0; i < journal->gridCard->dataList.Count(); ++i) EXPECT_FALSE(LineAt(*journal, i)->isnew) << i;
}

TEST_F(HomeLogs, AnEmptyJournalHoldsTwoBlankLinesAfterTheEpoch) {
  const Handle<HonJinJournalPanel> journal = ui->OpenWindow<HonJinJournalPanel>();
  journal->ReFresh();
  EXPECT_THAT(Lines(*journal), ElementsAre("blank", "blank"));
  // With no record to follow, the blanks take their times from just after zero, and the second one
  // stands at 2.
  EXPECT_EQ(LineAt(*journal, 1)->longtime, 2);
}

TEST_F(HomeLogs, TheWelcomeListsWhatFinishedSinceTheLogoutNewestFirstFilledOutWithBlanks) {
  const Handle<HonJinGod> home = HonJinGod::Instance();
  // The logout second itself counts as since the logout: the record made for i = 0 has exactly
  // this time and is still part of the expected sum.
  home->_LastOfflineTime = kMay3;
  struct Case {
    int records;
    size_t lines;
  };
  // Blanks fill a short list, and fewer are needed as records are added: no record gives 3 lines,
  // two give 4, four give 5, and six records fill 6 lines without a blank.
  for (const Case c : {Case{0, 3}, {1, 3}, {2, 4}, {3, 4}, {4, 5}, {6, 6}}) {
    // This record is one second too old. If it were listed, its 5 points would raise the sum and
    // its mark would no longer be 0.
    cache.listhonjinfinish = {Entry(Kind::HonjinFinishedType_Faker, 99, kMay3 - 1, 5)};
    // Times rise with i, so the newest record is the last one added. Each brings 2 points, and the
    // first is already marked 2.
    for (int i = 0; i < c.records; ++i)
      cache.listhonjinfinish.push_back(Entry(Kind::HonjinFinishedType_Faker, i, kMay3 + i, 2, i == 0 ? 2 : 0));
    const Handle<HonjinWelcomePanel> welcome = ui->OpenWindow<HonjinWelcomePanel>();
    EXPECT_EQ(welcome->gridCard->dataList.Count(), static_cast<int>(c.lines)) << c.records << " records";
    // Right after opening, the arrow depends on the number of lines, blanks included: two records
    // make 4 lines and show it, one record makes 3 and does not.
    EXPECT_EQ(welcome->arrow->IsActiveSelf(), c.lines >= 4) << c.records << " records";
    EXPECT_EQ(welcome->txtaddactive->GetText(), "+" + std::to_string(2 * c.records));
    // The points held at the logout are worked out backwards, as the present count of item 15 less
    // what the listed records added: with three records, the count less 6.
    EXPECT_EQ(home->_LastOfflineActive, store->GetItemCount(15) - 2 * c.records);
    // From two records on, the order can be seen: with three, the first line must have id 2.
    if (c.records >= 2) {
      EXPECT_EQ(LineAt(*welcome, 0)->cell->ID, c.records - 1) << "the newest first";
    }
    EXPECT_EQ(cache.listhonjinfinish.front()->ReadFlag, 0) << "one a second before the logout is not listed";
    if (c.records > 0) EXPECT_EQ(cache.listhonjinfinish[1]->ReadFlag, 2) << "a read record keeps its mark";
    // The scroll bar alone decides the arrow, however short the list.
    welcome->_Scrollbar->onValueChanged.Raise(0.06f);
    // The limit lies between the two values raised here: 0.06 shows the arrow and 0.05 hides it,
    // even for the case with no records, whose arrow was hidden on opening.
    EXPECT_TRUE(welcome->arrow->IsActiveSelf()) << c.records << " records";
    welcome->_Scrollbar->onValueChanged.Raise(0.05f);
    EXPECT_FALSE(welcome->arrow->IsActiveSelf()) << c.records << " records";
    // Closed in every round, so that the next case opens the welcome on its own set of records.
    welcome->Close();
  }
}

// A negative answer puts the line itself first, so the later time gives -1 against the earlier
// one, and equal times give 0.
TEST_F(HomeLogs, TheWelcomesLinesCompareTheLaterFirst) {
  const HonjinWelcomePanel::LogData earlier(kMay3, false, false);
  const HonjinWelcomePanel::LogData later(kMay3 + kDay, false, false);
  EXPECT_EQ(later.CompareTo(earlier), -1);
  EXPECT_EQ(earlier.CompareTo(later), 1);
  EXPECT_EQ(later.CompareTo(later), 0);
}

TEST_F(HomeLogs, TheWelcomeOpensOnceAfterALongEnoughAbsence) {
  const Handle<HonJinGod> home = HonJinGod::Instance();
  // The record is 60 seconds old and so lies within both absences tried below, 100 seconds and two
  // hours. There is something to list each time, and its lack cannot explain a refusal.
  cache.listhonjinfinish = {Entry(Kind::HonjinFinishedType_Faker, 1, store->CurServerTime() - 60)};
  home->_LastOfflineTime = store->CurServerTime() - 100;
  EXPECT_FALSE(store->ShowHonjinWelcome()) << "too short an absence";
  // Even a refused attempt sets the flag. That is why the two-hour absence is refused next,
  // although it is long enough.
  EXPECT_TRUE(HonJinGod::_is_opened) << "and none later in this login";
  home->_LastOfflineTime = store->CurServerTime() - 2 * 3600;
  EXPECT_FALSE(store->ShowHonjinWelcome());

  // With the flag cleared by hand, the same two-hour absence now opens the welcome.
  HonJinGod::_is_opened = false;
  ASSERT_TRUE(store->ShowHonjinWelcome());
  const Handle<HonjinWelcomePanel> welcome = ui->GetPanel("HonjinWelcomePanel").As<HonjinWelcomePanel>();
  ASSERT_TRUE(welcome);
  welcome->OnClose();
  EXPECT_TRUE(HonJinGod::_is_opened);
}

/// The parts of one line, as a cell of the journal has them.
class JournalLine : public HomeLogs {
 protected:
  // The line is local, so a change the writer makes to its isnew is lost here. Tests that check
  // that flag build their own line and call the writer directly.
  std::string Write(const std::shared_ptr<Game::HonjinFinishedDate>& record, bool isDone = true, bool isnew = false) {
    JournalLogData line(record, isDone, isnew);
    writer.ShowHonjinFinishedDate(line);
    return writer.content->GetText();
  }

  /// A cell of the journal's own list.
  Handle<GameObject> cell = [this] {
    // The journal is opened and filled first, and the writer's image, texts and glow are then
    // looked up inside this cell.
    const Handle<HonJinJournalPanel> journal = ui->OpenWindow<HonJinJournalPanel>();
    journal->ReFresh();
    return journal->gridCard->Source();
  }();
  /// The colours of the journal's cell.
  const uint32_t newColour = 0x850000FF, normalColour = 0x272020FF, takenColour = 0x526BBDFF, addColour = 0x983702FF;
  // The writer keeps the addresses of the fixture's colours and the parts found in the cell, so
  // both must stay declared above it. Taken points use one colour for the sentence and for the
  // number.
  JournalLineWriter writer{.colours = {.contentnewcolor = &newColour,
                                       .contentnormalcolor = &normalColour,
                                       .contentsubcolor = &takenColour,
                                       .addcolor = &addColour,
                                       .subcolor = &takenColour},
                           .type = test::Find<engine::Image>(cell, "type"),
                           .content = test::Find<engine::Text>(cell, "content"),
                           .add = test::Find<engine::Text>(cell, "add"),
                           .glow = cell->FindInTree("HonJinJournalPanel_glow")};
};

TEST_F(JournalLine, EachKindSaysWhatItsRowSaysOrNamesTheMissingRow) {
  struct Case {
    Kind type;
    int id;
    int hero;
    int autoFinish;
    std::string text;
  };
  // For id 104 the AutoFinishFlag picks the sentence: 0 says the player took the note, 1 says
  // Akari did, and 2 leaves the text empty. A missing row is named in the text with its id, and a
  // kind outside the known ones, such as 9, writes nothing.
  const Case cases[] = {
      {Kind::HonjinFinishedType_Honjin, 103, 1, 0, "You did her a favor."},
      {Kind::HonjinFinishedType_Honjin, 104, 1, 0, "You took a note from Akari to Mio."},
      {Kind::HonjinFinishedType_Honjin, 104, 1, 1, "Akari took her note to Mio herself."},
      {Kind::HonjinFinishedType_Honjin, 104, 1, 2, ""},
      {Kind::HonjinFinishedType_Honjin, 205, 0, 0, "Yuna kept watch from the roof."},
      {Kind::HonjinFinishedType_Honjin, 206, 0, 0, "206 is not exist"},
      {Kind::HonjinFinishedType_Tale, 77, 0, 0, "ActivityTaleConfig No Data 77"},
      {Kind::HonjinFinishedType_Prize, 5, 42, 0, "PrizeTalkConfig No Data 5"},
      {Kind::HonjinFinishedType_Faker, 1, 0, 0, "The inn opened its doors again."},
      {Kind::HonjinFinishedType_Faker, 3, 0, 0, "HonjinJournalFakeConfig No Data 3"},
      {Kind::HonjinFinishedType_Tryst, 101, 1, 0, "You spent an afternoon with Akari."},
      {Kind::HonjinFinishedType_Tryst, 102, 1, 0, "TrystConfig No Data 102"},
      {Kind{9}, 1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    // A fresh record for each case, since the hero and the flag are written into it.
    const auto record = Entry(c.type, c.id, kMay3);
    record->TargetHero = c.hero;
    record->AutoFinishFlag = c.autoFinish;
    EXPECT_EQ(Write(record), c.text) << static_cast<int>(c.type) << " " << c.id;
  }
  // The same id 104 that gives a sentence when finished gives a title while isDone is false.
  EXPECT_EQ(Write(Entry(Kind::HonjinFinishedType_Honjin, 104, kMay3), false), "A Note for Mio") << "under way";
}

TEST_F(JournalLine, TheChangeAndTheColoursFollowThePointsAndAReusedCellForgetsTheLastLine) {
  Write(Entry(Kind::HonjinFinishedType_Faker, 1, kMay3, -3));
  // The minus sign comes with the number, while a gain gets its plus sign added: -3 reads "-3" and
  // 4 reads "+4".
  EXPECT_EQ(writer.add->GetText(), "-3");
  EXPECT_EQ(writer.content->GetColor(), ExtentionNorra::ToColor(0x526BBDFF));

  // A new line that added points has the new colour; a home-location line shows the glow instead, once.
  Write(Entry(Kind::HonjinFinishedType_Faker, 1, kMay3, 4), true, true);
  EXPECT_EQ(writer.add->GetText(), "+4");
  EXPECT_EQ(writer.content->GetColor(), ExtentionNorra::ToColor(0x850000FF));
  // Kept as a named line because the writer clears its isnew when it shows the glow, and that has
  // to be read afterwards. The sentence then has the normal colour, although the line was new and
  // added points.
  JournalLogData place(Entry(Kind::HonjinFinishedType_Honjin, 103, kMay3, 4), true, true);
  writer.ShowHonjinFinishedDate(place);
  EXPECT_TRUE(writer.glow->IsActiveSelf());
  EXPECT_FALSE(place.isnew);
  EXPECT_EQ(writer.content->GetColor(), ExtentionNorra::ToColor(0x272020FF));

  // No change leaves the normal colour, not the last line's.
  Write(Entry(Kind::HonjinFinishedType_Faker, 1, kMay3, -3));
  Write(Entry(Kind::HonjinFinishedType_Faker, 1, kMay3, 0));
  // A change of 0 empties the text instead of writing "+0", and the colour of the -3 line just
  // before must be gone.
  EXPECT_EQ(writer.add->GetText(), "");
  EXPECT_EQ(writer.content->GetColor(), ExtentionNorra::ToColor(0x272020FF));
  EXPECT_FALSE(writer.glow->IsActiveSelf());

  // The welcome has neither glow nor colour of its own.
  writer.style = JournalLineWriter::Style::Welcome;
  // The same kind of line lit the glow in the journal's style. Here the glow stays dark, yet isnew
  // is cleared all the same.
  JournalLogData welcomed(Entry(Kind::HonjinFinishedType_Honjin, 103, kMay3, 4), true, true);
  writer.ShowHonjinFinishedDate(welcomed);
  EXPECT_FALSE(writer.glow->IsActiveSelf());
  EXPECT_FALSE(welcomed.isnew);
  // In the journal's style this new line with +4 had the colour 0x850000FF; here it gets the
  // normal one.
  Write(Entry(Kind::HonjinFinishedType_Faker, 1, kMay3, 4), true, true);
  EXPECT_EQ(writer.content->GetColor(), ExtentionNorra::ToColor(0x272020FF));
}

TEST(JournalMembers, BothLogsCellsHaveTheBuildersOfEachKindForScripts) {
  for (const engine::Class* cell :
       {&engine::ClassOf<HonJinJournalPanel::LogView>(), &engine::ClassOf<HonjinWelcomePanel::LogView>()}) {
    for (const char* name : {"Honjin", "Tale", "Prize", "Faker", "Tryst", "ValueShow"}) {
      const auto builders = cell->FindMethods(name).methods;
      // Exactly one method per name and no parameters, so a script that replaces a builder by name
      // meets no overloads and receives just the cell itself.
      ASSERT_EQ(builders.size(), 1u) << name;
      EXPECT_TRUE(builders[0]->Parameters().empty()) << name;
    }
  }
}

TEST_F(HomeLogs, BothLogsCellsColourTheirLinesWithTheirOwnColoursWhichScriptsReach) {
  // The welcome's list leaves out contentnewcolor, in keeping with its lines having no colour for
  // new entries.
  for (const auto& [cell, names] :
       {std::pair{&engine::ClassOf<HonJinJournalPanel::LogView>(),
                  std::vector{"contentnewcolor", "contentnormalcolor", "contentsubcolor", "addcolor", "subcolor"}},
        {&engine::ClassOf<HonjinWelcomePanel::LogView>(),
         std::vector{"contentnormalcolor", "contentsubcolor", "addcolor", "subcolor"}}}) {
    for (const char* name : names) EXPECT_TRUE(cell->FindField(name)) << cell->Name() << "." << name;
  }
  cache.listhonjinfinish = {Entry(Kind::HonjinFinishedType_Faker, 1, kMay3, 2)};
  const Handle<HonJinJournalPanel> journal = ui->OpenWindow<HonJinJournalPanel>();
  journal->ReFresh();
  // The colour is changed on the live cells between two refreshes, so it appears only if the
  // writing reads the cell's own field at that moment and not a fixed value.
  for (const Handle<HonJinJournalPanel::LogView>& view : journal->gridCard->GetItemList()) view->addcolor = 0x00FF00FF;
  journal->ReFresh();
  bool seen = false;
  for (const auto& add : journal->gridCard->Source()->GetComponentsInChildren<engine::Text>()) {
    // The cells hold other texts too, so the change is picked out by its content. Without the seen
    // flag, the test would pass even if no text matched.
    if (add->GetText() != "+2") continue;
    seen = true;
    EXPECT_EQ(add->GetColor(), ExtentionNorra::ToColor(0x00FF00FF)) << "the cell's colour, as a script set it";
  }
  EXPECT_TRUE(seen);
}

TEST(JournalMembers, BothLogsHaveTheirDateLineInserterForScripts) {
  // Found by its exact name, with a single overload, in both panels.
  for (const engine::Class* log : {&engine::ClassOf<HonJinJournalPanel>(), &engine::ClassOf<HonjinWelcomePanel>()})
    EXPECT_EQ(log->FindMethods("Insetddd").methods.size(), 1u) << log->Name();
}

/// Every text that the shown cells of a log write.
template <class Panel>
std::vector<std::string> CellTexts(const Panel& panel) {
  std::vector<std::string> texts;
  // The template keyword is required because the panel's type depends on the template parameter;
  // without it the angle bracket would be read as a comparison.
  for (const auto& text : panel.gridCard->Source()->template GetComponentsInChildren<engine::Text>())
    texts.push_back(text->GetText());
  return texts;
}

TEST_F(HomeLogs, AScriptsReplacementOfACellsBuilderWritesThatKindOfLineInBothLogs) {
  // One second before the earlier record, so the welcome lists both records just as the journal
  // does.
  HonJinGod::Instance()->_LastOfflineTime = kMay3 - 1;
  cache.listhonjinfinish = {Entry(Kind::HonjinFinishedType_Tale, 77, kMay3, 3),
                            Entry(Kind::HonjinFinishedType_Faker, 1, kMay3 + 60, 2)};
  // Both classes need their own replacement, as each has its own cell type. Tale is replaced for
  // the story record and ValueShow for the change that the Faker record shows.
  VordaLua::DoString(R"(
    for _, log in ipairs({vorda.HonJinJournalPanel.LogView, vorda.HonjinWelcomePanel.LogView}) do
      hotfix(log, "Tale", function(self) self.content:SetText("retold") end)
      hotfix(log, "ValueShow", function(self) self.add:SetText("counted") end)
    end)");
  const Handle<HonJinJournalPanel> journal = ui->OpenWindow<HonJinJournalPanel>();
  journal->ReFresh();
  const std::vector<std::string> inJournal = CellTexts(*journal);
  // The welcome needs no refresh call: opening it already fills its cells.
  const std::vector<std::string> inWelcome = CellTexts(*ui->OpenWindow<HonjinWelcomePanel>());
  // The texts are copied by now, so the replacements can be taken out before the checks, and a
  // failed check cannot leave them in place.
  VordaLua::DoString(R"(
    for _, log in ipairs({vorda.HonJinJournalPanel.LogView, vorda.HonjinWelcomePanel.LogView}) do
      hotfix(log, "Tale", nil)
      hotfix(log, "ValueShow", nil)
    end)");

  // The replaced story builder writes its line and shows no change of its own (+3); the inn's line ends with the
  // replaced change in place of its +2.
  for (const auto& texts : {inJournal, inWelcome}) {
    // A superset is enough, because the cells also hold texts that this test does not care about.
    EXPECT_THAT(texts, testing::IsSupersetOf({"retold", "The inn opened its doors again.", "counted"}))
        << testing::PrintToString(texts);
    // Either number would mean that an original builder still wrote its change: +3 belongs to the
    // story record and +2 to the other.
    EXPECT_THAT(texts, testing::Not(testing::AnyOf(testing::Contains("+3"), testing::Contains("+2"))))
        << testing::PrintToString(texts);
  }
}

}  // namespace
}  // namespace vorda
