// How a card gains levels and stars, and what it yields in the end. A "star" here is a star level: the running count in
// which big star n is reached at n(n+1)/2.
#pragma once

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"

namespace vorda {

class CardConfig;

/// The experience of each card level.
class CardUpgradeConfig : public SingletonConfig<int, CardUpgradeConfig> {
 public:
  // On the table object.
  /// What all levels below `level` need together.
  int GetTotalCardExpForLevel(int level) const;
  /// What the step up to `level` needs; 0 above `toplevel`.
  int GetExpCardForLevel(int level, int toplevel) const;
  /// The experience gained between two points, each a level and the experience within it. Never negative.
  int CalExp(int startLv, int startExp, int endLv, int endExp) const;
  int maxLevel = 0;

  COLUMN int Level = 0;
  /// From this level to the next.
  COLUMN int NeedExp = 0;
  /// From the first level to this one.
  int ExpTotal = 0;

 private:
  void InitInstance() override;
};

/// What reaching a star can unlock.
enum class StarAwardType { None, HeadIcon, Spa, Skin };

/// One star of one card: its caps, its award and its cost.
class CardStarUpgradeConfig : public SingletonConfig<PairKey<int, int>, CardStarUpgradeConfig> {
 public:
  /// The first cost other than gold; null when there is none.
  std::shared_ptr<Item> Magatama() const;

  // On the table object.
  CardStarUpgradeConfig* GetItem(int Cardid, int Cardstar) const;
  std::vector<CardStarUpgradeConfig*> GetList(int Cardid) const;
  /// -1 for a card without rows.
  int GetMaxStar(int Cardid) const;

  COLUMN int CardID = 0;
  COLUMN_NAMED("Cardstar") int starLevel = 0;
  COLUMN_NAMED("Maxlevel") int levelMax = 0;
  /// Of all stars up to this one together.
  COLUMN int AddFavorMax = 0;
  COLUMN StarAwardType AwardType{};
  /// The id of the head icon or skin.
  COLUMN int AwardParam = 0;
  COLUMN int Limitlevel = 0;
  /// Null when the star costs no gold.
  std::shared_ptr<Item> gold;
  ItemList itemList;

 private:
  void InitInstance() override;
  void ReadCost(const RowCells& cells);
};

/// What the star-up screen tells of a card's stars 2 to 6. Any other star has no text and no icon.
class CardStarUpConfig : public SingletonConfig<int, CardStarUpConfig> {
 public:
  std::string Dialog() const;
  bool IsUnlock(int star) const;
  std::string UnlockDes(int star) const;
  std::string GetUnlockIcon(int star) const;
  std::string UnlockDes2() const;
  std::string UnlockDes3() const;
  std::string UnlockDes4() const;
  std::string UnlockDes5() const;
  std::string UnlockDes6() const;

  COLUMN_NAMED("cid") int id = 0;
  COLUMN std::string dialog;
  // The icon path and the text key of what each star unlocks.
  COLUMN std::string unlockIcon2;
  COLUMN std::string unlockDes2;
  COLUMN std::string unlockIcon3;
  COLUMN std::string unlockDes3;
  COLUMN std::string unlockIcon4;
  COLUMN std::string unlockDes4;
  COLUMN std::string unlockIcon5;
  COLUMN std::string unlockDes5;
  COLUMN std::string unlockIcon6;
  COLUMN std::string unlockDes6;

 private:
  struct Unlock {
    std::string icon;
    std::string des;
  };

  void InitInstance() override;
  UNREFLECTED Unlock UnlockAt(int star) const;
};

/// What a card of a given star yields when it is decomposed.
class CardDecomposeConfig : public SingletonConfig<PairKey<int, int>, CardDecomposeConfig> {
 public:
  COLUMN_NAMED("CardID") int cardID = 0;
  COLUMN_NAMED("CardStar") int star = 0;
  CardConfig* cardConfig = nullptr;
  ItemList rewardList;

 private:
  void InitInstance() override;
};

}  // namespace vorda
