// The drops shown after a battle, popped in one by one, with the first-clear rewards in a group of their own.
#pragma once

#include <string>
#include <vector>

#include "core/objects/search.h"
#include "engine/scene/game_object.h"
#include "net/records/item_records.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace vorda {

class StageConfig;

/// On the result screen: turns the drops that the result left in the player's state into item cells, then consumes
/// them. Its cell, the centre of its flight and its first-clear group come from the template; its other widgets are
/// found by name below its object.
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

  /// The other entrance: hides the cells and gathers them at `center`, remembering their places.
  void FlyReady();
  /// Flies the gathered cells home one by one, the drops first; then `done(true)`, and `effect` a moment later.
  engine::Routine FlyOrder(Action<bool> done, Action<> effect);
  /// A glow on every first-clear cell; the tutorial hears of the first card among them.
  void FirstEffect();
  /// In place of the first-clear group, how far the card of the fragments gained has come; nothing without them.
  /// The stage is not read.
  void ShowFragment(const StageConfig* stageConfig);
  engine::Routine ShowFragment(Handle<engine::Text> txtAdd, Handle<engine::Slider> fragmentSlider,
                               Handle<engine::Text> fragmentValue, int curCount, int maxCount);

  /// Equal items stack into one cell, every weapon keeps its own; in the order of first occurrence.
  static std::vector<DropItem> MergeDrops(const std::vector<Game::ItemData>& drops);
  /// The component on the child at the path `name` under `rootTrans`; none without the child or the component.
  template <class T>
  static Handle<T> FindAndGetComponent(Handle<Transform> rootTrans, std::string_view name) {
    return rootTrans ? ExtentionNorra::GetComponentFromPath<T>(rootTrans, name) : nullptr;
  }

  const std::vector<Handle<Transform>>& DropCells() const { return _arrRewards; }
  const std::vector<Handle<Transform>>& FirstRewardCells() const { return _firstRewardsTrans; }
  int FirstRewardCardIndex() const { return _firstRewardCardIndex; }

  float _flyDurationTime = 0.175f;
  float _flyIntervalTime = 0.175f;
  float _scaleUpTime = 0.105f;
  float _scaleBackTime = 0.055f;
  std::string _FirstRewardEffect = "effect/prefabe/uieffect_diaoluo001";
  /// The card fragments gained, which the fragment display shows.
  int fragmentID = 0;
  int fragmentCount = 0;
  /// Set in the template: where the cells gather for the flight, the first-clear group, and the cell to copy, whose
  /// child "Image" holds the item.
  Handle<Transform> center;
  Handle<GameObject> FirstReward;
  Handle<Transform> ItemTemplate;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Handle<Transform> NewCell(Handle<Transform> content, Vector3 position) const;
  void FillFirstRewards();
  /// First-clear rewards that are one card's fragments alone are shown as that card's progress.
  void TakeFragments(const std::vector<std::pair<int, int>>& firstRewards);
  void ShowBonusTitle();
  std::vector<Vector3> Gather(const std::vector<Handle<Transform>>& cells) const;
  engine::Routine FlyHome(const std::vector<Handle<Transform>>& cells, const std::vector<Vector3>& places, int count);

  std::vector<Handle<Transform>> _arrRewards;
  std::vector<Vector3> _arrPoss;
  int _Count = 0;
  std::vector<DropItem> lsRes;
  std::vector<Handle<Transform>> _firstRewardsTrans;
  std::vector<Vector3> _ArrFirstPoss;
  int _FirstRewardCount = 0;
  int _firstRewardCardIndex = -1;
  Handle<Transform> scrollView;
  Handle<engine::Text> txtAdditionTitle;
  /// The launch gift's gold marker among the drops; only looked up.
  Handle<Transform> _startGiftGoldAddTrans;
};

}  // namespace vorda
