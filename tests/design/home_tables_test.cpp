// The home base's zones, locations, chibis, tasks, slots and outings.
#include <gmock/gmock.h>

#include <functional>

#include "design/framework/table/csv_mgr.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/home/dojo_config.h"
#include "design/home/gaiden_configs.h"
#include "design/home/hang_configs.h"
#include "design/home/hon_jin_config.h"
#include "design/home/hon_jin_zone_config.h"
#include "design/home/honjin_story_configs.h"
#include "design/home/house_backgroud_config.h"
#include "design/home/motion_configs.h"
#include "design/home/olla_configs.h"
#include "design/home/sd_configs.h"
#include "design/home/task_configs.h"
#include "design/home/tryst_configs.h"
#include "design/interface/panel_configs.h"
#include "design/row_ids.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/tables.h"

namespace vorda {
namespace {

using test::Each;
using test::ProvideRows;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::StrEq;
using testing::ThrowsMessage;

// Each test gets a fixture object of its own, and the bundles are started before its body runs. A
// test that resets the game's globals has to start them again itself.
class HomeTables : public testing::Test {
  void SetUp() override { test::StartBundles(); }
};

TEST_F(HomeTables, ZonesAreFoundByAnyOfTheirNamesInAnyCase) {
  ProvideRows("HonjinZone",
              "id,name,dayscenename,nightscenename,functionid,isShow,parentzoneid,isopen\n"
              "1,honjin,HonJin_DZG_Day,HonJin_DZG_Night,-1,1,0,1\n"
              "3,threegods,HonJin_SSK_Day,HonJin_SSK_Night,-1,0,0,2\n"
              "4,yard,HonJin_SSK_Day,HonJin_Yard_Night,-1,1,9,1");
  const HonJinZoneConfig* zones = HonJinZoneConfig::_();
  std::string error;
  // Zones 3 and 4 share a day scene. The two lookups settle the tie in opposite ways, so one
  // cannot stand in for the other.
  EXPECT_EQ(zones->GetItemByName("honjin_ssk_day", error)->id, 4) << "the later of two";
  EXPECT_EQ(zones->GetItemByLevel("HONJIN_SSK_DAY", false, error)->id, 3) << "the earlier of two";
  // An isopen of 2 reads as false, as zone 3 shows; only the 1s here read as true.
  EXPECT_THAT(Each(zones->Rows(), &HonJinZoneConfig::isopen), ElementsAre(true, false, true));
  EXPECT_THAT(Each(zones->GetZoneList(), &HonJinZoneConfig::id), ElementsAre(1, 4));
  // Lookups that succeed leave the error text untouched, so it is still empty here.
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(zones->InitHonJinConfig, zones->GetData(1)) << "the first row read";

  // Zone 4 exists, but its parent 9 does not. The message names the zone asked for, not the
  // missing parent.
  EXPECT_FALSE(zones->GetRootZone(4, error));
  EXPECT_EQ(error, "HonJinZoneConfig No ID: 4");
  // With false this name was found as a day scene; with true it finds nothing. The message repeats
  // the name as the caller wrote it, followed by the flag spelled True.
  EXPECT_FALSE(zones->GetItemByLevel("HonJin_SSK_Day", true, error));
  EXPECT_EQ(error, "HonJinZoneConfig No Name: HonJin_SSK_Day True");
  EXPECT_FALSE(HonJinConfig::_()->GetItem(123456, error));
  EXPECT_EQ(error, "HonJinConfig No ID: 123456");
}

TEST_F(HomeTables, AZonePropIsFoundByItsExactNameInItsOwnZone) {
  // The third row repeats id 7 and is dropped, so its prop Well cannot be found at all, not even
  // in zone 2.
  ProvideRows("HonJinZoneProps", "id,honjinzoneid,propname\n7,1,Lantern\n3,2,Lantern\n7,2,Well");
  const HonJinZonePropsConfig* props = HonJinZonePropsConfig::_();
  EXPECT_EQ(props->InitHonJinConfig, props->GetData(7)) << "the first row read";
  // Two zones have a Lantern, so the name alone would be ambiguous; the zone selects row 3.
  EXPECT_EQ(props->GetDataBy("Lantern", HonJinTopology::honjin2), props->GetData(3));
  EXPECT_FALSE(props->GetDataBy("lantern", HonJinTopology::honjin)) << "case counts";
  EXPECT_FALSE(props->GetDataBy("Well", HonJinTopology::honjin2)) << "the first of a key wins";
}

TEST_F(HomeTables, ZonesCompareByTheDifferenceOfTheirSorts) {
  ProvideRows("HonjinZone", "id,name,sort\n1,honjin,1\n2,honjin2,4");
  const HonJinZoneConfig* zones = HonJinZoneConfig::_();
  // The result is the plain difference, 1 - 4 = -3, not one of -1, 0 and 1, so callers can rely on
  // its sign but not on a fixed value.
  EXPECT_EQ(zones->GetData(1)->CompareTo(zones->GetData(2)), -3);
  EXPECT_EQ(zones->GetData(2)->CompareTo(zones->GetData(1)), 3);
}

TEST_F(HomeTables, WayPointsAndSlotsBelongToTheZoneOfTheirHundreds) {
  ProvideRows("HonJinTransfer", "id,src,dest\n1,1205,1301");
  const HonJinTransferConfig* link = HonJinTransferConfig::_()->Rows()[0];
  // The zone is the point's number divided by 100 without the remainder: 1205 gives 12 and 1301
  // gives 13.
  EXPECT_EQ(link->srchjt, HonJinTopology{12});
  EXPECT_EQ(link->desthjt, HonJinTopology{13});

  // Zone 12 gets posts 1201, 1202 and 1203, sorted by Order rather than by number. The last row
  // repeats post 1202 and is dropped, so that post keeps Order 1 and stays first. Post 99 falls
  // into zone 0, because 99 / 100 is 0.
  ProvideRows("Hang", "HonjinPost,Order\n1201,3\n1202,1\n1203,2\n1401,0\n99,0\n1202,7");
  const HangConfig* slots = HangConfig::_();
  EXPECT_THAT(Each(slots->GetItems(12), &HangConfig::HonjinPost), ElementsAre(1202, 1203, 1201));
  EXPECT_THAT(Each(slots->GetItems(0), &HangConfig::HonjinPost), ElementsAre(99));
  EXPECT_THAT(slots->GetItems(13), IsEmpty());
  const std::vector<HangConfig*> spa = slots->GetItems(12);
  // The first slot has Order 1 and the third Order 3, so the first call finds less and gives -1.
  // The swapped call gives 0 just as equal slots would, so a 0 does not prove that two slots are
  // equal.
  EXPECT_EQ(HangConfigCompare::Compare(*spa[0], *spa[2]), -1);
  EXPECT_EQ(HangConfigCompare::Compare(*spa[2], *spa[0]), 0) << "a test of less than, never 1";
  // The three numbers are joined with underscores in the order given; rows of the hang table are
  // looked up by such keys.
  EXPECT_EQ(HangHonjinConfig::GetKey(3, 301, 12), "3_301_12");
}

TEST_F(HomeTables, ChibiIdlesAndBubblesAreReadyWhenLoaded) {
  // Truth values are accepted in capitals and with spaces around them; the load would stop at them
  // otherwise.
  ProvideRows("SDEvent", "id,idle,ismove,isflip\n1,stand|idle_2,TRUE, false \n2,idle,false,false");
  EXPECT_THAT(Each(SDEventConfig::_()->Rows(), &SDEventConfig::idle), ElementsAre("idle_2", "idle"));
  EXPECT_TRUE(SDEventConfig::_()->GetData(1)->ismove);

  const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
  // Thirty characters at 13 to a line give lines of 13, 13 and 4.
  EXPECT_EQ(SDBubbleConfig::format_auto(thirty, 13), "abcdefghijklm\nnopqrstuvwxyz\n0123");
  // A text that fills the line exactly gets no break at its end.
  EXPECT_EQ(SDBubbleConfig::format_auto("abcdefghijklm", 13), "abcdefghijklm");
  // A break already in the text starts the count anew: the 13 characters from f to r fit on the
  // second line and s moves to a third.
  EXPECT_EQ(SDBubbleConfig::format_auto("abcde\nfghijklmnopqrs", 13), "abcde\nfghijklmnopqr\ns");
  // The limit counts characters, not bytes. Each of these takes three bytes in UTF-8, so counting
  // bytes would break far earlier and could split a character.
  EXPECT_EQ(SDBubbleConfig::format_auto("ゆきがふるよるにあかりをともして", 13), "ゆきがふるよるにあかりをと\nもして");
  EXPECT_THAT(SDBubbleConfig::LoadSDBubble("nobody"), IsEmpty());

  // A word such as yes is no truth value, and the load stops with an error rather than taking it
  // as false.
  ProvideRows("SDEvent", "id,ismove,isflip\n1,yes,false");
  EXPECT_THROW(SDEventConfig::InitOrReset(true), TableError);
  // A row is read column by column: its unreadable truth value stops the load before a column that the table lacks.
  CSVMgr::CleanCSVInfoCache();
  ProvideRows("SDEvent", "id,ismove,isflip\n1,yes,false", {"effect"});
  EXPECT_THROW(SDEventConfig::InitOrReset(true), TableError);
}

// A chibi is kept first by its name: a row that repeats an id under a new name is listed, one that repeats a name is
// not.
TEST_F(HomeTables, ChibisAreListedByNameAndFoundByEitherKeyAlsoFromScripts) {
  ProvideRows("SD", "id,name\n1,one\n1,two\n2,one");
  const SDConfig* chibis = SDConfig::InitOrReset(true);
  // The second row is listed because its name is new, but id 1 stays with the first row. The third
  // row is not listed, since the name one is taken.
  EXPECT_THAT(Each(chibis->GetDataList(), &SDConfig::name), ElementsAre("one", "two"));
  EXPECT_EQ(SDConfig::LoadSD(1)->name, "one");
  EXPECT_EQ(SDConfig::LoadSD(2)->name, "one") << "the row whose name was taken, by its own id";

  ProvideRows("SD", "id,name\n5,five");
  // A string key looks among the names and a number among the ids. The key one finds nothing any
  // more, because the reset replaced the earlier rows instead of adding to them.
  const std::vector<Any> read = VordaLua::DoString(
      "local chibis = vorda.SDConfig.InitOrReset(true) "
      "return chibis:GetData('five').id, chibis:GetData(5).name, chibis:ContainsKey('one'), chibis:ContainsKey(5)");
  // The size is asserted first because the lines below index into the results.
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[0].As<int>(), 5) << "a script reads the table again";
  EXPECT_EQ(read[1].As<std::string>(), "five");
  EXPECT_EQ(read[2].As<bool>(), false);
  EXPECT_EQ(read[3].As<bool>(), true);
}

// What a script holds of a table outlives a reset it asks for, and keys of the wrong kind find nothing.
TEST_F(HomeTables, WhatAScriptHoldsOfAChibiTableOutlivesItsReset) {
  ProvideRows("SD", "id,name\n1,one\n2,two");
  SDConfig::InitOrReset(true);
  ProvideRows("SD", "id,name\n5,five");
  // The script takes a row and the whole list before it resets the table, then reads both
  // afterwards. The odd keys cover a negative id, zero, a number too large for a 32-bit int, an
  // empty name and a very long one; odd counts those that find something and must stay 0.
  const std::vector<Any> read = VordaLua::DoString(R"(
    local chibis = vorda.SDConfig.Instance()
    local row, rows = chibis:GetData(2), chibis:GetDataList()
    local again = vorda.SDConfig.InitOrReset(true)
    local odd = 0
    for _, key in ipairs({-1, 0, 2 ^ 40, "", string.rep("x", 100000)}) do
      if again:GetData(key) or again:ContainsKey(key) then odd = odd + 1 end
    end
    return row.name, #rows, rows[1].name, again:GetData(5).name, odd
  )");
  ASSERT_EQ(read.size(), 5u);
  EXPECT_EQ(read[0].As<std::string>(), "two");
  EXPECT_EQ(read[1].As<int>(), 2);
  EXPECT_EQ(read[2].As<std::string>(), "one");
  EXPECT_EQ(read[3].As<std::string>(), "five");
  EXPECT_EQ(read[4].As<int>(), 0);
}

// A script fills a table through its class as a reader does: it makes the dictionaries, then adds a row under each key.
TEST_F(HomeTables, AScriptAddsChibiRowsUnderEitherKeyThroughTheTableClass) {
  ProvideRows("SD", "id,name\n1,one\n2,two");
  SDConfig::InitOrReset(true);
  // Calling InitDataDic on a filled table keeps its rows, as the name one is still taken
  // afterwards. TryAddItem files a row under the key it is given without matching it against the
  // row: row 2, named two, can then be found as again and as 9 too.
  const std::vector<Any> read = VordaLua::DoString(R"(
    local chibis = vorda.SDConfig.Instance()
    local row = chibis:GetData(2)
    vorda.SDConfig.InitDataDic(0, 0)
    local byName = vorda.SDConfig.TryAddItem("again", row)
    local byId = vorda.SDConfig.TryAddItem(9, row)
    local taken = vorda.SDConfig.TryAddItem("one", row)
    return tostring(byName) .. tostring(byId) .. tostring(taken), chibis:GetData("again").id, chibis:GetData(9).name, chibis:GetData("one").id
  )");
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[0].As<std::string>(), "truetruefalse") << "the first row of a key stays";
  EXPECT_EQ(read[1].As<int>(), 2);
  EXPECT_EQ(read[2].As<std::string>(), "two");
  EXPECT_EQ(read[3].As<int>(), 1);
}

