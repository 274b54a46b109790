// The player's own growth road.
#pragma once

#include "design/framework/table/singleton_config.h"
#include "net/records/enums.h"

namespace vorda {

/// A node of the player's tree.
class PlayerRoadConfig : public SingletonConfig<int, PlayerRoadConfig> {
 public:
  enum class ShowType { Horizontal, Vertical };

  /// A total that a node may require.
  enum class SpType {
    None,
    HumenFavorTotal,
    MonsterFavorTotal,
    GhostFavorTotal,
    XirenFavorTotal,
    CardStarTotal,
    SpaTimeTotal,
    GardenTotal,
  };

  // On the table object.
  /// Every row, also one whose id is repeated.
  const std::vector<PlayerRoadConfig*>& GetItems() const;
  /// The first child of a node.
  PlayerRoadConfig* GetSon(const PlayerRoadConfig* wtcs) const;

  COLUMN int gridID = 0;
  // Its cell.
  COLUMN float Y = 0;
  COLUMN float X = 0;
  /// The node to be studied first; 0 for a root.
  COLUMN int parentID = 0;
  COLUMN float factor = 0;

  // What else it takes.
  COLUMN int needLevel = 0;
  COLUMN SpType needSpType{};
  COLUMN std::vector<int> needSpParam;
  COLUMN std::vector<int> unlockItemID;
  COLUMN std::vector<int> unlockItemCnt;

  COLUMN Game::PlayerRoadAwardType awardType{};
  COLUMN std::vector<int> awardParam;
  /// Localised as it is read.
  COLUMN std::string name;
  std::string unlockdescription;
  COLUMN ShowType showType{};

 private:
  void InitInstance() override;

  /// Every row in table order, also one whose key repeats; each load of the table refills it.
  static std::vector<PlayerRoadConfig*> ItemsList;
};

/// The icon and the effect of an award type.
class PlayerRoadHelperConfig : public SingletonConfig<int, PlayerRoadHelperConfig> {
 public:
  // On the table object. Without a row, the icon is empty and the effect 0.
  std::string GetIcon(Game::PlayerRoadAwardType type) const;
  int GetEffectType(Game::PlayerRoadAwardType type) const;

  COLUMN int awardType = 0;
  COLUMN std::string iconname;
  COLUMN int effectType = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
