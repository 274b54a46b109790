/*
 * Reads the sample's card, heroine, skin and skill tables, or small ones written in the test, and
 * checks the links, texts, paths and sums drawn from them. Each table is one shared object behind
 * _(), so a test gives its rows before it first asks for the table, or reads it again with
 * InitOrReset(true). Rows refer to each other by pointer, and several checks compare those
 * pointers to tell a row that was kept from one that was looked up anew. Other checks go through
 * reflection, because scripts find fields by their names and a renamed one would break them
 * without a compile error.
 */
#include <gmock/gmock.h>

#include "design/battle/unit_configs.h"
#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/cards/card_series_design.h"
#include "design/cards/card_tag_config.h"
#include "design/cards/skin_config.h"
#include "design/game_design.h"
#include "design/heroes/hero_config.h"
#include "design/row_ids.h"
#include "engine/object/reflection.h"
#include "support/bundles.h"
#include "support/isolation.h"
#include "support/tables.h"

namespace vorda {
namespace {

using test::Each;
using test::ProvideRows;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

// The bundles are started before each test body, so the tables can be read from the first line of
// a test on.
class CardTables : public testing::Test {
  void SetUp() override { test::StartBundles(); }
};

/// Cards with these columns, and with the four scores that every card must have.
void ProvideCards(const std::string& columns, const std::vector<std::string>& rows) {
  std::string csv = "attScore,hpScore,phyDefScore,magDefScore," + columns;
  // A caller's row "1,77" becomes "S,A,B,D,1,77". A row may stop early, and its remaining columns
  // then count as empty.
  for (const std::string& row : rows) csv += "\nS,A,B,D," + row;
  ProvideRows("CardDesign", csv);
}

TEST_F(CardTables, ASampleCardIsLinkedToItsHeroineSeriesSkillsAndTags) {
  // Loads the whole design, because the checks below follow links from the card into many other
  // tables.
  GameDesign::Init();
  const CardConfig* card = CardConfig::_()->GetData(20012);
  EXPECT_EQ(card->HeroName(), "Akari");
  EXPECT_EQ(card->HeroConf()->DefaultCard()->CardId, 20011);
  EXPECT_EQ(card->defaultSeriesConfig(), card->HeroConf()->seriesConfig);
  EXPECT_EQ(card->AdvanceSeriesConfig()->skinType, SkinType::Advance);
  EXPECT_THAT(card->BaseSkillIDs(), ElementsAre(101, 102, 103, 104, 105, 106, 107));
  // Scripts reach both lists by their fields.
  EXPECT_TRUE(engine::ClassOf<CardConfig>().FindField("_baseSkillIDs"));
  EXPECT_TRUE(engine::ClassOf<HeroConfig>().FindField("_defaultCard"));
  // With no icon of its own, the card shows that of its first skill, 101.
  EXPECT_EQ(card->cardSkill.icon, SkillConfig::_()->GetData(101)->icon);
  EXPECT_THAT(card->tag.GetTags(*CardTagConfig::_()->tagSystem), ElementsAre("melee"));
  // The tags of cards and of monsters come from two tables, yet they must be comparable with each
  // other.
  EXPECT_TRUE(card->tag.Overlaps(MonsterTagConfig::_()->GetData(2001)->tag));
  EXPECT_EQ(card->DefaultWeaponAtlas(), "weapon/N_weapon_taidao_default_Atlas");
  EXPECT_EQ(card->getCardEffectByType(2), "Effect/Prefabe/Itembigcard_ssr");
  EXPECT_EQ(card->totalMaxStar(), 6);

  // The order is part of the expectation: star 4 comes before star 3, so the list must not be
  // sorted by star.
  EXPECT_THAT(Each(card->UnlockSkillList(), &UnlockSkillInfo::star), ElementsAre(1, 2, 4, 3, 5));
  EXPECT_EQ(card->UnlockSkillList()[1].Des(), "Raises her attack by 5%.");
  const CardConfig* lesser = CardConfig::_()->GetData(20011);
  EXPECT_EQ(lesser->UnlockSkillList().size(), 4u);
  // A lesser card has no such effect, and gets an empty path instead of one that leads nowhere.
  EXPECT_EQ(lesser->getCardEffectByType(2), "");
}

// Scripts build a card's paths from these as the card's own members do.
TEST(CardTableTexts, TheTemplatesAndTablesOfPathsAreTheClasssOwnConstants) {
  const engine::Class& card = engine::ClassOf<CardConfig>();
  for (const char* name :
       {"IconCardTemplate", "IconClassTemplate", "nameFrame", "cardBigFrame", "cardMiddleFrame", "cardSmallFrame",
        "RarityHeadResArray", "RarityWordResArray", "CardRarityTypePath", "CardRarityTypeName",
        "RestrainCardUnlockTitle", "FlashCardUnlockIcon", "SDResPathKey", "DisposeTypeArray", "DisposeTypeArrayTxt"}) {
    const engine::Class::Member* member = card.FindField(name);
    // A static address means that the class itself holds the value, so a script can read it
    // without having a card. The test for null comes first, so that a missing name fails with its
    // name and does not crash.
    EXPECT_TRUE(member && member->field->staticAddress) << name;
  }
  EXPECT_EQ(CardConfig::RarityHeadResArray.size(), 6u);
  // The names run one behind their index: place 1 holds the one ending in 0.
  EXPECT_EQ(CardConfig::DisposeTypeArray[1], "DisposeType0");
}

TEST_F(CardTables, TheDefaultCardIsTheFirstOfAnyTypeAndListsHoldOrdinaryCardsOnly) {
  // Card 1 has type 3 and card 6 has type 2, and the others that are kept have type 1. The second
  // row for card 5 repeats its id and is dropped, but its rarity 4 still outranks the 2 of the
  // first.
  ProvideCards("cid,hid,type,rarity,SeriesID,skilltype",
               {"1,1,3,2,101,4", "2,1,1,3,101,3", "3,1,1,3,102,2", "4,1,1,2,101", "5,2,1,2,102", "5,2,2,4", "6,3,2,1"});
  const CardConfig* cards = CardConfig::_();
  EXPECT_EQ(HeroConfig::_()->GetData(1)->DefaultCard()->CardId, 1);
  // The dropped second card 5 still counts as its heroine's rarest.
  EXPECT_THAT(Each(cards->Rows(), &CardConfig::IsTopCard), ElementsAre(false, true, true, false, false, true));
  // The cells are translated and not copied: 4 becomes 3, 3 becomes 1 and 2 stays 2, while an
  // empty cell gives 0.
  EXPECT_THAT(Each(cards->Rows(), &CardConfig::skilltype), ElementsAre(3, 1, 2, 0, 0, 0));
  // One card for each heroine, the first of type 1. Heroine 3 has no such card and is absent.
  EXPECT_THAT(Each(cards->GetCardListByIllustrate(), &CardConfig::CardId), ElementsAre(2, 5));
  // Card 1 has series 101 as well, but its type keeps it out.
  EXPECT_THAT(Each(cards->GetCardListBySkinID(101), &CardConfig::CardId), ElementsAre(2, 4));
  // Series 101 belongs to several of her cards and is listed once.
  EXPECT_THAT(Each(cards->GetPaintingListByHeroID(1), &SkinInfo::SeriesID), ElementsAre(101, 102));
  EXPECT_EQ(cards->GetCardCounts(), 5);
}

// The hero table read again alone has heroes without a default card until the cards are read again.
TEST_F(CardTables, ACardWhoseHeroHasNoDefaultCardHasNoIntrinsicName) {
  ProvideRows("HeroDesign", "hid\n1");
  HeroConfig::InitOrReset(true);
  // Made by hand and not read from the table, so that nothing has set a default card for heroine 1
  // on the way.
  CardConfig card;
  card.HeroId = 1;
  EXPECT_EQ(card.IntrinsicPinyinName(), "");
}

// Listing a heroine's looks reads each card's advanced series, which the card keeps from then on.
TEST_F(CardTables, TheListOfLooksKeepsEachCardsAdvancedSeries) {
  // The series has one row for each kind of look under the same id, so a lookup needs the kind as
  // well.
  ProvideRows("CardSeriesDesign", "sid,stype,hid\n101,1,1\n101,2,1");
  ProvideCards("cid,hid,type,SeriesID", {"1,1,1,101"});
  const CardConfig* card = CardConfig::_()->GetData(1);
  const CardSeriesDesign* advanced = CardSeriesDesign::_()->GetData(101, SkinType::Advance);
  // This call is the one that makes the card look up its advanced series and keep it. It has to
  // run before the reload.
  EXPECT_THAT(Each(CardConfig::_()->GetPaintingListByHeroID(1), &SkinInfo::SeriesID), ElementsAre(101));
  CardSeriesDesign::InitOrReset(true);
  // Shows that the reload made a new row. Without this, the next line would also hold for a card
  // that looks the series up each time.
  EXPECT_NE(CardSeriesDesign::_()->GetData(101, SkinType::Advance), advanced);
  EXPECT_EQ(card->AdvanceSeriesConfig(), advanced);
}

// The frames name the rarity by its name, as its class's number does not.
TEST_F(CardTables, TheFramesOfACardNameItsRarityAndItsClassIconItsNumber) {
  // Rarity 1 is written N and rarity 4 SSR in the frames' paths, whereas classes 2 and 5 go into
  // the icon's path as plain numbers.
  ProvideCards("cid,hid,rarity,class", {"1,1,1,2", "2,1,4,5"});
  const CardConfig* common = CardConfig::_()->GetData(1);
  EXPECT_EQ(common->NameBg(), "UIMain/Common/CardBg/Common_headframe0N_kuang");
  EXPECT_EQ(common->IconClass(), "UIMain/Common/Common_Icon_zhiye2_s");
  const CardConfig* rare = CardConfig::_()->GetData(2);
  EXPECT_EQ(rare->FrameBigBg(), "UIMain/Common/CardBg/Common_headframe0SSR_big");
  EXPECT_EQ(rare->FrameMiddleBg(), "UIMain/Common/CardBg/Common_headframe0SSR_middle");
  EXPECT_EQ(rare->FrameSmallBg(), "UIMain/Img/Icon/Item/Item_QSSR_bgg");
  EXPECT_EQ(rare->IconClass(), "UIMain/Common/Common_Icon_zhiye5_s");
}

TEST_F(CardTables, CellsThatLeadNowhereGiveEmptyValues) {
  // Rarity 9 and skill type 7 lie outside their tables of names, and 999 is neither a series nor a
  // skill.
  ProvideCards("cid,hid,name,rarity,skilltype,SeriesID,squareskillid,skillIcon", {"1,1,aka,9,7,999,999,own"});
  const CardConfig* card = CardConfig::_()->GetData(1);
  // Where the skill has no row, the card's own icon cell is used.
  EXPECT_EQ(card->cardSkill.icon, "own");
  // The texts are joined so that one comparison covers them all: the sum is empty only if every
  // part is.
  EXPECT_EQ(card->RarityWordRes() + card->DisposeTypeTxt() + card->GUID() + card->BaseSkillName(), "");
  EXPECT_EQ(card->SDResPath(), "art/sd-card/aka");
  // Without star rows the highest star is -1, not 0.
  EXPECT_EQ(card->totalMaxStar(), -1);
}

// Scripts read the flag as the number that the table holds, and ask before trading a card in when it is above 0.
TEST_F(CardTables, TheAskBeforeTradingInFlagIsTheCellsNumber) {
  // The 2 and the -1 would both be lost if the field were turned into a flag.
  ProvideCards("cid,hid,decomposeQuery", {"1,1,2", "2,1,0", "3,1,-1"});
  EXPECT_THAT(Each(CardConfig::_()->Rows(), &CardConfig::decomposeQuery), ElementsAre(2, 0, -1));
}

TEST_F(CardTables, AMissingHeroineOrAnUnknownScoreStopsTheLoad) {
  ProvideCards("cid,hid", {"1,77"});
  // The heroine is looked up while the rows are read, so the very first use of the table throws.
  EXPECT_THAT([] { CardConfig::_(); }, testing::ThrowsMessage<std::out_of_range>("hero id not found:77"));
  // Written without ProvideCards, which would put valid scores in front. E is a letter that no
  // score has.
  ProvideRows("CardDesign", "cid,hid,attScore\n1,1,E");
  EXPECT_THROW(CardConfig::InitOrReset(true), TableError);
}

// Of two columns that a table lacks, its reader names the one that comes first among its columns.
TEST_F(CardTables, ACardGrowthSkinOrHeroineTableLackingColumnsNamesTheFirstInTheOrderOfItsColumns) {
  // Cards appear twice, since an unreadable score stops a load early. The first case lacks a score
  // column itself. The second gives all four scores, so that the reader gets as far as "att".
  test::ExpectFirstMissingColumns({
      {"CardStarUpgrade",
       "CardID\n1",
       {"Limitlevel", "AddFavorMax"},
       "AddFavorMax",
       [] { CardStarUpgradeConfig::InitOrReset(true); }},
      {"Skin", "ID\n1", {"RelateID", "sid"}, "sid", [] { SkinConfig::InitOrReset(true); }},
      {"HeroDesign", "hid\n1", {"type", "name"}, "name", [] { HeroConfig::InitOrReset(true); }},
      {"CardDesign", "hid\n1", {"SeriesID", "attScore"}, "attScore", [] { CardConfig::InitOrReset(true); }},
      {"CardDesign",
       "attScore,hpScore,phyDefScore,magDefScore,hid\nS,A,B,D,1",
       {"decomposeQuery", "att"},
       "att",
       [] { CardConfig::InitOrReset(true); }},
      {"CardStarUpgrade",
       "CardID\n1",
       {"Needitem", "Needcount"},
       "Needitem",
       [] { CardStarUpgradeConfig::InitOrReset(true); }},
      {"CardDecompose", "CardID\n1", {"Item", "Num"}, "Item", [] { CardDecomposeConfig::InitOrReset(true); }},
  });
}

TEST_F(CardTables, OnlyHalfStepsHaveAGradeImage) {
  EXPECT_EQ(CardConfig::GetLevelImgFromRatio(0.5f), "uimain/Common/common_btn/pingfen_d");
  EXPECT_EQ(CardConfig::GetLevelImgFromRatio(4.5f), "uimain/Common/common_btn/pingfen_s");
  // 0 and 5.5 are whole numbers of half steps too, but they lie outside the range, and 2.25 falls
  // between two steps.
  for (const float odd : {0.0f, 2.25f, 5.5f}) EXPECT_EQ(CardConfig::GetLevelImgFromRatio(odd), "");
}

TEST_F(CardTables, ExperienceSums) {
  ProvideRows("CardUpgrade", "Level,NeedExp\n1,100\n2,200\n3,300");
  const CardUpgradeConfig* levels = CardUpgradeConfig::_();
  // Each level holds the sum of the levels before it, without its own: 0, then 100, then 100 +
  // 200.
  EXPECT_THAT(Each(levels->Rows(), &CardUpgradeConfig::ExpTotal), ElementsAre(0, 100, 300));
  // What is gained is the total at the end less the total at the start: (300 + 20) - (0 + 30) =
  // 290.
  EXPECT_EQ(levels->CalExp(1, 30, 3, 20), 290);
  EXPECT_EQ(levels->CalExp(3, 10, 3, 50), 40);
  // A step backwards gives 0 and never a negative gain, within one level as well as across levels.
  EXPECT_EQ(levels->CalExp(3, 50, 3, 10), 0);
  EXPECT_EQ(levels->CalExp(3, 0, 2, 50), 0);
  // Level 0 counts as 0 and level 9 as the full 600, and both the 30 and the 20 are ignored.
  EXPECT_EQ(levels->CalExp(0, 30, 9, 20), 600) << "experience within a level that has no row does not count";
  EXPECT_EQ(levels->GetExpCardForLevel(3, 5), 200);
  EXPECT_EQ(levels->GetExpCardForLevel(3, 2), 0);

  // The level is the first whose sum reaches the experience, so exactly 100 is still level 2 and
  // 301 is already past the last row, which gives 4. The last value does not fit in 32 bits, where
  // it would be cut to 0 and give level 1.
  const std::pair<int64_t, int> levelByExp[] = {{0, 1},   {1, 2},   {100, 2}, {300, 3},
                                                {301, 4}, {600, 4}, {601, 4}, {int64_t{1} << 40, 4}};
  for (const auto [exp, level] : levelByExp) EXPECT_EQ(CardConfig::_()->GetLevelByExp(exp), level) << exp;
}

TEST_F(CardTables, RefusesExperienceWhoseSumsNoNumberHolds) {
  // Two thousand million fits in an int, but twice that does not, so the load must refuse the
  // table instead of wrapping round. A negative need is refused as well, since the sums would then
  // fall.
  for (const std::string rows : {"1,2000000000\n2,2000000000", "1,100\n2,-5"}) {
    ProvideRows("CardUpgrade", "Level,NeedExp\n" + rows);
    EXPECT_THROW(CardUpgradeConfig::InitOrReset(true), TableError) << rows;
  }
}

TEST_F(CardTables, AStarsGoldIsKeptApartFromItsItems) {
  // Item 2 is the gold and is taken out of the list. It appears twice, with 100 and 500, and the
  // later count replaces the earlier one. The last row repeats star 1 of card 1.
  ProvideRows("CardStarUpgrade", "CardID,Cardstar,Needitem,Needcount\n1,1,2|7|2,100|3|500\n1,2,2,9\n1,1");
  // The repeated row is reported while the table is read, so the error has to be announced before
  // the first use.
  test::ExpectError("1,1");
  const CardStarUpgradeConfig* star = CardStarUpgradeConfig::_()->GetItem(1, 1);
  EXPECT_EQ(star->gold->Count, 500);
  EXPECT_THAT(Each(star->itemList, &Item::ItemID), ElementsAre(7));
  EXPECT_EQ(star->Magatama()->Count, 3);
  // This star costs gold alone, so there is nothing for Magatama() to give.
  EXPECT_FALSE(CardStarUpgradeConfig::_()->GetItem(1, 2)->Magatama());
}

TEST_F(CardTables, AStarUnlocksSomethingWhenItHasATextOrAnIcon) {
  ProvideRows("CardStarUp", "cid,unlockDes2,unlockIcon6\n1,star_up_line,a/b");
  const CardStarUpConfig* row = CardStarUpConfig::_()->GetData(1);
  // Runs one past each end of the stars, which must answer no and not fail.
  for (int star = 0; star <= 7; ++star) EXPECT_EQ(row->IsUnlock(star), star == 2 || star == 6) << star;
  EXPECT_EQ(row->UnlockDes2(), "Her light burns brighter.");
  EXPECT_EQ(row->GetUnlockIcon(6), "a/b");
  // Scripts read the cells by their column names.
  for (const char* field : {"unlockIcon2", "unlockDes2", "unlockIcon6", "unlockDes6"}) {
    EXPECT_NE(engine::GetClass("CardStarUpConfig").FindField(field), nullptr) << field;
  }
}

TEST_F(CardTables, SkillTagsAndDescriptions) {
  ProvideRows("SkillTag", "Pos,Tpye,TypeBg\n1,a|b,bgA|bgB\n3,c,bgC");
  // Each tag cell picks from the row for its place. For 2|1|1, place 1 takes its second type, b;
  // place 2 has no row and is skipped; place 3 takes its first type, c.
  ProvideRows("SkillConfig", "id,class,type,tags\n1,2,3,2|1|1\n2,2,2\n3,1,1\n4,2,1\n5,2,9");
  ProvideRows("SkillLevelUp", "SkillID,Level,des,param_r,param_ur\n1,1,{0} for {1}s,5|2,9|3");
  SkillConfig* skill = SkillConfig::_()->GetData(1);
  EXPECT_THAT(Each(skill->tagData, &TagData::strTag), ElementsAre("b", "c"));
  EXPECT_THAT(Each(skill->tagData, &TagData::strImgPath), ElementsAre("bgB", "bgC"));
  // Skills 2 and 4 have class 2 and the types 2 and 1. Skills 1 and 5 share the class but have
  // other types, and skill 3 has another class.
  EXPECT_THAT(Each(SkillConfig::_()->GetSpSkill(CardClass::Tachi), &SkillConfig::id), ElementsAre(2, 4));
  // A kind the game does not know has no name at all, which a script can tell from an empty one.
  EXPECT_EQ(skill->Kind(), "Block skill");
  EXPECT_EQ(SkillConfig::_()->GetData(5)->Kind(), std::nullopt);

  const SkillLevelUpConfig* level = SkillLevelUpConfig::_()->GetData({1, 1});
  EXPECT_EQ(level->GetDes(2), "5 for 2s");
  // Rarity 3 has no values here, so the text keeps its placeholders.
  EXPECT_EQ(level->GetDes(3), "{0} for {1}s");
  // A rarity beyond the known ones takes the values of param_ur.
  EXPECT_EQ(level->GetDes(9), "9 for 3s");
  EXPECT_THAT(level->exp, ElementsAre(0, 0, 0, 0, 0));
  // Skill 2 has no level row, so a fallback text is made that begins with the skill's id.
  EXPECT_EQ((UnlockSkillInfo{.config = SkillConfig::_()->GetData(2)}.Des()), "2_1 技能暂无配置描述");
}

// Scripts build a skill's texts from these as its own members do.
TEST(SkillTableTexts, TheTemplateAndTablesOfTextsAreTheClasssOwnConstants) {
  const engine::Class& skill = engine::ClassOf<SkillConfig>();
  for (const char* name : {"previewUrlTemplate", "DisposeTypeArray", "AttackTypeArray", "AttackTypeBgArray"}) {
    const engine::Class::Member* member = skill.FindField(name);
    EXPECT_TRUE(member && member->field->staticAddress) << name;
  }
}

TEST_F(CardTables, ASkillTableLackingColumnsNamesTheFirstInTheOrderOfItsColumns) {
  // The reader is the same for all cases, so they hold just the two columns left out and the one
  // it must name.
  const struct {
    std::vector<std::string> without;
    std::string firstMissing;
  } cases[] = {
      {{"type", "icon"}, "icon"},
      {{"unlocktype", "param2"}, "param2"},
      {{"skill_break", "attackType"}, "attackType"},
      {{"preview", "tags"}, "tags"},
  };
  for (const auto& each : cases) {
    CSVMgr::CleanCSVInfoCache();  // each case leaves the sample's columns out anew
    ProvideRows("SkillConfig", "id\n1", each.without);
    EXPECT_EQ(test::FirstMissingColumn([] { SkillConfig::InitOrReset(true); }), each.firstMissing);
  }
}

TEST_F(CardTables, SkinsAreListedByHeroineAndKind) {
  EXPECT_THAT(SkinConfig::_()->GetHeroSkins(2), Optional(ElementsAre(90021, 90022)));
  EXPECT_THAT(SkinConfig::_()->GetHeroSkins(2, SkinActionType::Dynamic), ElementsAre(90022));
  // Asked without a kind, a heroine without skins gives no list. Asked with a kind, she gives an
  // empty one, and callers have to treat the two differently.
  EXPECT_EQ(SkinConfig::_()->GetHeroSkins(4), std::nullopt);
  EXPECT_THAT(SkinConfig::_()->GetHeroSkins(4, SkinActionType::Static), IsEmpty());
  // A skin keeps a pointer to the series row itself, and a dynamic one to the advanced kind.
  EXPECT_EQ(SkinConfig::_()->GetData(90022)->SeriesConf, CardSeriesDesign::_()->GetData(102, SkinType::Advance));
}

}  // namespace
}  // namespace vorda
