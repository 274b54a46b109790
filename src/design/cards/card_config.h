#pragma once

#include <array>

#include "core/containers/flags256.h"
#include "design/cards/card_enums.h"
#include "design/cards/skill_config.h"
#include "design/cards/skin_config.h"

namespace vorda {

class CardSeriesDesign;
class CardStarUpConfig;
class HeroConfig;

/// A card: one playable version of a heroine, with its rarity, skills and art series.
class CardConfig : public SingletonConfig<int, CardConfig> {
 public:
  // Paths and text keys, filled with the card's values.
  static constexpr std::string_view IconCardTemplate = "UIMain/Img/Head/{0}_card";
  static constexpr std::string_view IconClassTemplate = "UIMain/Common/Common_Icon_zhiye{0}_s";
  static constexpr std::string_view nameFrame = "UIMain/Common/CardBg/Common_headframe0{0}_kuang";
  static constexpr std::string_view cardBigFrame = "UIMain/Common/CardBg/Common_headframe0{0}_big";
  static constexpr std::string_view cardMiddleFrame = "UIMain/Common/CardBg/Common_headframe0{0}_middle";
  static constexpr std::string_view cardSmallFrame = "UIMain/Img/Icon/Item/Item_Q{0}_bgg";
  static constexpr std::string_view SDResPathKey = "art/sd-card/{0}";
  /// By rarity; 0 looks like N.
  static constexpr std::array<std::string_view, 6> RarityHeadResArray{
      "UIMain/Common/CardBg/Common_headframe01", "UIMain/Common/CardBg/Common_headframe01",
      "UIMain/Common/CardBg/Common_headframe02", "UIMain/Common/CardBg/Common_headframe03",
      "UIMain/Common/CardBg/Common_headframe04", "UIMain/Common/CardBg/Common_headframe05"};
  static constexpr std::array<std::string_view, 6> RarityWordResArray{
      "UIMain/Common/Hero_img_n",  "UIMain/Common/Hero_img_n",   "UIMain/Common/Hero_img_r",
      "UIMain/Common/Hero_img_sr", "UIMain/Common/Hero_img_ssr", "UIMain/Common/Hero_img_ur"};
  /// By rarity type.
  static constexpr std::array<std::string_view, 3> CardRarityTypePath{
      "UIMain/Common/cardRarityType1", "UIMain/Common/cardRarityType2", "UIMain/Common/cardRarityType3"};
  static constexpr std::array<std::string_view, 3> CardRarityTypeName{
      "card_rarity_type_name1", "card_rarity_type_name2", "card_rarity_type_name3"};
  /// By skill type and by dispose type, both of which count from 1.
  static constexpr std::array<std::string_view, 4> DisposeTypeArray{"DisposeType1", "DisposeType0", "DisposeType2",
                                                                    "DisposeType0"};
  static constexpr std::array<std::string_view, 3> DisposeTypeArrayTxt{"CardDisposeType1", "CardDisposeType2",
                                                                       "CardDisposeType3"};

  // What owning a restrain card or a flash card unlocks, in the order shown. Titles and tips are text keys.
  using UnlockLines = std::array<std::string_view, 3>;
  static constexpr UnlockLines RestrainCardUnlockTitle{"outline_restrain_card_unlock_title_3",
                                                       "outline_restrain_card_unlock_title_1",
                                                       "outline_restrain_card_unlock_title_2"};
  static constexpr UnlockLines RestrainCardUnlockTips{"outline_restrain_card_unlock_tips_3",
                                                      "outline_restrain_card_unlock_tips_1",
                                                      "outline_restrain_card_unlock_tips_2"};
  static constexpr UnlockLines RestrainCardUnlockIcon{"uimain/starup/starup_icon_yudian",
                                                      "uimain/common/common_btn/Main_btn_wushi",
                                                      "uimain/Common/common_btn/Main_btn_yuanzhijuan"};
  static constexpr UnlockLines FlashCardUnlockTitle{
      "outline_flash_card_unlock_title_1", "outline_flash_card_unlock_title_3", "outline_flash_card_unlock_title_2"};
  static constexpr UnlockLines FlashCardUnlockTips{
      "outline_flash_card_unlock_tips_1", "outline_flash_card_unlock_tips_3", "outline_flash_card_unlock_tips_2"};
  static constexpr UnlockLines FlashCardUnlockIcon{"uimain/userhead/head/user_guangguo",
                                                   "uimain/starup/starup_icon_waiguan",
                                                   "uimain/Common/common_btn/Main_btn_yuanzhijuan"};

  // The heroine. `HeroConf` throws `std::out_of_range`, the error of a missing key, when she has no row.
  HeroConfig* HeroConf() const;
  std::string HeroName() const;
  std::string ArtNameImage() const;
  /// The `PinyinName` of her default card, which names her voice bank.
  std::string IntrinsicPinyinName() const;

  // Skills.
  /// The seven skill ids, 0 for none: square, the two passives, the two SP skills and the two sihun skills.
  const std::vector<int>& BaseSkillIDs() const { return _baseSkillIDs; }
  std::string BaseSkillName() const;
  std::string BasePassiveSkillName() const;
  std::string AdvancedPassiveSkillName() const;
  /// The skills that come with stars: SP, the two passives, and one or two sihun skills.
  const std::vector<UnlockSkillInfo>& UnlockSkillList() const;

  // Growth.
  CardStarUpConfig* StarUp() const;
  /// The highest star level that has an upgrade row; -1 when none has.
  int totalMaxStar() const;