TEST_F(HomeTables, AChibiTableLackingColumnsNamesTheFirstThatItsRowsRead) {
  const auto chibis = [] { SDConfig::InitOrReset(true); };
  const auto events = [] { SDEventConfig::InitOrReset(true); };
  // The event rows' truth values are read among their columns, and an empty one stops the load.
  const std::string eventRows = "id,name,ismove,isflip\n1,one,true,false";
  // Where a case leaves out ismove or isflip, it takes away a column that the rows themselves
  // carry, so the values above do not hide the gap.
  test::ExpectFirstMissingColumns({
      {"SD", "id,name\n1,one", {"walk", "dir"}, "dir", chibis},
      {"SD", "id,name\n1,one", {"attach", "scale"}, "scale", chibis},
      {"SDEvent", eventRows, {"attach", "idle"}, "idle", events},
      {"SDEvent", eventRows, {"speed", "ismove"}, "ismove", events},
      {"SDEvent", eventRows, {"effect", "isflip"}, "isflip", events},
  });
}

TEST_F(HomeTables, ATrystTableLackingColumnsNamesTheFirstInTheOrderOfItsColumns) {
  const auto trysts = [] { TrystConfig::InitOrReset(true); };
  // The second and third cases together fix a chain: ItemID is read before ItemCnt, and ItemCnt
  // before StroyID. The third lists the expected column first, so naming the last one listed would
  // not pass either.
  test::ExpectFirstMissingColumns({
      {"Tryst", "ID,HeroID\n1,1", {"jouneyDes", "UnlockType"}, "UnlockType", trysts},
      {"Tryst", "ID,HeroID\n1,1", {"StroyID", "ItemCnt"}, "ItemCnt", trysts},
      {"Tryst", "ID,HeroID\n1,1", {"ItemID", "ItemCnt"}, "ItemID", trysts},
      {"Tryst", "ID,HeroID\n1,1", {"IsShow", "Description"}, "Description", trysts},
  });
}

