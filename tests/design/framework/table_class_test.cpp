/*
 * Checks the base classes that table types are built on, and the loader that fills a list of such
 * tables. Small table types defined here read rows supplied as text by ProvideTable, so a test can
 * change the source and see what a plain access, a reset or a failed read makes of it. `_()` loads
 * a table on first use, InitOrReset(true) reads it again, and ParseKey looks only in a table that
 * has finished a load. The DesignLoading fixture drives a loader frame by frame and records its
 * progress in a string.
 */
#include <gmock/gmock.h>

#include "design/framework/table/design_loader.h"
#include "design/row_ids.h"
#include "engine/scene/game_object.h"
#include "fixtures/sample_tables.h"
#include "support/fix64_printer.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/tables.h"
#include "support/warnings.h"

namespace vorda {
namespace {

using test::Each;
using test::Glow;
using test::LanternConfig;
using test::ProvideTable;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

// The first header line gives the column kinds and the second their names; `rows` follows directly
// and must fill all eight columns.
void ProvideLanterns(const std::string& rows) {
  ProvideTable("Lantern", "KN,S,F,D,N,N,N[],S[]\nid,Title,range,power,lit,glow,moods,tags\n" + rows);
}

void ProvideLantern(const std::string& name) { ProvideLanterns("1," + name + ",0,0,0,0,nil,nil"); }

/// Reads the lanterns, which are loaded after it, and its own table.
struct StreetConfig : SingletonConfig<PairKey<int, std::string>, StreetConfig> {
  void InitInstance() override {
    for (auto [row, cells] : ReadRows("Street")) {
      // The first access to the lanterns loads that table in the middle of this read. A lantern id
      // without a row gives null, as for street "Low" with lantern 9.
      row->lantern = LanternConfig::_()->GetData(cells.Int("lantern"));
      // Within its own read, `_()` gives the table being filled and does not start another load.
      // The count is taken before the row is added, so the first row gets 0 and the second 1.
      row->position = static_cast<int>(_()->Rows().size());
      TryAddItem({cells.Int("town"), cells.String("name")}, row);
    }
  }

  const LanternConfig* lantern = nullptr;
  int position = 0;
};

// Takes the base as a parameter, so one reader serves both the unique and the grouped kind of
// second key.
template <template <class, class, class> class Base>
struct Gait : Base<int, std::string, Gait<Base>> {
  void InitInstance() override {
    for (auto [row, cells] : this->ReadRows("Gait")) {
      row->line = cells.Index();
      // The two keys are added separately, the id first. A row whose id is taken can still be
      // found by its name, and a fault in reading the name leaves the row filed under its id.
      this->TryAddItem(cells.Int("id"), row);
      this->TryAddItem(cells.String("name"), row);
    }
  }

  int line = 0;
};

/// Answers a missing key with the row of key 0, as some tables do.
struct SignConfig : SingletonConfig<int, SignConfig> {
  void InitInstance() override {
    for (auto [row, cells] : ReadRows("Sign")) TryAddItem(cells.Int("id"), row);
  }

  // Hides the base's lookup, so callers that go through SignConfig get the fallback. The result is
  // null only when row 0 is missing too.
  SignConfig* GetData(int key) const {
    SignConfig* row = SingletonConfig::GetData(key);
    return row ? row : SingletonConfig::GetData(0);
  }
};

/// Reads its columns in an order that depends on the row.
struct TurnConfig : SingletonConfig<int, TurnConfig> {
  void InitInstance() override {
    for (auto [row, cells] : ReadRows("Turn")) {
      // A row asks for its columns either last to first or first, second and first again, so a
      // reader that merely moved forward from the previous column would fail.
      if (cells.Int("backwards") > 0) {
        row->read = {cells.String("second"), cells.String("first")};
      } else {
        row->read = {cells.String("first"), cells.String("second"), cells.String("first")};
      }
      TryAddItem(cells.Int("id"), row);
    }
  }

