// The rewards of a wave: coins and boxes burst out of its last foe, bounce onto the floor, rest a moment and fly to the
// battle panel's counters.
#pragma once

#include <string>
#include <vector>

#include "engine/object/action.h"
#include "engine/object/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace Game {
struct StageWaveDrop;
}

namespace vorda {

class BattlePanel;
class DropManager;

/// What one piece shows: its template, and what it is worth.
struct DropShowData {
  std::string path;
  int coinNum = 0;
  int boxNum = 0;
};

/// How one piece moves, relative to where the show starts.
struct DropItemData {
  float speedX = 0;
  float speedY = 0;
  /// The height of the piece's own floor line.
  float targetY = 0;
  float forceG = 0;
  float waitOnFloor = 0;
  float scale = 1;
  Handle<engine::Transform> finalTargt;
  int coinNum = 0;
  int boxNum = 0;

  /// By the height of the floor line: 1 when this one's is higher, -1 when lower, 0 when the same.
  int CompareTo(const DropItemData& other) const;
};

enum class DropItemState { None, Start, OnFloor, Move, Over };

/// One coin or box.
class DropItemMono : public engine::Component {
 public:
  /// The piece arrives once it is this close to the counter.
  static constexpr float kArriveDistance = 0.5f;
  static constexpr float kShadowDrop = 0.3f;

  void SetData(DropItemData value, Action<int, int> OverAction);
  /// One step of the battle's main clock, towards the counter at `targetPos`.
  void DoUpdate(Vector3 targetPos, DropManager& manager);
  DropItemState State() const { return state; }

  Handle<engine::SpriteRenderer> icon;
  Handle<engine::SpriteRenderer> imgshadow;
  /// Played as the piece leaves the floor.
  std::string audioName;

 protected:
  void OnFirstFrame() override;

 private:
  void Fly(float t);
  void Move(Vector3 targetPos, DropManager& manager);

  DropItemState state = DropItemState::None;
  DropItemData data;
  float curTime = 0;
  Action<int, int> overAction;
};

class DropManager : public engine::Component {
 public:
  static constexpr char kTemplatePath[] = "drop/DropMgr";
  /// The coins, copper to gold, then the boxes, plain to ornate.
  static constexpr const char* ItemPaths[] = {
      "drop/dropItem_coin_copper", "drop/dropItem_coin_silver", "drop/dropItem_coin_gold", "drop/dropItem_box_wood",
      "drop/dropItem_box_silver",  "drop/dropItem_box_gold",    "drop/dropItem_box_ornate"};
  static constexpr int kCoinItem = 2;

  /// The pieces that show a wave's drop, in the order they are made: coins from the largest, one box per item, or one
  /// for all of a special item. Items that the table lacks show nothing.
  static std::vector<DropShowData> ParseDropData(const Game::StageWaveDrop& waveDrop);

  void Init();
  /// Starts the show of a drop from `from`. Nothing for an empty drop.
  void SetData(const Game::StageWaveDrop& waveDrop, Vector3 from, Handle<engine::Transform> target);
  /// The last show again, from the manager's own place.
  void Replay();
  void OnItemArrive(int coinNum, int boxNum);
  /// The pieces shown and not yet collected.
  int ShowCount = 0;
  int CoinCount() const { return coinCount; }
  int BoxCount() const { return boxCount; }

  float floorOffsetY = 0.2f;
  float forceG = -20;
  float minSpeedY = 5;
  float maxSpeedY = 10;
  float minSpeedX = -3;
  float maxSpeedX = 3;
  float waitOnFloor = 1;
  int lowLayerStartIndex = 1;
  int highLayerStartIndex = 10001;

 protected:
  void OnFrame() override;

 private:
  /// Shows `showDatas`, which it reads before its first wait.
  engine::Routine Play(Vector3 from, Handle<engine::Transform> target);
  void FillData(const DropShowData& showData, DropItemData& data, Handle<engine::Transform> target) const;
  /// Where the panel's coin counter appears in the battle's world; none while it cannot be seen.
  std::optional<Vector3> CounterPoint() const;

  /// Every piece still moving, of this show and of earlier ones.
  std::vector<Handle<DropItemMono>> items;
  std::vector<DropShowData> showDatas;
  /// The motion records and the number of pieces of the latest show; each show steps its own.
  std::vector<DropItemData> datas;
  int count = 0;
  int curLowLayer = 0;
  int curHighLayer = 0;
  int coinCount = 0;
  int boxCount = 0;
  Handle<engine::Camera> sceneCamera;
  Handle<engine::Camera> uiCamera;
  Handle<BattlePanel> _panel;
};

}  // namespace vorda