TEST_F(HomeTables, AnOutingTableLackingColumnsNamesTheFirstInTheOrderOfItsColumns) {
  // One pair per table is enough to tell the orders apart: name comes before ActionPoint, EventNum
  // before CamPos and TypeDesTarget before Param.
  test::ExpectFirstMissingColumns({
      {"OllaStage", "ID\n1", {"ActionPoint", "name"}, "name", [] { OllaStageConfig::InitOrReset(true); }},
      {"OllaArea", "ID\n1", {"CamPos", "EventNum"}, "EventNum", [] { OllaStageAreaConfig::InitOrReset(true); }},
      {"OllaCondition",
       "ID\n1",
       {"Param", "TypeDesTarget"},
       "TypeDesTarget",
       [] { OllaConditionConfig::InitOrReset(true); }},
  });
}

TEST_F(HomeTables, ATrystKeepsWhatItsColumnsAfterTheRewardsSay) {
  // No rows are provided here, so this one comes from the table in the started bundles. Its two
  // rewards are read before the fields checked below, and a slip there would show up in those
  // values.
  const TrystConfig* tryst = TrystConfig::_()->GetData(110);
  ASSERT_NE(tryst, nullptr);
  EXPECT_EQ(tryst->rewardList.size(), 2u);
  EXPECT_EQ(tryst->StroyID, 101);
  EXPECT_EQ(tryst->BackGroundIcon, 4);
  EXPECT_EQ(tryst->Description, "akari_tryst_2");
  EXPECT_EQ(tryst->IsShow, 1);
  EXPECT_EQ(tryst->jouneyDes, "akari_tryst_journal");
}

