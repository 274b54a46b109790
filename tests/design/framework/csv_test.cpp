/*
 * Checks the path of a config table from CSV text to a script: text is split into fields, parsed
 * into typed columns, packed to bytes and unpacked, indexed by column name, cached by the manager
 * and read through key indexers. Most tests build a small table from inline text, where the first
 * line gives each column's type, the second its name and the rest the rows. The getters are asked
 * from C++ and from Lua, as both must see the same values. The manager's cache and hot-fixed
 * methods outlive a single test, so the tests that touch them clean the cache or remove the patch
 * themselves.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "design/framework/table/csv_info_indexer.h"
#include "design/framework/table/csv_loader.h"
#include "design/framework/table/csv_mgr.h"
#include "engine/object/reflection.h"
#include "fixtures/sample_tables.h"
#include "script/binding/lua_env.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/fix64_printer.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

/// Parsed and then indexed, as a packed table is when it is loaded.
std::shared_ptr<const CSVInfo> Table(std::string_view csv) {
  auto table = std::make_shared<CSVInfo>();
  table->name = "T";
  CSVInfo::ParseCsv(*table, csv);
  // This step indexes the columns by name, so a repeated column name throws here and not in
  // ParseCsv.
  table->OnAfterDeserialize();
  return table;
}

TEST(Csv, SplitsLines) {
  // Blank fields at the end are dropped while earlier ones stay as empty texts: ",a,,b,," gives
  // four fields, not six. Either quote mark keeps commas and outer spaces, a backslash before a
  // quote stays in the field, text touching a quoted part from the left is lost, and a quote left
  // open yields no field.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"a, b c ,d", {"a", "b c", "d"}},
      {",a,,b,,", {"", "a", "", "b"}},
      {" , ", {}},
      {"'x, y' , \" it's \"", {"x, y", " it's "}},
      {R"("a\"b",c)", {R"(a\"b)", "c"}},
      {R"("a""b",c)", {"b", "c"}},
      {R"(a"b,c)", {"b", "c"}},
      {R"("open\)", {}},
  };
  for (const auto& [line, fields] : cases) EXPECT_EQ(CsvLoader::SplitCsvLine(line), fields) << line;
  // Columns count from zero and are lettered as in a spreadsheet: 25 is "Z", 26 would be "AA", 52
  // is "BA" and 701 is "ZZ", which join to "ZBAZZ".
  EXPECT_EQ(CSVInfo::GetColumnName(25) + CSVInfo::GetColumnName(52) + CSVInfo::GetColumnName(701), "ZBAZZ");
  EXPECT_EQ(engine::ClassOf<CSVInfo>().FindMethods("GetColumnName").owner, &engine::ClassOf<CSVInfo>())
      << "scripts name a column as the table does";
}

TEST(Csv, EveryKindSurvivesPacking) {
  // The text mixes \r\n, \r and \n, and each ends a line. "Fraction" is read as a float column, so
  // a longer type word works like its first letter. The cells under "KKN" are no numbers and still
  // raise no fault.
  const engine::Bytes packed = Table(
                                   "KN,Fraction,D,S,E[],N[],F[],D[],KKN\r\nn,f,d,s,es,ns,fs,ds,odd\r"
                                   "-7,1e2,-0.1,Nil,x||nil,1|nil|3,.5,1|2,x,ignored\n"
                                   "nil,,0,null,,nil,null,nil,x")
                                   ->Serialize();
  const CSVInfo table = CSVInfo::Deserialize(packed);
  EXPECT_EQ(table.RowCount, 2);
  // A leading K marks a key column, so both "KN" at 0 and "KKN" at 8 are listed.
  EXPECT_THAT(table.keyIndexList, ElementsAre(0, 8));
  EXPECT_EQ(table.GetIntData(0, "n"), -7);
  EXPECT_EQ(table.GetFloatData(0, "f"), 100);
  // Fix64 keeps 32 fractional bits: -0.1 * 2^32 is -429496729.6, and the fraction is cut towards
  // zero.
  EXPECT_EQ(table.GetFix64Data(0, "d").RawValue(), -429496729);
  // The empty markers are matched by case, so "Nil" is an ordinary text while "nil" and "null"
  // mean empty.
  EXPECT_EQ(table.GetStringData(0, "s"), "Nil");
  // In a table, an empty piece and a "nil" piece of a text list both become empty texts, so the
  // list keeps its length of three.
  EXPECT_THAT(table.GetStringArrayData(0, "es"), Optional(ElementsAre("x", "", "")));
  EXPECT_THAT(table.GetIntArrayData(0, "ns"), Optional(ElementsAre(1, 0, 3)));
  EXPECT_THAT(table.GetFloatArrayData(0, "fs"), Optional(ElementsAre(0.5f)));
  EXPECT_THAT(table.GetUnsafeFix64ArrayData(0, "ds"), Optional(ElementsAre(UnsafeFix64(1), UnsafeFix64(2))));
  EXPECT_EQ(table.GetStringData(1, "s"), "");
  // A cell that is "nil" as a whole gives a list with no items, unlike a "nil" piece inside a
  // list, which gives one item.
  EXPECT_THAT(table.GetUnsafeFix64ArrayData(1, "ds"), Optional(IsEmpty()));

  // The kind is tested before the row.
  EXPECT_EQ(table.GetIntData(9, "ns"), 0);
  // With the right kind, row 2 is one past the last of the two rows and throws.
  EXPECT_THROW(table.GetIntData(2, "n"), std::out_of_range);
  // Column names are matched by case: "n" exists and "N" does not, and the exception's message is
  // just the name asked for.
  EXPECT_THAT([&] { table.GetIntData(0, "N"); }, ThrowsMessage<std::out_of_range>(StrEq("N")));

  // Each strictly shorter prefix, from zero bytes up, must be refused with TableError, so a table
  // cut off at any point is never loaded in part.
  for (size_t size = 0; size < packed.size(); ++size) {
    EXPECT_THROW(CSVInfo::Deserialize({packed.data(), size}), TableError) << size;
  }
}

TEST(Csv, AColumnAnswersItsOwnGettersByKindAndStartsAfreshWithANewType) {
  ParsedColumn column("N[]");
  column.key = "ns";
  column.ParseNewValue("4|5");
  EXPECT_THAT(column.GetIntArrayData(0), Optional(ElementsAre(4, 5)));
  EXPECT_EQ(column.GetIntData(0), 0);
  // Row 7 does not exist, yet nothing throws: a getter of another kind answers before it looks at
  // the row. Numbers then give 0, texts and lists give no value.
  EXPECT_EQ(column.GetStringData(7), std::nullopt);
  EXPECT_EQ(column.GetFloatArrayData(7), std::nullopt);

  // Setting a new type clears the key and the old cells too, so the 0.5 parsed next lands in row 0
  // and not behind the earlier list.
  column.InitWithType("D");
  EXPECT_EQ(column.key, "");
  column.ParseNewValue("0.5");
  // Half of 2^32, the raw value of one, is 2147483648.
  EXPECT_EQ(column.GetUnsafeFix64Data(0).RawValue(), 2147483648);
  EXPECT_EQ(column.GetUnsafeFix64ArrayData(0), std::nullopt);
  EXPECT_THROW(column.GetUnsafeFix64Data(1), std::out_of_range);
  EXPECT_EQ(column.GetFloatData(1), 0);
  EXPECT_EQ(column.GetStringArrayData(1), std::nullopt);
}

// A stored column keeps its kind, its name and all eight lists, those of the other kinds empty; a script reads them,
// and a list cell through its record.
TEST(Csv, AStoredColumnKeepsItsKindAndAllItsLists) {
  CSVInfo stored;
  stored.name = "Lists";
  // The empty list cell in the second row must come back as an empty list in its own place,
  // otherwise the lists of later rows would shift against the row numbers.
  CSVInfo::ParseCsv(stored, "N,N[],S[],X\nn,ns,ss,x\n7,1|2,a,q\n8,,b|c,r");
  CSVInfo table = CSVInfo::Deserialize(stored.Serialize());
  const std::vector<ParsedColumn>& c = table.parsedColumns;
  EXPECT_FALSE(c[0].isArray);
  EXPECT_EQ(c[0].type, u'N');
  EXPECT_THAT(c[0].intValues, ElementsAre(7, 8));
  EXPECT_TRUE(c[1].isArray);
  // An assertion that stops the test, since the next lines index both entries without a check of
  // their own.
  ASSERT_EQ(c[1].intsValues.size(), 2u);
  EXPECT_THAT(c[1].intsValues[0].items, ElementsAre(1, 2));
  EXPECT_THAT(c[1].intsValues[1].items, IsEmpty());
  EXPECT_THAT(c[2].strsValues.at(1).items, ElementsAre("b", "c"));
  EXPECT_EQ(c[3].type, u'X');
  EXPECT_EQ(c[3].key, "x");
  // intValues is left out of the loop because the N column does fill it.
  for (const ParsedColumn& column : {c[0], c[3]}) {
    EXPECT_THAT(column.strValues, IsEmpty());
    EXPECT_THAT(column.floatValues, IsEmpty());
    EXPECT_THAT(column.decimalValues, IsEmpty());
    EXPECT_THAT(column.intsValues, IsEmpty());
    EXPECT_THAT(column.strsValues, IsEmpty());
    EXPECT_THAT(column.floatsValues, IsEmpty());
    EXPECT_THAT(column.decimalsValues, IsEmpty());
  }
  // Scripts reach a list cell through its record's "items" field, so reflection must know that
  // field for each of the four record types.
  for (const char* record : {"vorda::ParsedColumn::Strings", "vorda::ParsedColumn::Ints", "vorda::ParsedColumn::Floats",
                             "vorda::ParsedColumn::Decimals"}) {
    EXPECT_NE(engine::GetClass(record).FindField("items"), nullptr) << record;
  }

  table.OnAfterDeserialize();
  // The table is moved away here, and c refers to a member of it, so the checks through c have to
  // come before this line.
  CSVMgr::Provide(std::move(table));
  LuaEnv lua;
  // Lua counts from 1, so c[1] is column 0 above, and the type arrives as a number: 78 is the code
  // of 'N'. Init drops the "S[]" given to the constructor and leaves a plain N column with an
  // empty key.
  lua.DoString(R"(
    local c = vorda.CSVMgr.GetCSVData('global/config/db/Lists', true).parsedColumns
    assert(not c[1].isArray and c[1].type == 78 and #c[1].intValues == 2 and #c[1].intsValues == 0, 'a number')
    assert(c[2].isArray and #c[2].intsValues == 2 and c[2].intsValues[1].items[2] == 2, 'a list in its record')
    assert(#c[3].strsValues[2].items == 2 and #c[3].strValues == 0, 'a list of texts')
    local fresh = vorda.ParsedColumn('S[]')
    fresh.key = 'k'
    fresh:Init()
    assert(not fresh.isArray and fresh.type == 78 and fresh.key == '', 'made empty')
  )",
               "test");
  // The cache is shared by the whole process, so the provided table is dropped before another test
  // can find it.
  CSVMgr::CleanCSVInfoCache();
}

TEST(Csv, RefusesAStoredListFlagThatIsNeitherOffNorOn) {
  CSVInfo table;
  table.name = "T";
  // No rows: nothing but the flag itself can tell the table damaged.
  CSVInfo::ParseCsv(table, "N\nn");
  // The table is packed twice with only the flag changed, so the first byte that differs is the
  // flag. This finds its place without fixing the packed layout in the test; the equal sizes show
  // that no other data moved.
  engine::Bytes packed = table.Serialize();
  table.parsedColumns[0].isArray = true;
  const engine::Bytes flagged = table.Serialize();
  ASSERT_EQ(packed.size(), flagged.size());
  const auto flag = std::ranges::mismatch(packed, flagged).in1;
  ASSERT_NE(flag, packed.end());
  *flag = 2;
  EXPECT_THROW(CSVInfo::Deserialize(packed), TableError);
}

TEST(Csv, RefusesARowCountThatThePackedTableCannotHold) {
  CSVInfo table;
  table.name = "T";
  // With no columns there is no data to back 2^30 rows, and the count is refused. The small count
  // of 3 below passes, so a table without columns may still have rows.
  table.RowCount = 1 << 30;
  EXPECT_THROW(CSVInfo::Deserialize(table.Serialize()), TableError);
  table.RowCount = 3;
  EXPECT_EQ(CSVInfo::Deserialize(table.Serialize()).RowCount, 3) << "rows of no known column";
}

TEST(Csv, FaultsNameTheTableLineAndColumn) {
  const std::pair<const char*, const char*> cases[] = {
      {"N,N\na,b\n1,2\n1,x", "table T line 4 column B"},
      {"N,S\na,b\n1,", "table T line 3 column B"},
      {"N\na\n1\n\n", "table T line 4 column A"},
      {"N\na\n2147483648", "table T line 3 column A"},
      {"D\na\nnil", "table T line 3 column A"},
      {"D[]\na\n1|", "table T line 3 column A"},
      {"N,K\na,b", "表头填错都不检查吗? T:"},
      {"N,,S\na,b,c", "表头填错都不检查吗? T:"},
      {"N,N\na", "table T has fewer column names"},
  };
  for (const auto& row : cases) {
    EXPECT_THAT([&] { Table(row.first); }, ThrowsMessage<TableError>(StartsWith(row.second))) << row.first;
  }
  EXPECT_THAT([] { Table("N,N\na,a"); }, ThrowsMessage<TableError>(StrEq("T表头有重复的名字")));
  // The exception object itself is needed here: rethrow_if_nested throws only if a cause is
  // attached, and returns quietly otherwise, which fails the expectation.
  try {
    Table("N,N\na,b\n1,x");
    ADD_FAILURE() << "a cell that is no number";
  } catch (const TableError& error) {
    EXPECT_STREQ(error.what(), "table T line 3 column B");
    EXPECT_THROW(std::rethrow_if_nested(error), std::exception) << "the cause goes along";
  }
}

// The parser fills the table it is given; indexing the columns by name, and so finding two of one name, is the load's.
TEST(Csv, ParsingFillsTheGivenTableAndLeavesTheIndexToTheLoad) {
  CSVInfo table;
  table.name = "Twice";
  CSVInfo::ParseCsv(table, "KN,N\na,a\n1,2\n3,4");
  // A second parse replaces the rows, key list and columns of the first instead of adding to them:
  // one row is left, and key index 0 is listed once. Only the name is kept.
  CSVInfo::ParseCsv(table, "KN,N\na,a\n5,6");
  EXPECT_EQ(table.name, "Twice");
  EXPECT_EQ(table.RowCount, 1);
  EXPECT_THAT(table.keyIndexList, ElementsAre(0));
  // The key mark is stripped from the stored types, so "KN" and "N" both read "N".
  EXPECT_THAT(table.keyTypeList, ElementsAre("N", "N"));
  ASSERT_EQ(table.parsedColumns.size(), 2u);
  EXPECT_THAT(table.parsedColumns[1].key, StrEq("a"));
  EXPECT_THAT([&] { table.OnAfterDeserialize(); }, ThrowsMessage<TableError>(StrEq("Twice表头有重复的名字")));

  // The parser belongs to the table, and a script finds it there.
  LuaEnv lua;
  // The script gets a pointer, so its ParseCsv fills this very object, and the checks below read
  // the result from it.
  lua.Global().Set("table", &table);
  lua.DoString("vorda.CSVInfo.ParseCsv(table, 'N\\nid\\n7\\n8')", "test");
  EXPECT_EQ(table.RowCount, 2);
  EXPECT_EQ(table.parsedColumns.at(0).Get<int>(1), 8);
}

TEST(Csv, ASingleCellIsEmptyInOtherWaysThanOneInATable) {
  // In a table an empty N[] cell is an empty list; parsed on its own it is one empty piece, which
  // gives a single 0. Likewise "null" as a text has no value here but is an empty text in a table.
  EXPECT_THAT(CsvLoader::parseGeneral("N[]", "").Get<std::vector<int>>(), ElementsAre(0));
  EXPECT_THAT(CsvLoader::parseGeneral("D[]", "nil").Get<std::vector<Fix64>>(), IsEmpty());
  EXPECT_EQ(CsvLoader::parseGeneral("D", "2").Get<Fix64>(), Fix64(2));
  EXPECT_FALSE(CsvLoader::parseGeneral("S", "null").HasValue());
  // So is a piece of a list of texts, while an empty piece stays an empty text.
  EXPECT_THAT(CsvLoader::parseGeneral("S[]", "a|nil||null").Get<std::vector<std::optional<std::string>>>(),
              ElementsAre("a", std::nullopt, "", std::nullopt));
  EXPECT_THAT(CsvLoader::parseGeneral("E[]", "nil").Get<std::vector<std::optional<std::string>>>(), IsEmpty());
}

TEST(Csv, IndexersFindRowsByTheirKeyColumns) {
  // The text column comes first on purpose of the lookup: keys are taken from the columns marked
  // K, in their order, and not from the first columns of the table.
  const auto table = Table("S,KN,KD\nname,id,level\nlow,5,1\nhigh,5,2.5");
  const CSVInfoIndexer_Int_UnsafeFix64 units(table);
  EXPECT_EQ(units.GetStringData(5, UnsafeFix64::Parse("2.5"), "name"), "high");
  EXPECT_EQ(units.GetRow(5, UnsafeFix64(1)), 0);
  EXPECT_EQ(units.GetRow(5, UnsafeFix64(2)), -1);
  // An absent key gives the default before the column name is looked at, so even an unknown column
  // passes. Once the key is found, as in the next check, the unknown column throws.
  EXPECT_EQ(units.GetIntData(6, UnsafeFix64(1), "no such column"), 0);
  EXPECT_THROW(units.GetIntData(5, UnsafeFix64(1), "no such column"), std::out_of_range);

  // Here either key finds the row on its own: "run" and 2 both lead to row 1. Each key column must
  // therefore be free of repeats by itself.
  const CSVInfoStrangeIndexer_Int_String motions(Table("KN,KS\nid,name\n1,walk\n2,run"));
  EXPECT_EQ(motions.GetIntData("run", "id"), 2);
  EXPECT_EQ(motions.GetStringData(1, "name"), "walk");
  EXPECT_EQ(motions.GetRow("walk"), 0);
  EXPECT_FALSE(motions.ContainsKey(3));
  EXPECT_EQ(motions.content->RowCount, 2);
}

// Scripts name the indexers and look a row up by its one key, or by the two of a pair, each given on its own.
TEST(Csv, ScriptsReadTablesByKeyThroughTheIndexers) {
  // The indexers are declared before the Lua environment, which holds pointers to them, so they
  // are destroyed after it.
  CSVInfoIndexer_Int_UnsafeFix64 units(Table("S,KN,KD\nname,id,level\nlow,5,1\nhigh,5,2.5"));
  CSVInfoIndexer_String names(Table("KS,N\nname,v\na,7"));
  LuaEnv lua;
  lua.Global().Set("units", &units);
  lua.Global().Set("names", &names);
  lua.DoString(R"(
    assert(vorda.CSVInfoIndexer_Int ~= nil and vorda.CSVInfoIndexer_Int_Int ~= nil)
    assert(units:GetRow(5, 1) == 0 and units:GetStringData(5, 2.5, "name") == "high")
    assert(names:GetIntData("a", "v") == 7 and not names:ContainsKey("b"))
  )",
               "test");
}

// A text or a list is nil to a script where the column holds another kind, or the key is absent, while an empty cell
// stays an empty text or list.
TEST(Csv, ScriptsGetNilForATextOrListFromAColumnOfAnotherKind) {
  CSVInfo kinds;
  kinds.name = "Kinds";
  CSVInfo::ParseCsv(kinds, "KN,S,N[],S[]\nid,s,ns,ss\n5,,nil,a|b");
  kinds.OnAfterDeserialize();
  CSVMgr::Provide(std::move(kinds));
  // Require takes the bare table name, while GetCSVData in the script takes the full path; both
  // reach the table provided above.
  const CSVInfoIndexer_Int byId(CSVMgr::Require("Kinds"));
  LuaEnv lua;
  lua.Global().Set("byId", &byId);
  // The getters are picked by name, so the object is passed by hand as the first argument. Key 5
  // exists and tests the wrong kind, while key 6 is absent and tests the missing row.
  lua.DoString(R"(
    local t = vorda.CSVMgr.GetCSVData('global/config/db/Kinds', true)
    for _, get in ipairs({'GetStringData', 'GetIntArrayData', 'GetFloatArrayData', 'GetUnsafeFix64ArrayData',
                          'GetStringArrayData'}) do
      assert(t[get](t, 0, 'id') == nil, get .. ' on a number')
      assert(t.parsedColumns[1][get](t.parsedColumns[1], 0) == nil, get .. ' of the column')
      assert(byId[get](byId, 5, 'id') == nil and byId[get](byId, 6, 's') == nil, get .. ' by key')
    end
    assert(t.parsedColumns[1]:GetIntData(0) == 5, 'the column holds its cells')
    assert(t:GetStringArrayData(0, 'ns') == nil and t:GetIntArrayData(0, 'ss') == nil, 'a list of another kind')
    assert(t:GetStringData(0, 's') == '' and #t:GetIntArrayData(0, 'ns') == 0, 'empty cells')
    assert(byId:GetStringArrayData(5, 'ss')[2] == 'b')
  )",
               "test");
  CSVMgr::CleanCSVInfoCache();
}

// The cache is dropped by its clean-up and made anew by the next table asked for; scripts see it by its name.
TEST(Csv, TheCacheIsDroppedByItsCleanUpAndMadeByTheNextRead) {
  ASSERT_NE(engine::ClassOf<CSVMgr>().FindField("s_dicSCVInfoCache"), nullptr);
  LuaEnv lua;
  // Cleaning first makes the cache absent whatever earlier tests have left in it.
  CSVMgr::CleanCSVInfoCache();
  lua.DoString("assert(vorda.CSVMgr.s_dicSCVInfoCache == nil, 'dropped')", "test");
  // This test provides no table itself, so the bundles are started before "Combat" is asked for.
  test::StartBundles();
  EXPECT_NE(CSVMgr::GetCSVData(CSVMgr::PathOf("Combat")), nullptr);
  lua.DoString("assert(vorda.CSVMgr.s_dicSCVInfoCache ~= nil, 'made anew')", "test");
  CSVMgr::CleanCSVInfoCache();
}

// A script that reads a table's columns gets each with its cells, and its getters answer as the table's do.
TEST(Csv, ScriptsReadTheCellsOfEveryKindFromATablesColumns) {
  CSVInfo cells;
  cells.name = "Cells";
  CSVInfo::ParseCsv(
      cells, "N,F,D,S,N[],F[],D[],S[]\nn,f,d,s,ns,fs,ds,ss\n7,1.5,2.25,x,1|2,0.5,3.5|1,a|b\n8,0,0,nil,,nil,nil,null");
  cells.OnAfterDeserialize();
  CSVMgr::Provide(std::move(cells));
  LuaEnv lua;
  // Columns and list items count from 1 in Lua, but the row passed to a getter still counts from
  // 0: c[1]:GetIntData(1) is the second row, 8.
  lua.DoString(R"(
    local c = vorda.CSVMgr.GetCSVData('global/config/db/Cells', true).parsedColumns
    assert(#c == 8 and c[4].key == 's', 'the columns')
    assert(c[1]:GetIntData(0) == 7 and c[1]:GetIntData(1) == 8 and c[2]:GetFloatData(0) == 1.5, 'numbers')
    assert(tostring(c[3]:GetUnsafeFix64Data(0)) == '2.25' and c[4]:GetStringData(0) == 'x', 'a decimal and a text')
    local ns, fs, ds, ss = c[5]:GetIntArrayData(0), c[6]:GetFloatArrayData(0), c[7]:GetUnsafeFix64ArrayData(0),
                           c[8]:GetStringArrayData(0)
    assert(#ns == 2 and ns[2] == 2 and #fs == 1 and fs[1] == 0.5, 'lists of numbers')
    assert(#ds == 2 and tostring(ds[1]) == '3.5' and #ss == 2 and ss[2] == 'b', 'lists of decimals and texts')
    assert(c[4]:GetStringData(1) == '' and #c[8]:GetStringArrayData(1) == 0, 'empty cells')
    assert(c[4]:GetIntData(0) == 0 and c[1]:GetStringData(0) == nil and c[5]:GetIntData(0) == 0, 'another kind')
  )",
               "test");
  CSVMgr::CleanCSVInfoCache();
}

// The steps of a column's conversion, which a hot-fix may replace, answer a script on their own.
TEST(Csv, ScriptsConvertOneCellByAColumnsKindOrOnItsOwn) {
  LuaEnv lua;
  // The kind letter decides and the list flag does not matter: an N[] column still converts '3' as
  // a single number. For "null" the two ways differ: ParseToString on a text column gives an empty
  // text, parseSingle gives nil.
  lua.DoString(R"(
    local id, s, ns = vorda.ParsedColumn('N'), vorda.ParsedColumn('S'), vorda.ParsedColumn('N[]')
    assert(id:ParseToInt(' -7 ') == -7 and id:ParseToInt('nil') == 0 and ns:ParseToInt('3') == 3, 'numbers')
    assert(s:ParseToInt('7') == 0 and id:ParseToFloat('1.5') == 0, 'another kind gives zero')
    assert(id:ParseToString('x') == nil and s:ParseToString('null') == '' and s:ParseToString('x') == 'x', 'texts')
    assert(vorda.ParsedColumn('D'):ParseToUnsafeFix64('1.5'):ToString() == '1.5', 'a decimal')
    assert(vorda.ParsedColumn.IsStringEmpty('null') and not vorda.ParsedColumn.IsStringEmpty('NULL'), 'markers')
    assert(vorda.CsvLoader.parseSingle('F', '') == 0 and vorda.CsvLoader.parseSingle('N', '12') == 12, 'single')
    assert(vorda.CsvLoader.parseSingle('S', 'null') == nil and vorda.CsvLoader.parseSingle('S', '') == '', 'text')
  )",
               "test");
  EXPECT_THROW(CsvLoader::parseSingle("D", "nil"), std::exception) << "a decimal cell is never empty";
}

// A list cell's pieces go through the single-cell parser, so a script's hot-fix of that parser holds for them too.
TEST(Csv, AListCellsPiecesGoThroughTheSingleCellParser) {
#if !defined(__x86_64__)
  // The skip leaves the test at once, so the hot-fix below is not tried on other processors.
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  // The patch returns the length of each piece. "a" and "bcd" are no numbers, so the result 1, 3
  // can only come from the patched parser.
  VordaLua::DoString("hotfix(vorda.CsvLoader, 'parseSingle', function(typeDesc, value) return #value end)");
  const engine::Any patched = CsvLoader::parseGeneral("N[]", "a|bcd");
  // The patch is removed before the result is checked, so that neither a failed check nor the
  // calls below run with it in place.
  VordaLua::DoString("hotfix(vorda.CsvLoader, 'parseSingle', nil)");
  EXPECT_THAT(patched.Get<std::vector<int>>(), ElementsAre(1, 3));
  EXPECT_THAT(CsvLoader::parseGeneral("F[]", "1.5||2").Get<std::vector<float>>(), ElementsAre(1.5f, 0, 2));
  EXPECT_THAT(CsvLoader::parseGeneral("D[]", "0.5").Get<std::vector<Fix64>>(),
              ElementsAre(Fix64::FromRaw(int64_t{1} << 31)));
  // A list of an unknown kind gives no value instead of a fault.
  EXPECT_FALSE(CsvLoader::parseGeneral("X[]", "1").HasValue());
}

// A lookup goes through the table's own getter, so a script's hot-fix of that getter holds for it too.
TEST(Csv, IndexersReadThroughTheTablesOwnGetters) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  const CSVInfoIndexer_Int index(Table("KN,N\nid,v\n5,1"));
  // The patch is put on the table class, not on the indexer. A 42 from the indexer therefore shows
  // that it finds the row and then calls the table's getter.
  VordaLua::DoString("hotfix(vorda.CSVInfo, 'GetIntData', function(self, row, key) return 42 end)");
  const int patched = index.GetIntData(5, "v");
  VordaLua::DoString("hotfix(vorda.CSVInfo, 'GetIntData', nil)");
  EXPECT_EQ(patched, 42);
  EXPECT_EQ(index.GetIntData(5, "v"), 1);
}

TEST(Csv, IndexersRefuseRepeatedKeys) {
  // A one-key indexer uses only the first key column: the second differs, 1 and 2, yet the
  // repeated 5 is refused.
  EXPECT_THAT([] { CSVInfoIndexer_Int(Table("KN,KN\na,b\n5,1\n5,2")); },
              ThrowsMessage<TableError>(StrEq("T has duplicate key 5")));
  // Pairs are compared in order, so 5,1 and 1,5 are different keys, and the fault falls on the
  // third row, counted from zero as row 2.
  EXPECT_THAT([] { CSVInfoIndexer_Int_Int(Table("KN,KN\na,b\n5,1\n1,5\n5,1")); },
              ThrowsMessage<TableError>(StrEq("dup key @ T row 2, key-set : 5 1")));
  EXPECT_THAT([] { CSVInfoStrangeIndexer_Int_String(Table("KN,KS\na,b\n1,x\n2,x")); },
              ThrowsMessage<TableError>(StrEq("T has duplicate key2 x")));
  // Row 1 repeats "x" before row 2 repeats 1, so the second key is the one reported.
  EXPECT_THAT([] { CSVInfoStrangeIndexer_Int_String(Table("KN,KS\na,b\n1,x\n2,x\n1,y")); },
              ThrowsMessage<TableError>(StrEq("T has duplicate key2 x")))
      << "the first row that repeats a key";
  EXPECT_THAT([] { CSVInfoStrangeIndexer_Int_String(Table("KN,KS\na,b\n1,x\n1,x")); },
              ThrowsMessage<TableError>(StrEq("T has duplicate key1 1")))
      << "the first key before the second";
  // The table has no column marked K, so there is no key column to take and the failure is
  // out_of_range, not a TableError.
  EXPECT_THROW(CSVInfoIndexer_String(Table("S\na\nx")), std::out_of_range);
  // A key column without texts gives no text at all, which no row can be found by: the very first row is refused.
  EXPECT_THAT([] { CSVInfoIndexer_String(Table("KN\nid\n5")); },
              ThrowsMessage<TableError>(StrEq("T has duplicate key ")));
  EXPECT_THAT([] { CSVInfoStrangeIndexer_Int_String(Table("KN,KN\na,b\n1,2")); },
              ThrowsMessage<TableError>(StrEq("T has duplicate key2 ")));
  EXPECT_EQ(CSVInfoIndexer_String(Table("KS,N\nid,v\n,1")).GetIntData("", "v"), 1) << "an empty text is a key";
}

TEST(PairKey, HashesInOrderAndPrintsEnumeratorsByName) {
  // Both results fit the first part times 33 combined with the second: 3 * 33 + 4 is 103, and 2 *
  // 33 + 1 is 67. Swapping 3 and 4 would give another hash.
  EXPECT_EQ((PairKey<int, int>{3, 4}.GetHashCode()), 103);
  EXPECT_EQ((PairKey<int, Fix64>{2, Fix64::One}.GetHashCode()), 67);
  EXPECT_EQ((PairKey<test::Glow, std::string>{test::Glow::Warm, "1001"}.ToString()), "<Warm,1001>");
  // 7 has no enumerator name, so the number is printed instead; a key of three parts prints in the
  // same form.
  EXPECT_EQ((PairKey<int, test::Glow, int>{5, test::Glow{7}, -4}.ToString()), "<5,7,-4>");
}

}  // namespace
}  // namespace vorda
