// The drops shown after a battle, popped in one by one, with the first-clear rewards in a group of their own.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "net/records/item_records.h"

namespace engine {
class Text;
}

namespace vorda {

/// On the result screen: turns the drops that the result left in the player's state into item cells, then consumes
/// them. Its widgets are found by name below its object.
class FinishPanelReward : public Component {
 public:
  /// One merged drop.
  struct DropItem {
    int itemID = 0;
    int itemCount = 0;
    /// The weapon's, for a weapon.
    int itemUID = 0;
    bool isWeapon = false;

    bool operator==(const DropItem&) const = default;
  };

  /// Cells in a row of drops, and their spacing.
  static constexpr int kDropColumns = 7;
  static constexpr float kDropPitch = 100;
  static constexpr int kFirstColumns = 5;
  static constexpr float kFirstPitchX = 110;
  static constexpr float kFirstPitchY = 100;

  /// Fills the cells, then pops them in; `done(true)` follows the last.
  void Fly(Action<bool> done);
  void FillReward();
  void ScaleReady();
  engine::Routine ShowOrder(Action<bool> done);

  /// Equal items stack into one cell, every weapon keeps its own; in the order of first occurrence.
  static std::vector<DropItem> MergeDrops(const std::vector<Game::ItemData>& drops);

  const std::vector<Handle<Transform>>& DropCells() const { return _arrRewards; }
  const std::vector<Handle<Transform>>& FirstRewardCells() const { return _firstRewardsTrans; }
  int FirstRewardCardIndex() const { return _firstRewardCardIndex; }

  float _scaleUpTime = 0.105f;
  float _scaleBackTime = 0.055f;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Handle<Transform> NewCell(Handle<Transform> content, Vector3 position) const;
  void FillFirstRewards();
  void ShowBonusTitle();

  std::vector<Handle<Transform>> _arrRewards;
  int _Count = 0;
  std::vector<DropItem> lsRes;
  std::vector<Handle<Transform>> _firstRewardsTrans;
  int _FirstRewardCount = 0;
  int _firstRewardCardIndex = -1;
  Handle<GameObject> FirstReward;
  Handle<Transform> ItemTemplate;
  Handle<Transform> scrollView;
  Handle<engine::Text> txtAdditionTitle;
};

}  // namespace vorda