TEST_F(HomeTables, TaskIconsFollowTheKindAndTheState) {
  ProvideRows("Task", "TaskID,TaskShowType,QuestionType\n1,1,nil\n2,2,null\n3,9,nil");
  const auto icons = [](int id) {
    const TaskConfig* task = TaskConfig::_()->GetItem(id);
    return std::vector{task->TaskShowTypeIcon(0), task->TaskShowTypeIcon(1), task->TaskShowTypeIcon(2)};
  };
  // State 0 has no picture, state 1 shows the one of the task's kind, and state 2 shows a picture
  // that kinds 1 and 2 share.
  EXPECT_THAT(icons(1), ElementsAre("", "UIMain/task/sdb_txt_zhuxian", "UIMain/task/sdb_txt_wanchegn"));
  EXPECT_THAT(icons(2), ElementsAre("", "UIMain/task/sdb_txt_chongfu", "UIMain/task/sdb_txt_wanchegn"));
  // A kind without pictures of its own gets none for a finished task either.
  EXPECT_THAT(icons(3), ElementsAre("", "", ""));
  // Both nil and null in the cell are read as an empty question, so the words never show up as
  // text.
  EXPECT_THAT(Each(TaskConfig::_()->Rows(), &TaskConfig::Question), ElementsAre("", "", ""));

  ProvideRows("TaskFinish", "FinishID,EventID\n1,5\n2,1\n3,0");
  // The picture's number is not the event's: event 5 uses picture 4 and event 1 picture 2. Event 0
  // has none and gives an empty path.
  EXPECT_THAT(Each(TaskFinishConfig::_()->Rows(), &TaskFinishConfig::TaskFinishTypeIcon),
              ElementsAre("UIMain/task/taskfinish4", "UIMain/task/taskfinish2", ""));
  // The field is filled as the table loads, which the C++ lines above have already brought about.
  const std::vector<Any> first = VordaLua::DoString("return vorda.TaskFinishConfig.InitTaskFinishConfig.FinishID");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].As<int>(), 1) << "scripts read the first row kept on the class";
}