  std::vector<std::string> read;
};

/// Each row names the row before it, in its own table.
struct ChainConfig : SingletonConfig<int, ChainConfig> {
  void InitInstance() override {
    for (auto [row, cells] : ReadRows("Chain")) {
      // The lookup comes before the row itself is added, so a row can find the rows above it but
      // not itself or a later one.
      row->previous = ParseKey<ChainConfig>(cells.Int("previous"));
      TryAddItem(cells.Int("id"), row);
    }
  }

  const ChainConfig* previous = nullptr;
};

/// Reads its text column as a number.
struct KindConfig : SingletonConfig<int, KindConfig> {
  void InitInstance() override {
    for (auto [row, cells] : ReadRows("Kind")) {
      row->number = cells.Int("name");
      TryAddItem(cells.Int("id"), row);
    }
  }

  // Starts at -1, so that a 0 read from the column differs from a field that was never set.
  int number = -1;
};

/// A keyed store filled at run time, whose reader only makes the dictionary.
struct NoteStore : SingletonConfig<int, NoteStore> {
  void InitInstance() override { InitDataDic(0); }

  /// Keeps a row under `key` without asking for the table object.
  static void Keep(int key) {
    // Makes the dictionary here, because the table's reader may not have run yet.
    InitDataDic(0);
    TryAddItem(key, NewRow());
  }
};

// Both the id 1 and the name "walk" occur twice, on different pairs of rows, which lets the tests
// tell the two keys apart.
constexpr char kGaits[] = "N,S\nid,name\n1,walk\n1,run\n2,walk";
constexpr char kStreets[] = "N,S,N\ntown,name,lantern\n1,High,1\n1,Low,9";

TEST(TableClass, ColumnsFillMarkedFieldsAndTheFirstRowOfAKeyWins) {
  ProvideLanterns("9,Paper,1.5,0.25,2,2,1|2,a|b\n4,Stone,0,0,-1,0,nil,nil\n9,Again,0,0,0,0,nil,nil");
  const LanternConfig* paper = LanternConfig::_()->GetData(9);
  EXPECT_EQ(paper->name, "Paper");
  EXPECT_EQ(paper->range, 1.5f);
  EXPECT_EQ(paper->power, Fix64::Parse("0.25"));
  // The cell holds 2 here and -1 in row 4, which reads as false, so the flag is not a plain test
  // for nonzero.
  EXPECT_TRUE(paper->lit);
  EXPECT_EQ(paper->glow, Glow::Cold);
  EXPECT_THAT(paper->moods, ElementsAre(Glow::Warm, Glow::Cold));
  EXPECT_THAT(paper->tags, ElementsAre("a", "b"));
  // No column fills this field, so it keeps its initial value.
  EXPECT_EQ(paper->unbound, -1);

  EXPECT_FALSE(LanternConfig::_()->GetData(4)->lit);
  EXPECT_EQ(LanternConfig::_()->GetData(5), nullptr);
  EXPECT_THAT(LanternConfig::_()->GetDataList(), ElementsAre(paper, LanternConfig::_()->GetData(4)));
}

TEST(TableClass, AColumnOfAnotherKindReadsAsItsDefaultWithoutAWord) {
  ProvideTable("Kind", "KN,S\nid,name\n1,one\n2,two");
  const test::WarningLog warnings;
  EXPECT_EQ(KindConfig::_()->GetData(1)->number, 0);
  EXPECT_THAT(warnings.messages, IsEmpty());
}

TEST(TableClass, EachCellIsFoundWhateverOrderTheReaderAsksIn) {
  ProvideTable("Turn", "KN,N,S,S\nid,backwards,first,second\n1,0,a,b\n2,1,c,d\n3,1,e,f\n4,0,g,h");
  EXPECT_THAT(Each(TurnConfig::_()->Rows(), &TurnConfig::read),
              ElementsAre(ElementsAre("a", "b", "a"), ElementsAre("d", "c"), ElementsAre("f", "e"),
                          ElementsAre("g", "h", "g")));
}

// Pointers to old rows stay usable after a reload, but they show the old values. Code that wants
// the new ones has to look the row up again.
TEST(TableClass, AReloadMakesNewRowsAndKeepsTheOldOnesValid) {
  ProvideLantern("Old");
  const LanternConfig* old = LanternConfig::_()->GetData(1);
  const RowDictionary<int>* dictionary = LanternConfig::_()->GetDataDic();
  ProvideLantern("New");
  // Without a reset the changed source is not read: the same row comes back.
  EXPECT_EQ(LanternConfig::InitOrReset(false)->GetData(1), old);
  const LanternConfig* reloaded = LanternConfig::InitOrReset(true);
  EXPECT_EQ(reloaded->GetData(1)->name, "New");
  EXPECT_EQ(old->name, "Old");
  EXPECT_EQ(reloaded->DataDic(), dictionary) << "the one dictionary, filled again";
  EXPECT_THAT(reloaded->GetObjectList(), ElementsAre(reloaded->GetData(1)));
}

TEST(TableClass, AResetOfATableNeverLoadedLoadsItOnceAndKeepsItsRows) {
  // The row is stored before the table object exists. The first reset counts as the first load and
  // keeps row 7; the second finds a loaded table and empties it.
  NoteStore::Keep(7);
  EXPECT_NE(NoteStore::InitOrReset(true)->GetData(7), nullptr);
  EXPECT_EQ(NoteStore::InitOrReset(true)->GetData(7), nullptr) << "a loaded table is emptied and read again";
}

TEST(TableClass, AFailedReadKeepsItsTableAsFarAsItGotUnregisteredUntilAReset) {
  // The reader asks for a column `name` that this header lacks. Row 1 is filed under its id before
  // the fault, and row 2 is never reached.
  ProvideTable("Gait", "N,S\nid,title\n1,walk\n2,run");
  using Table = Gait<SingletonConfigKey2>;
  {
    const test::WarningLog warnings;
    EXPECT_THROW(Table::_(), std::out_of_range);
    EXPECT_THAT(warnings.messages, IsEmpty()) << "the fault is the caller's to tell";
  }
  ProvideTable("Gait", "N,S\nid,name\n3,crawl");
  EXPECT_THAT(Table::_()->Keys(), ElementsAre(1)) << "the row added before the read failed, and no second read";
  // Asking without a reset does not try again either; the half-read table stays until
  // InitOrReset(true) reads "crawl" and registers it.
  EXPECT_EQ(Table::InitOrReset(false), Table::_());
  test::ExpectError("还未初始化");
  EXPECT_EQ(ParseKey<Table>(1), nullptr);
  EXPECT_THAT(Table::InitOrReset(true)->Keys(), ElementsAre(3));
  EXPECT_EQ(ParseKey<Table>(3), Table::_()->GetData(3));
}

TEST(TableClass, AReaderLoadsOtherTablesAndSeesItsOwnRowsSoFar) {
  ProvideLantern("Paper");
  ProvideTable("Street", kStreets);
  EXPECT_EQ(StreetConfig::_()->GetData({1, "High"})->lantern->name, "Paper");
  EXPECT_EQ(StreetConfig::_()->GetData({1, "Low"})->position, 1);
  EXPECT_FALSE(StreetConfig::_()->ContainsKey({1, "low"}));
}

TEST(TableClass, ParseKeyNeverLoads) {
  ProvideLantern("Paper");
  test::ExpectError("test::LanternConfig 还未初始化");
  EXPECT_EQ(ParseKey<LanternConfig>(1), nullptr);
  // An empty list means that ids were given but nothing was found, while nullopt means that there
  // were no ids at all.
  EXPECT_THAT(ParseKeys<LanternConfig>(std::vector{1}), Optional(IsEmpty())) << "ids, but no table";
  LanternConfig kept;
  LanternConfig* result = &kept;
  // The form with an output argument leaves the pointer alone while the table is not loaded. Once
  // it is loaded, a missing row sets the pointer to null.
  ParseKey(result, 1);
  EXPECT_EQ(result, &kept) << "nothing to look in";

  LanternConfig* paper = LanternConfig::_()->GetData(1);
  EXPECT_EQ(ParseKey<LanternConfig>(1), paper);
  ParseKey(result, 1);
  EXPECT_EQ(result, paper);
  ParseKey(result, 9);
  EXPECT_EQ(result, nullptr) << "a loaded table without the row";
  // The unknown id 2 is left out, and the repeated id 1 gives its row twice.
  EXPECT_THAT(ParseKeys<LanternConfig>(std::vector{1, 2, 1}), Optional(ElementsAre(paper, paper)));
  EXPECT_EQ(ParseKeys<LanternConfig>(std::vector<int>{}), std::nullopt) << "no ids: no list";

  ProvideTable("Sign", "KN\nid\n0\n5");
  const SignConfig* signs = SignConfig::_();
  // Id 7 has no row, yet the list holds row 0 for it, so ParseKeys goes through the table's own
  // GetData.
  EXPECT_THAT(ParseKeys<SignConfig>(std::vector{5, 7}), Optional(ElementsAre(signs->GetData(5), signs->GetData(0))));
}

TEST(TableClass, ParseKeyDuringItsTablesReloadAnswersTheRowsReadAgainSoFar) {
  // On the reload, row 2 finds row 1 and row 4 finds row 3, but row 3 asks for row 4 before that
  // is read and gets null.
  ProvideTable("Chain", "KN,N\nid,previous\n1,0\n2,1\n3,4\n4,3");
  test::ExpectError("ChainConfig 还未初始化");
  EXPECT_EQ(ChainConfig::_()->GetData(2)->previous, nullptr) << "its first load is not yet registered";
  const ChainConfig* reloaded = ChainConfig::InitOrReset(true);
  EXPECT_EQ(reloaded->GetData(2)->previous, reloaded->GetData(1));
  EXPECT_EQ(reloaded->GetData(3)->previous, nullptr) << "a row not yet read again";
  EXPECT_EQ(reloaded->GetData(4)->previous, reloaded->GetData(3));
}

TEST(TableClass, SecondKeysAreIndependentOfTheFirst) {
  ProvideTable("Gait", kGaits);
  const auto* unique = Gait<SingletonConfigKey2>::_();
  EXPECT_EQ(unique->GetData(1)->line, 0);
  EXPECT_EQ(unique->GetData("run")->line, 1);
  EXPECT_EQ(unique->GetData("walk")->line, 0);

  // Loaded once first, so that the reset is a true reload. Groups that were not emptied would then
  // hold four rows under "walk" instead of two.
  Gait<SingletonConfigMultiKey2>::_();
  const auto* grouped = Gait<SingletonConfigMultiKey2>::InitOrReset(true);
  ASSERT_EQ(grouped->GetData("walk").size(), 2u);
  EXPECT_EQ(grouped->GetData("walk")[1], grouped->GetData(2));
  EXPECT_FALSE(grouped->ContainsKey("crawl"));
  EXPECT_EQ(grouped->K1DataDic(), grouped->DataDic());
  ASSERT_TRUE(grouped->K2DataDic());
  EXPECT_EQ(grouped->K2DataDic()->Find("walk").size(), 2u);
  ASSERT_TRUE(unique->K2DataDic());
  EXPECT_EQ(unique->K2DataDic()->Find("run"), unique->GetData("run"));
}

class DesignLoading : public testing::Test {
 protected:
  DesignLoading() {
    ProvideLantern("Old");
    ProvideTable("Street", kStreets);
  }

