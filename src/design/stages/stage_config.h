#pragma once

#include <tsl/ordered_set.h>

#include <array>
#include <optional>

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"

namespace vorda {

class ChapterConfig;
class CombatData;
class MapPointConfig;
class StageModifierConfig;
class StoryConfig;

/// A battle stage of any play mode: its cost, its place, what unlocks it and what it gives.
class StageConfig : public SingletonConfig<int, StageConfig> {
 public:
  // The values of `type` that mean something to the client.
  static constexpr int kOrdinaryType = 0;
  static constexpr int kFoodType = 4;
  /// These two run as the arena does.
  static constexpr int kArenaType = 12;
  static constexpr int kChallengeType = 13;

  static constexpr std::array<std::string_view, 12> buffIcon{"",
                                                             "uimain/Common/Common_Icon_attack_style1",
                                                             "uimain/Common/Common_Icon_attack_style2",
                                                             "uimain/Common/Common_Icon_attack_style1",
                                                             "uimain/Common/Common_Icon_attack_style2",
                                                             "uimain/Common/Common_Icon_attack_style5",
                                                             "uimain/Common/Common_Icon_attack_style4",
                                                             "uimain/Common/Common_Icon_attack_style3",
                                                             "uimain/Common/Common_Icon_attack_style4",
                                                             "uimain/Common/Common_Icon_attack_style3",
                                                             "uimain/Common/Common_Icon_attack_style5",
                                                             "uimain/Common/Common_Icon_attack_style5"};

  std::string Name() const;
  std::string BossName() const;
  /// The whole stamina cost.
  int allEnergy() const;
  const ItemList& DropItemList() const;
  ChapterConfig* Chapter() const;
  MapPointConfig* MapPoint() const;
  const std::vector<StageModifierConfig*>& BuffList() const;
  /// The GUIDs of those modifiers.
  std::vector<std::string> modifiers() const;
  /// The difference of their `OrderInChapter`.
  int CompareTo(const StageConfig* other) const;

  /// The combat content of `battleScene`, loaded once; none when neither combat table has it.
  std::shared_ptr<vorda::CombatData> CombatData() const;
  /// The next `CombatData` loads it again.
  void ClearCombatData() const;

  // Where the player stands.
  bool isPass() const;
  bool IsMeetPreStage() const;
  bool IsMeetLevel() const;
  /// Also sets `NextStory`.
  bool IsMeetAllStory() const;
  /// All three are met.
  bool IsOpen() const;
  /// It is open, or all that is missing is the player's next main story.
  bool CanDoning() const;
  /// `NextStory`, as it was last set, is the player's next main story.
  bool IsNextMainStory() const;
  /// ...and that story is a battle itself.
  bool IsBattleStory() const;
  bool isNew() const;

  // On the table object.
  /// In table order. A challenge stage of order 0 is not listed.
  std::vector<StageConfig*> GetChapterStages(int chapterId) const;
  /// The first stages of the normal and the hard mode: free for scripts to set, and none again after each load and as
  /// the game starts again, which frees the rows.
  static inline StageConfig* InitNormalConfig = nullptr;
  static inline StageConfig* InitHardConfig = nullptr;

  COLUMN int id = 0;
  COLUMN std::string name;
  COLUMN int type = 0;

  /// For a hard stage, its chapter's id plus `ChapterConfig::kHardOffset`.
  int chapterID = 0;
  int OrderInChapter = 0;
  int mapPoint = 0;
  std::string stageIcon;
  int NextStageID = 0;

  // What unlocks it.
  int PreStageID = 0;
  std::vector<StoryConfig*> mainStorys;
  /// The first of them that `IsMeetAllStory` last found unpassed.
  mutable StoryConfig* NextStory = nullptr;
  /// A key.
  std::string UnlockTips;
  /// How long a triggered stage stays, in seconds.
  int RetainTime = 0;

  // What it costs. `FirstEnergy` is taken on entering, win or lose.
  int FirstEnergy = 0;
  COLUMN int costEnergy = 0;
  /// Read before the rest of what unlocks it, as the table lists it.
  COLUMN_NAMED("openLevel") int NeedLevel = 0;
  int costItemID = 0;
  std::shared_ptr<Item> CostItem;
  ItemList needItemList;

  // The boss, as the stage list shows it.
  std::string bossName;
  std::string bossPicture;
  std::string bossBg;
  /// Also the recommended level.
  int bossLevel = 0;
  /// A card series.
  int BossCardID = 0;
  /// Battle functions that do well here. A lone 0 is none.
  /// From the column "suggestion".
  std::vector<int> bossTags;
  std::vector<int> suggestion;

  // The battle.
  /// Its row in the combat tables.
  std::string battleScene;
  /// `LevelTime` applies when this is 1.
  int TimeLimitType = 0;
  int LevelTime = 0;
  int BattleShowType = 0;
  /// The linked skills of the assist cards are active.
  bool support = false;
  std::vector<int> npcGroupIDs;
  /// The cards that are boosted here.
  tsl::ordered_set<int> cardUpHash;
  bool BackHonjin = false;

  // What it gives.
  /// Ids of `StageStarConfig`.
  std::vector<int> StartRewardList;
  /// Each with the count -1.
  ItemList normalRewardList;
  /// Free for scripts to set; none until one does.
  std::optional<std::vector<int>> Drops;

 private:
  void InitInstance() override;
  void ParseStorys(const std::vector<int>& ids);
  void ParseBossTags(const std::vector<int>& tags);
  /// The columns after the level, in their order.
  void ReadAfterLevel(const RowCells& cells);

  std::vector<int> _modifiers;
  /// Made at the first use, and kept even when it is empty.
  mutable std::optional<std::vector<StageModifierConfig*>> buffList;
  mutable ChapterConfig* chapter = nullptr;
  mutable std::shared_ptr<vorda::CombatData> m_combatData;
};

namespace ExtentionGame {

/// The end of the run of open stages that follows the first, whose own state does not count. 0 for an empty list.
int _LastOpenIndex(const std::vector<StageConfig*>& list);
StageConfig* _LastOpen(const std::vector<StageConfig*>& list);

}  // namespace ExtentionGame
}  // namespace vorda