TEST_F(HomeTables, ATaskKeepsItsHeroineAndAnAwardItsItemsWhereScriptsFindThem) {
  ProvideRows("HeroDesign", "hid\n7");
  ProvideRows("Task", "TaskID,HID\n1,7\n2,8");
  // Items and amounts are matched by position: 3 of item 10 and 5 of item 20.
  ProvideRows("TaskAward", "AwardID,ItemID,Num\n4,10|20,3|5");
  for (const auto& [table, field] : {std::pair{"TaskConfig", "hero"}, {"TaskAwardConfig", "itemList"}}) {
    EXPECT_TRUE(engine::GetClass(table).FindField(field)) << table << "." << field;
  }
  // The script reads each field, calls the method that fills it, and reads it again. The bare
  // calls to Hero and ItemList are there for that effect, and their results are dropped.
  const std::vector<Any> kept = VordaLua::DoString(
      "local task = vorda.TaskConfig._():GetData(1) local before = task.hero task:Hero() "
      "local award = vorda.TaskAwardConfig._():GetData(4) local made = #award.itemList award:ItemList() "
      "return before == nil, task.hero.HeroID, made, #award.itemList");
  ASSERT_EQ(kept.size(), 4u);
  EXPECT_TRUE(kept[0].As<bool>()) << "looked up on first use";
  EXPECT_EQ(kept[1].As<int>(), 7) << "and kept";
  EXPECT_EQ(kept[2].As<int>(), 0) << "made on first use";
  EXPECT_EQ(kept[3].As<int>(), 2);

  const TaskAwardConfig* award = TaskAwardConfig::_()->GetData(4);
  EXPECT_EQ(&award->ItemList(), &award->ItemList()) << "the same list each time";
  EXPECT_THAT(Each(award->ItemList(), &Item::Count), ElementsAre(3, 5));
  const TaskConfig* stranger = TaskConfig::_()->GetData(2);
  EXPECT_EQ(stranger->Hero(), nullptr);
  // Providing rows does not change a table already read, so the reset below is needed. The task
  // row is the same object as before, which shows that a failed lookup is not remembered.
  ProvideRows("HeroDesign", "hid\n7\n8");
  HeroConfig::InitOrReset(true);
  EXPECT_NE(stranger->Hero(), nullptr) << "a heroine the table lacked is looked up again";
}

TEST_F(HomeTables, APlaceWithoutKnownLinesHasNoList) {
  ProvideRows("DialogConfig", "id,isShow\n3,1");
  ProvideRows("Honjin", "HonjinID,PaintingID\n1,nil\n2,9|8\n3,9|3|3");
  ProvideRows("HonjinHang", "HeroId,cid,HONJINID,PaintingID\n1,1,12,9\n1,2,12,3");
  // The lines must be loaded with the new rows before the places, because a place drops unknown
  // lines while it loads.
  DialogConfig::InitOrReset(true);
  HonJinConfig::InitOrReset(true);
  HangHonjinConfig::InitOrReset(true);
  const auto lines = [](int id) { return HonJinConfig::_()->GetData(id)->PaintingID; };
  EXPECT_EQ(lines(1), std::nullopt) << "none named";
  EXPECT_EQ(lines(2), std::nullopt) << "none known";
  EXPECT_THAT(lines(3), Optional(ElementsAre(3, 3)));
  // The key is made of the heroine, the cid and the place, joined with underscores.
  EXPECT_EQ(HangHonjinConfig::_()->GetData("1_1_12")->PaintingID, std::nullopt);
  EXPECT_THAT(HangHonjinConfig::_()->GetData("1_2_12")->PaintingID, Optional(ElementsAre(3)));
  const std::vector<Any> none = VordaLua::DoString("return vorda.HonJinConfig._():GetData(2).PaintingID == nil");
  ASSERT_EQ(none.size(), 1u);
  // An answer that is not a truth value counts as false here, so it fails the expectation instead
  // of being read from an empty optional.
  EXPECT_TRUE(none[0].As<bool>().value_or(false)) << "scripts see no lines";
}

