// The gacha. Its screens are scripts, which decide what most of these values mean.
#pragma once

#include "design/framework/table/singleton_config.h"
#include "design/items/item_config.h"

namespace vorda {

class CardConfig;

/// The guarantee of the gacha page of the same id.
class LotteryGroup : public SingletonConfig<int, LotteryGroup> {
 public:
  COLUMN int GroupID = 0;
  COLUMN int GuaranteedRarity = 0;
  COLUMN int GuaranteedNum = 0;
  COLUMN int GuaranteeDropID = 0;
  COLUMN std::vector<int> CardID;
  COLUMN std::vector<int> CardAmend;

 private:
  void InitInstance() override;
};

/// The page that shows a gacha.
class LotteryOpen : public SingletonConfig<int, LotteryOpen> {
 public:
  COLUMN int id = 0;
  COLUMN std::string image;
  COLUMN std::string imageTitle;
  COLUMN std::string bgColor;

  // Localised.
  COLUMN std::string LotteryHelp;
  COLUMN std::string NoticeNotEnough;

  COLUMN int order = 0;
  LotteryGroup* groupConfig = nullptr;
  COLUMN int BoardCard = 0;
  /// 2 gives the rates screen its second tab.
  COLUMN int DropShow = 0;
  COLUMN int HeroInfoShow = 0;
  COLUMN int IllustrationShow = 0;
  /// The cards whose rate is raised.
  COLUMN std::vector<int> UpCard;

  // The top bar: its items, where 0 is an empty place; their jumps; and the items again, as "10101,10102".
  COLUMN std::vector<int> TopItem;
  COLUMN std::vector<int> TopItemJumpID;
  std::string topItemStr;

  COLUMN std::string btnInfo1;
  COLUMN std::string btnInfo2;
  COLUMN std::string imgDes;
  COLUMN std::string imgTitle;
  bool ShowEffect = false;
  std::string EffectPos;
  std::string PoolMat;

 private:
  void InitInstance() override;
};

/// One way to draw: so many draws for such a cost.
class LotteryConfig : public SingletonConfig<int, LotteryConfig> {
 public:
  /// 1 when it costs the standard ticket; otherwise 3 when it belongs to an activity; otherwise 2.
  int GetLotteryType() const;
  /// By the order of their pages, then by falling id. A gacha without a page comes last.
  static int SortLotteryConfig(const LotteryConfig* a, const LotteryConfig* b);

  /// Its id.
  COLUMN_NAMED("id") int LotteryType = 0;
  COLUMN_NAMED("num") int Num = 0;
  std::vector<CostItem> CostList;
  std::vector<CostItem> CostList2;
  std::vector<int> DropID;
  /// Localised.
  std::string Desc;

  // What it takes to open.
  std::vector<int> OperationID;
  int Level = 0;
  int StoryID = 0;
  int StageID = 0;

  /// The kind of its draw history; 0 or less for none.
  int RecordType = 0;
  int FreeNum = 0;
  int DiscountNum = 0;
  int DiscountItemID = 0;
  int DiscountItemNum = 0;
  int Type = 0;
  LotteryOpen* openConfig = nullptr;

 private:
  void InitInstance() override;
};

/// A line of the rates screen, about one card or about a kind of result.
class LotteryExplain : public SingletonConfig<int, LotteryExplain> {
 public:
  struct CardInfo {
    CardConfig* card = nullptr;
    float percent = 0;
  };

  // On the table object, for the gacha `id`.
  /// Each card once, in the order of `SortCardConfig`.
  std::vector<CardInfo> GetCardExplain(int id) const;
  /// "label;1.5%" for each kind of result.
  std::vector<std::string> GetTypeExplain(int id) const;

  /// The rarest first, then by card and heroine.
  static int SortCardConfig(const CardConfig* x, const CardConfig* y);

  COLUMN int id = 0;
  /// The card; 0 for a kind of result.
  COLUMN_NAMED("hero") int itemid = 0;
  /// In percent; the table gives hundredths of one.
  float probability = 0;
  /// Localised.
  std::string name;
  std::vector<int> relatedlottery;

 private:
  void InitInstance() override;
};

}  // namespace vorda