  RoutineHandle Start(bool reset) {
    return host->StartRoutine(
        loader.LoadInSteps([this](int index, int total) { log += fmt::format("{}/{} ", index, total); }, reset));
  }

  std::string log;
  Handle<Component> host = GameObject::Create("host")->GetTransform();
  bool loaded = false;
  // The street table stands before the lanterns that it reads, and the null entry stands for a
  // place in the list without a table.
  std::vector<TableStore*> tables{&StreetConfig::TheStore(), nullptr, &LanternConfig::TheStore()};
  std::vector<ConfigInitFunc> initFuncs = DesignLoader::InitFuncsOf(tables);
  // Declared last because members are initialised in order of declaration, and the loader is built
  // from the three above it.
  DesignLoader loader{tables,
                      initFuncs,
                      {[this] {
                        // Loads from within the load's special step; the single "special" in the
                        // log shows that this does not start a second round.
                        loader.Load();
                        log += "special ";
                      }},
                      loaded};
};

TEST_F(DesignLoading, TakesOneStepInEachFrameAndOnlyOnce) {
  const RoutineHandle load = Start(false);
  // The flag is already up before the first frame, which is what makes the nested Load return at
  // once.
  EXPECT_TRUE(loader.IsLoaded());
  while (load) {
    log += "| ";
    test::StepFrames();
  }
  // Three places in the list and the special step make four. The null entry takes a frame too, and
  // one frame passes between the last table and the special step.
  EXPECT_EQ(log, "| 1/4 | 2/4 | 3/4 | | special 4/4 | ");

  log.clear();
  // Even with reset asked for, a loaded loader does nothing; it must be invalidated first.
  const RoutineHandle again = Start(true);
  test::StepFrames();
  loader.Load();
  EXPECT_FALSE(again);
  EXPECT_EQ(log, "");
}

TEST_F(DesignLoading, TheLoginsLoadLeavesATableFilledBeforeItAsItIs) {
  const LanternConfig* filled = LanternConfig::_();
  const LanternConfig* row = filled->GetData(1);
  ProvideLantern("New");
  const RoutineHandle load = Start(false);
  ASSERT_TRUE(test::StepUntil([&] { return !load; }));
  EXPECT_EQ(LanternConfig::_(), filled);
  EXPECT_EQ(LanternConfig::_()->GetData(1), row);
  EXPECT_EQ(row->name, "Old");
  EXPECT_EQ(StreetConfig::_()->GetData({1, "High"})->lantern, row) << "a table not filled yet is read";
}

TEST_F(DesignLoading, AReloadGivesEarlierTablesTheNewRowsOfLaterOnes) {
  loader.Load();
  ProvideLantern("New");
  loader.Invalidate();
  const RoutineHandle load = Start(true);
  ASSERT_TRUE(test::StepUntil([&] { return !load; }));
  // The streets are read first, yet they hold the new lantern row. This works only if the lanterns
  // are emptied before any table is read.
  EXPECT_EQ(StreetConfig::_()->GetData({1, "High"})->lantern, LanternConfig::_()->GetData(1));
  EXPECT_EQ(LanternConfig::_()->GetData(1)->name, "New");
}

TEST_F(DesignLoading, ALoadThatFailsOrIsStoppedDoesNotCount) {
  // Stopped before its first frame, so the flag raised at the start must be lowered again.
  engine::StopRoutine(Start(false));
  test::StepFrames();
  EXPECT_FALSE(loader.IsLoaded());

  ProvideTable("Street", "N\nlantern\n1");
  EXPECT_THROW(loader.Load(), std::out_of_range);
  EXPECT_FALSE(loader.IsLoaded());

  test::ExpectError("town");
  // In a routine the same fault cannot reach the caller, so it is logged as an error that names
  // the missing column.
  Start(true);
  test::StepFrames(2);
  EXPECT_FALSE(loader.IsLoaded());
}

}  // namespace
}  // namespace vorda