// The lines are read in their place among the columns, though the loader then drops the unknown ones.
TEST_F(HomeTables, APlaceTableLackingItsLinesNamesThemBeforeTheColumnsAfterThem) {
  const auto places = [] { HonJinConfig::InitOrReset(true); };
  const auto hangs = [] { HangHonjinConfig::InitOrReset(true); };
  // PaintingID and RunMapHonjinID are each missing together with avg and are named before it,
  // although unknown lines are dropped only later.
  test::ExpectFirstMissingColumns({
      {"Honjin", "HonjinID\n1", {"PaintingID", "avg"}, "PaintingID", places},
      {"Honjin", "HonjinID\n1", {"EventType", "HID"}, "HID", places},
      {"Honjin", "HonjinID\n1", {"avg", "RunMapHonjinID"}, "RunMapHonjinID", places},
      {"Honjin", "HonjinID\n1", {"propsid", "lbstype"}, "lbstype", places},
      {"HonjinHang", "HeroId,cid,HONJINID\n1,1,12", {"PaintingID", "StoryID"}, "PaintingID", hangs},
  });
}

TEST_F(HomeTables, ChaptersSortBySortThenIdAndAnAreaBelongsToItsFirstZone) {
  ProvideRows("HonjinStoryChapter", "ID,Sort,type\n7,2,1\n5,2,1\n9,1,1\n3,0,2");
  // Chapter 9 has the lowest Sort of type 1; 5 and 7 tie at 2 and go by id, although 7 stands
  // first in the table. Chapter 3 is of type 2 and stays out in spite of its Sort of 0.
  EXPECT_THAT(Each(*HonjinStoryChapterConfig::_()->GetStoryList(1), &HonjinStoryChapterConfig::ID),
              ElementsAre(9, 5, 7));
  // A type without chapters gives none, not an empty list, also to a script.
  EXPECT_EQ(HonjinStoryChapterConfig::_()->GetStoryList(4), std::nullopt);
  const std::vector<Any> none = VordaLua::DoString("return vorda.HonjinStoryChapterConfig._():GetStoryList(4) == nil");
  ASSERT_EQ(none.size(), 1u);
  EXPECT_TRUE(none[0].As<bool>().value_or(false)) << "no list for a type without chapters";
  EXPECT_EQ(HonjinStoryChapterConfig::_()->GetData(7)->SubStoryConfs, std::nullopt) << "no stories named: no list";

  ProvideRows("OllaZone", "ID,AreaID\n1,4|5\n2,5|6");
  // Area 5 is named by zones 1 and 2, and the earlier zone wins. An area that no zone names gives
  // null.
  EXPECT_EQ(OllaStageZoneConfig::_()->GetZoneFromArea(5)->id, 1);
  EXPECT_FALSE(OllaStageZoneConfig::_()->GetZoneFromArea(7));
}

TEST_F(HomeTables, ScriptsReadTheTitleOfAnOutingArea) {
  ProvideRows("OllaArea", "ID,showpic,Title\n4,outing/lane,outing_lane");
  const std::vector<Any> title = VordaLua::DoString("return vorda.OllaStageAreaConfig._():GetData(4).Title");
  ASSERT_EQ(title.size(), 1u);
  // The script gets the cell's text as it stands in the table.
  EXPECT_EQ(title[0].As<std::string>(), "outing_lane");
}

TEST_F(HomeTables, ScriptsReadThePortraitPlacementsFirstRowOnTheClass) {
  ProvideRows("HonjinAss", "PaintingID,Common_Scale\n7,1.5\n3,2");
  // The call to _ comes first because the class field is filled only when the table loads; its
  // result is not used.
  const std::vector<Any> first = VordaLua::DoString(
      "local placements = vorda.HonjinAssConfig._() return vorda.HonjinAssConfig.InitHonjinAssConfig.PaintingID");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].As<int>(), 7) << "the first row read, not the lowest key";
  // A header without rows makes an empty table, which must clear the row kept by the load before.
  ProvideRows("HonjinAss", "PaintingID,Common_Scale");
  HonjinAssConfig::InitOrReset(true);
  EXPECT_EQ(HonjinAssConfig::InitHonjinAssConfig, nullptr) << "a table read again without rows keeps none";
}

TEST_F(HomeTables, ScriptsReadTheDojosFirstStayOnTheClass) {
  ProvideRows("Dojo", "ID,DojoInterval\n5,60\n2,30");
  // As with the placements, the table is loaded before the field on the class is read.
  const std::vector<Any> first =
      VordaLua::DoString("local stays = vorda.DojoConfig._() return vorda.DojoConfig.InitDojoConfig.ID");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].As<int>(), 5) << "the first row read, not the lowest key";
}

