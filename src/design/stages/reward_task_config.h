// The wanted tasks: bounty battles that the server offers by difficulty.
#pragma once

#include <array>
#include <map>

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"
#include "engine/object/math.h"

namespace Game {
struct MufuStateData;
}

namespace vorda {

class StageConfig;

/// An entry of a difficulty level. Entry 1 also describes the level itself.
class RewardTaskConfig : public SingletonConfig<PairKey<int, int>, RewardTaskConfig> {
 public:
  /// The wanted level that repeats, and so does not count as the highest.
  static constexpr int LoopLevel = 99;

  /// On the table object: the highest level, not counting the one that loops.
  int maxLevel = 0;

  COLUMN int Level = 0;
  COLUMN int ID = 0;
  /// To complete the level.
  COLUMN int Exp = 0;
  /// Localised.
  COLUMN std::string UnlockTips;
  ItemList items;
  /// The stage's modifiers apply.
  bool IsModifierOpen = false;
  /// For the script of the resource bar.
  std::string ResShow;

  /// Where a wanted level's bar stands: the row whose experience it fills, and how far.
  struct Bar {
    const RewardTaskConfig* row = nullptr;
    int exp = 0;
  };
  /// The level's own row; from the highest level on, the row that loops, which the experience gathered there fills.
  /// There the server counts what a battle earns in `MufuExtraExp` and leaves `MufuExp` as it was, so the highest
  /// level's own row with `MufuExp` would show a bar that never moves, on a value that is not the player's.
  static const RewardTaskConfig* BarRow(int level);
  static Bar BarOf(const Game::MufuStateData& state);

 private:
  void InitInstance() override;
};

/// One wanted task.
class RewardTaskDetailConfig : public SingletonConfig<int, RewardTaskDetailConfig> {
 public:
  /// By `RareShow`: the rarity pictures, and the colours as RGBA hex texts.
  static constexpr std::array<std::string_view, 5> RarityWordResArray{
      "UIMain/Common/Hero_img_n", "UIMain/Common/Hero_img_r", "UIMain/Common/Hero_img_sr", "UIMain/Common/Hero_img_ssr",
      "UIMain/Common/Hero_img_ur"};
  static constexpr std::array<std::string_view, 5> RarityColorArray{"E3D4C2FF", "87C2DFFF", "DD8EEEFF", "F2B430FF",
                                                                    "F2B430FF"};

  std::string RarityRes() const;
  engine::Color RarityColor() const;

  static bool IsWantedStage(int id);
  /// The first task of each stage of the table last read. Each load makes it anew, so that after an update a stage
  /// whose tasks are gone no longer counts as wanted.
  static std::map<int, int> stageMap;

  COLUMN int Number = 0;
  COLUMN_NAMED("Stage") int StageID = 0;
  StageConfig* Stage = nullptr;
  /// Localised.
  COLUMN_NAMED("Name") std::string name;
  /// From 0, N, to 4, UR.
  COLUMN int RareShow = 0;
  COLUMN int RewardExp = 0;
  COLUMN int Type = 0;
  /// Shown without counts.
  ItemList items;

 private:
  void InitInstance() override;
};

}  // namespace vorda