  // The art series. Without a series row, the values taken from it are empty.
  CardSeriesDesign* defaultSeriesConfig() const;
  /// The default one when the series has no advanced look.
  CardSeriesDesign* AdvanceSeriesConfig() const;
  int cardIndex() const;
  std::string cardSkinName() const;
  int PaintingID() const;
  int AdvancePainting() const;
  std::string IconHead() const;
  /// Names the battle figure.
  std::string GUID() const;
  std::string SDResPath() const;

  // Localised texts.
  std::string cardRarityTypeName() const;
  std::string DisposeTypeTxt() const;
  std::string DisposeType() const;
  std::string CardFeature() const;

  // Asset paths.
  std::string IconCard() const;
  std::string IconClass() const;
  std::string NameBg() const;
  std::string FrameBigBg() const;
  std::string FrameMiddleBg() const;
  std::string FrameSmallBg() const;
  std::string RarityHeadRes() const;
  std::string RarityWordRes() const;
  /// The rarity word of a rarity, as a number; empty outside the rarities.
  static std::string RarityWordResAt(int rarity);
  std::string cardRarityTypePath() const;
  std::string DefaultWeaponAtlas() const;
  std::string DefaultWeaponName() const;
  /// The glow of a top card at size 0 (small), 1 (middle) or 2 (big); empty for any other card or size.
  std::string getCardEffectByType(int type) const;
  /// The grade image of a growth rating. Only the halves from 0.5 to 5 have one.
  static std::string GetLevelImgFromRatio(float ratio);

  // On the table object. The lists hold `NOrdinary` cards only, in table order.
  std::vector<CardConfig*> GetCardListBySkinID(int skinID) const;
  std::vector<CardConfig*> GetCardListByHeroID(int heroID) const;
  /// The handbook: each heroine's first card.
  const std::vector<CardConfig*>& GetCardListByIllustrate() const;
  /// Each series of her cards, once.
  std::vector<SkinInfo> GetPaintingListByHeroID(int heroID) const;
  /// How many cards can be collected.
  int GetCardCounts() const;
  /// The first level whose total experience is at least `exp`; the highest level of the table for more than it holds.
  int GetLevelByExp(int64_t exp) const;

  // Read first, in the order of the table's columns; the reader reads the others after them.
  COLUMN_NAMED("cid") int CardId = 0;
  COLUMN_NAMED("hid") int HeroId = 0;
  /// Fragments to compose it.
  COLUMN_NAMED("chipneed") int chipNeed = 0;
  COLUMN int starMax = 0;
  /// The heroine's name as asset paths spell it.
  COLUMN_NAMED("name") std::string PinyinName;
  COLUMN int headIcon = 0;
  COLUMN_NAMED("rarity") CardRarity Rarity{};
  CardRarityType cardRarityType{};
  COLUMN_NAMED("type") CardType Type{};
  COLUMN_NAMED("class") CardClass Class{};
  COLUMN_NAMED("style") CardStyle Style{};
  /// No card of this heroine is rarer.
  bool IsTopCard = false;
  Flags256 tag;

  int SeriesID = 0;
  int DefaultSkinID = 0;
  int AdvanceSkinID = 0;

  /// Above 0: ask before decomposing.
  int decomposeQuery = 0;
  int SkillExp = 0;

  // Ratings.
  PropScoreType attScore{};
  PropScoreType hpScore{};
  PropScoreType phyDefScore{};
  PropScoreType magDefScore{};
  float att = 0;
  float sta = 0;
  float def = 0;
  float pro = 0;

  // Skill ids; 0 is none. `BaseSkillIDs` holds all seven, in this order.
  int squareskillid = 0;
  int basePassiveSkillId = 0;
  int advancedPassiveSkillId = 0;
  int defaultSpSkillid = 0;
  int advanceSpSkillId = 0;
  int sihunskillid1 = 0;
  int sihunskillid2 = 0;
  SkillEntry cardSkill;

  // The part that it plays in a team.
  int skilltype = 0;
  int disposeType = 0;
  /// Its tens are the career.
  int BattleFunction = 0;
  int BattleSkillTypeFunction = 0;
  std::string BattleFunctionIcon;
  std::string BattleFunctionTxt;
  std::string BattleFunctionCareerTxt;

  // Ids of spoken lines.
  std::vector<int> dlgid;
  int dlg_skillbreakthrough = 0;
  int dlg_battleWin = 0;
  int dlg_battleFail = 0;

  /// Localised; the other two are keys.
  COLUMN std::string adeptDes;
  std::string cardFeature;
  std::string GetWay;

 private:
  void InitInstance() override;
  /// The columns after `adeptDes`, in their order.
  void ReadAfterAdept(const RowCells& cells);
  int ReadSkill(const RowCells& cells, std::string_view column);
  void ReadTexts();
  /// The frame picture of the card's rarity, named by the rarity's name ("SSR").
  std::string RarityFrame(std::string_view frame) const;

  std::vector<int> _baseSkillIDs;
  mutable HeroConfig* _heroConf = nullptr;
  mutable CardSeriesDesign* _seriesConfig = nullptr;
  mutable CardSeriesDesign* _newSkinSeriesConfig = nullptr;
  mutable CardStarUpConfig* starUp = nullptr;
  mutable int _maxStar = -1;
  mutable std::vector<UnlockSkillInfo> unlockSkillList;
  mutable std::vector<CardConfig*> illustrateList;
};

}  // namespace vorda