// The rows go as the game starts again, but the fields that scripts read them by stay: until the tables are read again
// a script finds no row in them.
TEST_F(HomeTables, TheFirstRowsThatScriptsReadGoWithTheTablesAsTheGameStartsAgain) {
  ProvideRows("HonjinAss", "PaintingID,Common_Scale\n7,1.5");
  ProvideRows("Dojo", "ID,DojoInterval\n5,60");
  // These two calls only load the tables, so that there are first rows to lose; the assertion
  // below makes sure of it.
  HonjinAssConfig::_();
  DojoConfig::_();
  ASSERT_TRUE(HonjinAssConfig::InitHonjinAssConfig && DojoConfig::InitDojoConfig);
  engine::ResetGlobals();
  ASSERT_EQ(HonjinAssConfig::InitHonjinAssConfig, nullptr);
  ASSERT_EQ(DojoConfig::InitDojoConfig, nullptr);
  // Reading a field that holds no row must give the script nil rather than raise an error or hand
  // out the earlier row.
  const std::vector<Any> read = VordaLua::DoString(
      "return vorda.HonjinAssConfig.InitHonjinAssConfig == nil and vorda.DojoConfig.InitDojoConfig == nil");
  EXPECT_EQ(read.at(0).As<bool>(), true);

  // The reset also calls for the bundles to be started again, and the rows are provided after
  // that, before the table is next read.
  test::StartBundles();
  ProvideRows("HonjinAss", "PaintingID,Common_Scale\n3,2");
  EXPECT_EQ(HonjinAssConfig::_()->InitHonjinAssConfig->PaintingID, 3) << "and a table read again keeps its own";
}

TEST_F(HomeTables, ATrainingItemIsDislikedByThoseWhoAreOnBothLists) {
  ProvideRows("Train", "ItemID,Class,HateHero,LikeHero\n1,4,2|3,3|5\n2,1,nil,nil");
  const TrainConfig* item = TrainConfig::_()->GetData(1);
  // Heroine 3 is on both lists and counts as disliking the item, so the hate list takes
  // precedence. Heroine 0 is on neither.
  for (const auto [hero, relation] : {std::pair{0, Relation::Normal}, {3, Relation::Hate}, {5, Relation::Like}}) {
    EXPECT_EQ(item->GetRelation(hero), relation) << hero;
  }
  // The text starts with a value that is no picture, so the check below proves that the call
  // replaced it.
  std::string icon = "stale";
  EXPECT_TRUE(item->GetRelationIcon(5, icon));
  EXPECT_EQ(icon, TrainConfig::ICON_LIKE);
  // Scripts get the answer and the picture.
  const std::vector<Any> read = VordaLua::DoString("return vorda.TrainConfig._():GetData(1):GetRelationIcon(3, '')");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].As<bool>(), true);
  EXPECT_EQ(read[1].As<std::string>(), TrainConfig::ICON_HATE);
  EXPECT_EQ(TrainConfig::_()->GetData(2)->GetRelation(3), Relation::Normal);
  EXPECT_EQ(item->IconClass(), "UIMain/Common/Common_Icon_zhiye4_s");
  // A row object reads the lists of the row that the table holds under its id.
  TrainConfig loose;
  loose.ItemID = 1;
  EXPECT_EQ(loose.GetRelation(3), Relation::Hate);
  // The loose row's own list names heroine 3, yet the answer is Normal: the list on the object
  // itself is not consulted.
  loose.ItemID = 9;
  loose.HateHero = {3};
  EXPECT_EQ(loose.GetRelation(3), Relation::Normal) << "no row of its id";
}

// These tables check their keys through a key index as they load: a repeated key stops the load.
TEST_F(HomeTables, ARepeatedKeyStopsTheLoadOfTheIndexedTables) {
  // Each case repeats a key once and gives the end of the expected message. Motion appears twice
  // because it has two keys, the id as key1 and the name as key2, and repeating either one stops
  // the load.
  const struct {
    std::string table, csv;
    std::function<void()> load;
    std::string error;
  } cases[] = {
      {"HouseBackground", "Id,Type\n1,0\n1,1", [] { HouseBackgroudConfig::InitOrReset(true); }, "duplicate key 1"},
      {"SettingLink", "ID,Button\n1,a\n1,b", [] { SettingLinkConfig::InitOrReset(true); }, "duplicate key 1"},
      {"ShowerGel", "id,order\n1,1\n1,2", [] { ShowerGelConfig::InitOrReset(true); }, "duplicate key 1"},
      // A group's rows share a name, but each has an id of its own.
      {"MotionGroup", "id,name,percent\n1,glad,0|50\n1,sad,0|50", [] { MotionGroupConfig::InitOrReset(true); },
       "duplicate key 1"},
      {"Motion", "id,name,offset\n1,heart,0|0\n2,heart,0|0", [] { MotionConfig::InitOrReset(true); },
       "duplicate key2 heart"},
      {"Motion", "id,name,offset\n1,heart,0|0\n1,star,0|0", [] { MotionConfig::InitOrReset(true); },
       "duplicate key1 1"},
  };
  for (const auto& [table, csv, load, error] : cases) {
    ProvideRows(table, csv);
    // The whole message is compared, for instance Motion has duplicate key2 heart, so both the
    // table and the offending key must be right.
    EXPECT_THAT(load, ThrowsMessage<TableError>(StrEq(table + " has " + error))) << table;
  }
}

