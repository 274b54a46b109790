// What there is to learn about a heroine, and to do for her.
#pragma once

#include <optional>

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"
#include "net/records/enums.h"
#include "net/records/hero_records.h"

namespace vorda {

class CardSeriesDesign;
class SkinConfig;

/// The heroine whose information entry or voice line the entry names; 0 for none.
int OwnerOfEntry(const Game::HeroInfoData& entry);

/// An entry of a heroine's profile. The server says whether it is unlocked. Its texts are keys.
class HeroInfoConfig : public SingletonConfig<int, HeroInfoConfig> {
 public:
  /// The `infoType` of the entry whose `infoDesc` is no key but her `Race` plus 1.
  static constexpr int kRaceEntry = 2;

  // On the table object.
  HeroInfoConfig* GetItem(int _ID) const;
  /// Her entries that must be unlocked.
  std::vector<HeroInfoConfig*> GetLockItems(int heroid) const;
  /// Her entries that are always open.
  std::vector<HeroInfoConfig*> GetInfoItems(int heroid) const;
  /// Her race entry.
  HeroInfoConfig* GetType(int heroid) const;

  // Read in the order of the table.
  COLUMN int ID = 0;
  COLUMN_NAMED("HeroID") int heroID = 0;
  COLUMN_NAMED("InfoType") int infoType = 0;
  COLUMN_NAMED("UnlockType") Game::HeroInfoUnlockType unlockType{};
  COLUMN int param1 = 0;
  COLUMN int param2 = 0;
  COLUMN std::string infoDesc;
  COLUMN_NAMED("Title") std::string title;
  COLUMN_NAMED("UnlockTips") std::string unlockTips;
  COLUMN_NAMED("SortID") int sortID = 0;

 private:
  void InitInstance() override;
};

/// A picture of the gallery. Its texts are localised.
class HeroCGConfig : public SingletonConfig<int, HeroCGConfig> {
 public:
  // Read in the order of the table.
  COLUMN int ID = 0;
  COLUMN std::string Des;
  COLUMN std::string Path;
  COLUMN Game::HeroInfoUnlockType UnlockType{};
  COLUMN_NAMED("param1") int UnlockParam = 0;
  COLUMN std::string UnlockTips;
  COLUMN int Page = 0;
  COLUMN int Order = 0;

 private:
  void InitInstance() override;
};

/// A task that belongs to one heroine.
class HeroTaskConfig : public SingletonConfig<int, HeroTaskConfig> {
 public:
  /// At least 1, since progress is divided by it. A lower `goal` is raised for good.
  int Goal() const;
  bool isSkill() const;
  bool isHead() const;
  std::string Name() const;
  std::string Des() const;
  std::string UnlockTips() const;
  /// The name of the reward; none without one.
  std::optional<std::string> DialogName() const;

  // Read in the order of the table.
  COLUMN_NAMED("TaskID") int id = 0;
  COLUMN_NAMED("UnlockType") int unlockType = 0;
  COLUMN_NAMED("FinishType") int finishType = 0;
  COLUMN_NAMED("Goal") mutable int goal = 0;
  /// Where the task is done; 0 for nowhere.
  COLUMN_NAMED("JumpID") int jumpID = 0;
  bool isValid = false;
  std::string iconRes;
  /// Set when the reward is a skin.
  SkinConfig* skin = nullptr;
  ItemList rewardList;
  std::string name;
  std::string des;
  std::string unlockTips;
  int heroID = 0;
  CardSeriesDesign* cardSeries = nullptr;

 private:
  void InitInstance() override;
  void SetAward(int awardId);
};

/// A life skill that a heroine can learn on her growth road.
class LifeAbilityConfig : public SingletonConfig<int, LifeAbilityConfig> {
 public:
  std::string Name() const;
  std::string Des() const;

  // Read in the order of the table.
  COLUMN int Id = 0;
  COLUMN_NAMED("Name") std::string _Name;
  COLUMN_NAMED("Des") std::string _Des;
  COLUMN_NAMED("Icon") std::string IconPath;
  COLUMN int LifeType = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
