/*
 * Loads the card table, then answers questions about a card from its own fields and from the hero,
 * skill, star and series rows that it points to by id. Loading fills the fields row by row and
 * marks the top cards in a second pass; it needs the hero rows, because each card may become its
 * hero's default. The other links are looked up on first use and kept in mutable members, so const
 * methods do write to the card. The list and count methods work on all rows and not on the card
 * they are called on.
 */
#include "design/cards/card_config.h"

#include <map>
#include <stdexcept>

#include "core/text/text.h"
#include "core/util/collections.h"
#include "design/cards/card_growth_configs.h"
#include "design/cards/card_series_design.h"
#include "design/cards/card_tag_config.h"
#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/heroes/hero_config.h"

namespace vorda {
namespace {

using ExtentionBase::GetAt;

// A name outside the enum throws out of the load, so a misspelt cell cannot pass as a default
// score.
PropScoreType ParseScore(const std::string& name) {
  if (const auto score = engine::ParseEnum<PropScoreType>(name)) return *score;
  throw TableError(Format("\"{0}\" is not a PropScoreType", name));
}

std::string SkillName(int skillId) {
  const SkillConfig* skill = SkillConfig::_()->GetData(skillId);
  return skill ? skill->Name() : "";
}

// For a missing series, `T{}` gives 0 for numbers and an empty string for texts, which spares the
// callers a null check.
template <class T>
T ValueOf(const CardSeriesDesign* series, T CardSeriesDesign::*field) {
  return series ? series->*field : T{};
}

}  // namespace

void CardConfig::InitInstance() {
  // A hero's highest rarity is known only after the last row, hence the second loop below. For a
  // hero with an R, an SSR and an SR card the entry ends at SSR and only that card is marked; two
  // SSR cards would both be marked.
  std::map<int, CardRarity> topRarityByHero;
  for (auto [row, cells] : ReadRows("CardDesign")) {
    row->ReadAfterAdept(cells);
    row->ReadTexts();
    // The first card in table order becomes the default, since later ones find it set. `HeroConf`
    // throws for an unknown hero, so such a row ends the load.
    if (HeroConfig* hero = row->HeroConf(); !hero->hasDefaultCard()) hero->SetDefaultCard(row);
    TryAddItem(row->CardId, row);
    topRarityByHero[row->HeroId] = std::max(topRarityByHero[row->HeroId], row->Rarity);
  }
  for (CardConfig* card : Rows()) card->IsTopCard = card->Rarity == topRarityByHero[card->HeroId];
}

void CardConfig::ReadAfterAdept(const RowCells& cells) {
  attScore = ParseScore(cells.String("attScore"));
  hpScore = ParseScore(cells.String("hpScore"));
  phyDefScore = ParseScore(cells.String("phyDefScore"));
  magDefScore = ParseScore(cells.String("magDefScore"));
  // `ReadSkill` appends to `_baseSkillIDs`, so the order of these seven calls is the order of that
  // list: the square skill at index 0, the sihun skills at 5 and 6.
  squareskillid = ReadSkill(cells, "squareskillid");
  cardSkill.icon = cells.String("skillIcon");
  // The icon from the card's own row is only a fallback; a square skill that has a row replaces
  // it.
  if (const SkillConfig* square = SkillConfig::_()->GetData(squareskillid)) cardSkill.icon = square->icon;
  basePassiveSkillId = ReadSkill(cells, "passiveskillid1");
  advancedPassiveSkillId = ReadSkill(cells, "passiveskillid2");
  defaultSpSkillid = ReadSkill(cells, "spSkillId");
  advanceSpSkillId = ReadSkill(cells, "spSkillId2");
  sihunskillid1 = ReadSkill(cells, "sihunskillid");
  sihunskillid2 = ReadSkill(cells, "sihunskillid2");
  att = cells.Float("att");
  sta = cells.Float("sta");
  def = cells.Float("def");
  pro = cells.Float("pro");
  dlgid = cells.Ints("dlgid");
  dlg_skillbreakthrough = cells.Int("dlg_skillbreakthrough");
  decomposeQuery = cells.Int("decomposeQuery");
  tag = CardTagConfig::_()->tagSystem->Convert(cells.Strings("tags"));
  cardFeature = cells.String("feature");
  dlg_battleWin = cells.Int("dlg_battleWin");
  dlg_battleFail = cells.Int("dlg_battleFail");
  SeriesID = cells.Int("SeriesID");
  cardRarityType = static_cast<CardRarityType>(cells.Int("CardRarityType"));
  // The table tells four skill types apart, the screens three.
  skilltype = cells.Int("skilltype");
  // The order of these two lines matters: 1, 2, 3, 4 become 1, 2, 1, 3. Swapped, a 4 would turn
  // into 3 and then into 1.
  if (skilltype == 3) skilltype = 1;
  if (skilltype == 4) skilltype = 3;
  disposeType = cells.Int("DisposeType");
  BattleFunction = cells.Int("BattleFunction");
  BattleSkillTypeFunction = cells.Int("SkillFunction");
  SkillExp = cells.Int("SkillExp");
  GetWay = cells.String("GetWay");
}

/// Each skill joins `BaseSkillIDs` as it is read.
int CardConfig::ReadSkill(const RowCells& cells, std::string_view column) {
  // A 0 is added too, so each skill keeps its position when a card lacks another one.
  return _baseSkillIDs.emplace_back(cells.Int(column));
}

// Must run after `ReadAfterAdept`, which sets `BattleFunction`, and only once, since it replaces
// the key in `adeptDes` by its text. A `BattleFunction` of 23 gives the keys `battlefunction_23`
// and `CareerAnchor_2`, the latter by integer division.
void CardConfig::ReadTexts() {
  adeptDes = ToI18n(adeptDes);
  BattleFunctionIcon = Format("uimain/Common/icon_battlefunction_{0}", BattleFunction);
  BattleFunctionTxt = ToI18n(Format("battlefunction_{0}", BattleFunction));
  BattleFunctionCareerTxt = ToI18n(Format("CareerAnchor_{0}", BattleFunction / 10));
}

HeroConfig* CardConfig::HeroConf() const {
  // Only a hero that was found is remembered, so a call that throws leaves the next one free to
  // try again.
  if (!_heroConf) _heroConf = HeroConfig::_()->GetData(HeroId);
  if (!_heroConf) throw std::out_of_range(Format("hero id not found:{0}", HeroId));
  return _heroConf;
}

std::string CardConfig::HeroName() const { return HeroConf()->HeroName; }

std::string CardConfig::ArtNameImage() const { return HeroConf()->ArtNameImage; }

// A reload of the hero table alone leaves its heroes without a default card until the card table is read again.
std::string CardConfig::IntrinsicPinyinName() const {
  const CardConfig* defaultCard = HeroConf()->DefaultCard();
  return defaultCard ? defaultCard->PinyinName : std::string();
}

std::string CardConfig::BaseSkillName() const { return SkillName(squareskillid); }

std::string CardConfig::BasePassiveSkillName() const { return SkillName(basePassiveSkillId); }

std::string CardConfig::AdvancedPassiveSkillName() const { return SkillName(advancedPassiveSkillId); }

const std::vector<UnlockSkillInfo>& CardConfig::UnlockSkillList() const {
  // An empty list stands for one not built yet. That is unambiguous, because the first four skills
  // are added whatever their ids; only the second sihun skill is left out when its id is 0.
  if (!unlockSkillList.empty()) return unlockSkillList;
  const auto add = [this](int skillId, int star) {
    unlockSkillList.push_back({star, SkillConfig::_()->GetData(skillId), static_cast<int>(Rarity)});
  };
  add(defaultSpSkillid, GlobalDesignConfig::SPSkillLowUnlock());
  add(basePassiveSkillId, GlobalDesignConfig::PassiveSkill1Unlock());
  add(advancedPassiveSkillId, GlobalDesignConfig::PassiveSkill2Unlock());
  add(sihunskillid1, GlobalDesignConfig::SiHunSkillUnlock());
  if (sihunskillid2 != 0) add(sihunskillid2, GlobalDesignConfig::SiHunSkill2Unlock());
  return unlockSkillList;
}

CardStarUpConfig* CardConfig::StarUp() const {
  if (!starUp) starUp = CardStarUpConfig::_()->GetData(CardId);
  return starUp;
}

int CardConfig::totalMaxStar() const {
  // -1 means both "not asked yet" and "no upgrade row", so a card without upgrades asks the table
  // again on each call.
  if (_maxStar == -1) _maxStar = CardStarUpgradeConfig::_()->GetMaxStar(CardId);
  return _maxStar;
}

CardSeriesDesign* CardConfig::defaultSeriesConfig() const {
  if (!_seriesConfig) _seriesConfig = CardSeriesDesign::_()->GetData(SeriesID, SkinType::Normal);
  return _seriesConfig;
}

CardSeriesDesign* CardConfig::AdvanceSeriesConfig() const {
  if (!_newSkinSeriesConfig) _newSkinSeriesConfig = CardSeriesDesign::_()->GetData(SeriesID, SkinType::Advance);
  // The fallback is kept in the same member, so afterwards the result no longer tells whether the
  // series has an advanced look. `AdvancePainting` then equals `PaintingID`.
  if (!_newSkinSeriesConfig) _newSkinSeriesConfig = defaultSeriesConfig();
  return _newSkinSeriesConfig;
}

int CardConfig::cardIndex() const { return ValueOf(defaultSeriesConfig(), &CardSeriesDesign::cardIndex); }

std::string CardConfig::cardSkinName() const { return ValueOf(defaultSeriesConfig(), &CardSeriesDesign::cardSkinName); }

int CardConfig::PaintingID() const { return ValueOf(defaultSeriesConfig(), &CardSeriesDesign::PaintingID); }

int CardConfig::AdvancePainting() const { return ValueOf(AdvanceSeriesConfig(), &CardSeriesDesign::PaintingID); }

std::string CardConfig::IconHead() const { return ValueOf(defaultSeriesConfig(), &CardSeriesDesign::IconHead); }

std::string CardConfig::GUID() const { return ValueOf(defaultSeriesConfig(), &CardSeriesDesign::uuid); }

std::string CardConfig::SDResPath() const {
  // A path set in the series row wins; otherwise the path is built from `PinyinName`.
  const std::string route = ValueOf(defaultSeriesConfig(), &CardSeriesDesign::SDRoute);
  return ExtentionBase::NotEmpty(route) ? route : Format(SDResPathKey, PinyinName);
}

std::string CardConfig::cardRarityTypeName() const {
  return ToI18n(GetAt(CardRarityTypeName, static_cast<int>(cardRarityType)));
}

// Goes by `skilltype`, while `DisposeType` goes by `disposeType`. The value was already remapped
// on loading: a 4 in the table is stored as 3 and picks index 2, "DisposeType2".
std::string CardConfig::DisposeTypeTxt() const { return ToI18n(GetAt(DisposeTypeArray, skilltype - 1)); }

std::string CardConfig::DisposeType() const { return ToI18n(GetAt(DisposeTypeArrayTxt, disposeType - 1)); }

std::string CardConfig::CardFeature() const { return ToI18n(cardFeature); }

std::string CardConfig::IconCard() const { return Format(IconCardTemplate, PinyinName); }

std::string CardConfig::IconClass() const { return Format(IconClassTemplate, Class); }

std::string CardConfig::NameBg() const { return RarityFrame(nameFrame); }

std::string CardConfig::FrameBigBg() const { return RarityFrame(cardBigFrame); }

std::string CardConfig::FrameMiddleBg() const { return RarityFrame(cardMiddleFrame); }

std::string CardConfig::FrameSmallBg() const { return RarityFrame(cardSmallFrame); }

// The rarity's name fills the pattern, so `nameFrame` for an SSR card ends in
// `Common_headframe0SSR_kuang`.
std::string CardConfig::RarityFrame(std::string_view frame) const { return Format(frame, engine::EnumName(Rarity)); }

std::string CardConfig::RarityHeadRes() const {
  return std::string(GetAt(RarityHeadResArray, static_cast<int>(Rarity)));
}

std::string CardConfig::RarityWordRes() const { return RarityWordResAt(static_cast<int>(Rarity)); }

std::string CardConfig::RarityWordResAt(int rarity) { return std::string(GetAt(RarityWordResArray, rarity)); }

std::string CardConfig::cardRarityTypePath() const {
  return std::string(GetAt(CardRarityTypePath, static_cast<int>(cardRarityType)));
}

std::string CardConfig::DefaultWeaponAtlas() const { return Format("weapon/{0}_Atlas", DefaultWeaponName()); }

std::string CardConfig::DefaultWeaponName() const {
  // The class number is reinterpreted as a `WeaponType`, so the two enums must keep matching
  // values.
  return Format("N_weapon_{0}_{1}", engine::EnumName(static_cast<WeaponType>(Class)), "default");
}

std::string CardConfig::getCardEffectByType(int type) const {
  if (!IsTopCard) return "";
  // The prefab names are in lower case: a top SSR card at size 2 gives
  // "Effect/Prefabe/Itembigcard_ssr". Size 0 has one glow for all rarities.
  const std::string rarity = ToLower(engine::EnumName(Rarity));
  switch (type) {
    case 0: return "Effect/Prefabe/Itemcard_glow";
    case 1: return "Effect/Prefabe/Itemhero_" + rarity;
    case 2: return "Effect/Prefabe/Itembigcard_" + rarity;
    default: return "";
  }
}

std::string CardConfig::GetLevelImgFromRatio(float ratio) {
  constexpr std::string_view kGrades[] = {"d", "djia", "c", "cjia", "b", "bjia", "a", "ajia", "s", "sjia"};
  float rating = 0;
  for (const std::string_view grade : kGrades) {
    rating += 0.5f;
    // Exact comparison works because halves have no rounding error in binary. A ratio of 3.5
    // matches at the seventh step and gives `pingfen_a`; 3.4 matches nothing.
    if (ratio == rating) return Format("uimain/Common/common_btn/pingfen_{0}", grade);
  }
  return "";
}

std::vector<CardConfig*> CardConfig::GetCardListBySkinID(int skinID) const {
  return detail::RowsWhere(
      Rows(), [=](const CardConfig* card) { return card->Type == CardType::NOrdinary && card->SeriesID == skinID; });
}

std::vector<CardConfig*> CardConfig::GetCardListByHeroID(int heroID) const {
  return detail::RowsWhere(
      Rows(), [=](const CardConfig* card) { return card->Type == CardType::NOrdinary && card->HeroId == heroID; });
}

const std::vector<CardConfig*>& CardConfig::GetCardListByIllustrate() const {
  if (illustrateList.empty()) {
    tsl::ordered_set<int> heroes;
    illustrateList = detail::RowsWhere(Rows(), [&](const CardConfig* card) {
      // The type test must stay first. Otherwise a hero whose first row is of another type would
      // be noted in `heroes` by that row, and her ordinary cards would then be skipped.
      return card->Type == CardType::NOrdinary && heroes.insert(card->HeroId).second;
    });
  }
  return illustrateList;
}

std::vector<SkinInfo> CardConfig::GetPaintingListByHeroID(int heroID) const {
  tsl::ordered_set<int> seen;
  std::vector<SkinInfo> series;
  const auto add = [&](int seriesID) {
    // An id met before, from another card or from an advanced series, is dropped, so the result
    // follows first appearance.
    if (seen.insert(seriesID).second) series.push_back({.SeriesID = seriesID, .IsOpen = true});
  };
  for (const CardConfig* card : GetCardListByHeroID(heroID)) {
    add(card->SeriesID);
    if (const CardSeriesDesign* advanced = card->AdvanceSeriesConfig()) add(advanced->sid);
  }
  return series;
}

int CardConfig::GetCardCounts() const {
  // Cards of type `N` count here too, so the number can exceed what the lists above hold.
  return ExtentionBase::GetCount(detail::RowsWhere(
      Rows(), [](const CardConfig* card) { return card->Type == CardType::NOrdinary || card->Type == CardType::N; }));
}

int CardConfig::GetLevelByExp(int64_t exp) const {
  const CardUpgradeConfig* levels = CardUpgradeConfig::_();
  int level = 1;
  // With totals of 100, 250 and 450 for the first three levels, 250 experience gives level 2 and
  // 251 gives level 3. Anything up to 100, even 0, gives level 1.
  while (levels->GetTotalCardExpForLevel(level) < exp) {
    // Past the last level the total no longer grows: more experience than the whole table holds stays at the level
    // that the whole table's experience gives.
    if (level > levels->maxLevel) return level;
    ++level;
  }
  return level;
}

}  // namespace vorda