// The zone, portrait, delegation and shower-gel tables read their columns in the order of their tables.
TEST_F(HomeTables, AZoneOrDelegationTableLackingTwoColumnsNamesTheOneItsTableListsFirst) {
  const auto zones = [] { HonJinZoneConfig::InitOrReset(true); };
  const auto gels = [] { ShowerGelConfig::InitOrReset(true); };
  const auto gaidens = [] { HonjinGaidenConfig::InitOrReset(true); };
  const auto awards = [] { HonjinGaidenAwardConfig::InitOrReset(true); };
  // Each case names its table, its rows, the two columns left out, the one expected and the call
  // that loads it. The expected column stands second throughout, so reporting the first one listed
  // would fail. Several tables appear more than once to check pairs from different parts of their
  // column order.
  test::ExpectFirstMissingColumns({
      {"HonjinZone", "id\n1", {"parentzoneid", "lockdes"}, "lockdes", zones},
      {"HonjinZone", "id\n1", {"isShow", "icon"}, "icon", zones},
      {"HonjinZone", "id\n1", {"Title", "isopen"}, "isopen", zones},
      {"HonjinAss",
       "PaintingID\n1",
       {"FavorCriticalUp_Scale", "ScreenRatio"},
       "ScreenRatio",
       [] { HonjinAssConfig::InitOrReset(true); }},
      {"HonjinDelegation",
       "ID\n1",
       {"paintingid", "taskcontent"},
       "taskcontent",
       [] { HonjinDelegationConfig::InitOrReset(true); }},
      {"ShowerGel", "id\n1", {"itemid", "order"}, "order", gels},
      {"ShowerGel", "id\n1", {"time", "des"}, "des", gels},
      {"HonjinGaiden", "ID,SeriesID\n1,1", {"NpcHonjinID", "ActivityAdd"}, "ActivityAdd", gaidens},
      {"HonjinGaiden", "ID,SeriesID\n1,1", {"NeedPlayerLevel", "HonjinArea"}, "HonjinArea", gaidens},
      {"HonjinGaiden", "ID,SeriesID\n1,1", {"AwardID", "PickPost"}, "PickPost", gaidens},
      {"HonjinGaidenAward", "AwardID\n1", {"NeedTime", "ItemID"}, "ItemID", awards},
      {"HonjinGaidenAward", "AwardID\n1", {"TriggerItemID", "ItemIDShow"}, "ItemIDShow", awards},
      {"HonjinGaidenAward", "AwardID\n1", {"AddProficiency", "TriggerItemCnt"}, "TriggerItemCnt", awards},
      {"HonjinStory", "storyId\n1", {"type", "storyPath"}, "storyPath", [] { HonjinStoryConfig::InitOrReset(true); }},
      {"HonjinStoryChapter", "ID\n1", {"type", "image"}, "image", [] { HonjinStoryChapterConfig::InitOrReset(true); }},
      {"Task", "TaskID\n1", {"PreTask", "HID"}, "HID", [] { TaskConfig::InitOrReset(true); }},
      {"Task", "TaskID\n1", {"StarsLevel", "AwardID"}, "AwardID", [] { TaskConfig::InitOrReset(true); }},
      {"Task", "TaskID\n1", {"FatigueCost", "SetXmlId"}, "SetXmlId", [] { TaskConfig::InitOrReset(true); }},
      {"Task", "TaskID\n1", {"GetXmlIdStageID", "Desc"}, "Desc", [] { TaskConfig::InitOrReset(true); }},
      {"Motion", "id,name\n1,a", {"during", "offset"}, "offset", [] { MotionConfig::InitOrReset(true); }},
      {"MotionGroup", "id,name\n1,a", {"times", "percent"}, "percent", [] { MotionGroupConfig::InitOrReset(true); }},
  });
}

}  // namespace
}  // namespace vorda
