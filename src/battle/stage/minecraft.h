// The skill-block bar: how a team's heroes are told to use their skills.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "battle/content/global_config.h"
#include "battle/herald/herald.h"
#include "battle/record/festra_core_context.h"
#include "battle/record/shuffle_box.h"
#include "core/math/fix64.h"
#include "engine/object/math.h"
#include "engine/object/object.h"

namespace vorda {

class BattlePanel;
class SkillActionTemplate;
class Voxel;
class VoxelLink;
class Zaku;

/// Blocks drawn from a shuffled bag enter a row of slots from the right and slide left to the first free one. Up to
/// three equal neighbours form a run, and using a block uses its run: the hero gets an input by the run's length, or
/// her special when it is her SP block, which she earns at 100 MP.
///
/// Every block made, every arrival and every use goes into the battle record, whose replay checks them against a
/// `BlockBox`; the bag draws from the battle's shared generator, so when it draws is part of the battle.
class Minecraft : public engine::Object {
 public:
  /// The least time between two blocks entering the bar.
  static constexpr float kMinCreateTime = 0.35f;
  /// The slots of a bar without a panel.
  static constexpr int kSlotsWithoutPanel = 8;

  Minecraft();
  ~Minecraft() override;

  /// Builds the bar and starts it. `captain` is an index into `heroList`; `seed` is not used. With a panel the bar
  /// takes its cells and is the left side; without one it has 8 slots and is the right side.
  void Init(const SkillBlockMovingCurveOptions& options, const std::vector<Handle<Zaku>>& heroList, int captain,
            int seed, Handle<BattlePanel> bpui);
  /// One frame of the battle's main clock.
  void DoUpdate(float deltaTime);

  const std::vector<Handle<Voxel>>& ActionList() const { return _actionList; }
  const std::vector<Handle<Zaku>>& HeroList() const { return _heroList; }
  /// Shown blocks that can be used now.
  int CurrentBlockCount() const;
  FestraCoreContext::FF Side() const { return ff; }
  bool IsRunning() const { return isRunning; }

  /// Uses the run of the shown block at `index`, when that cell is valid.
  void PlaySkill(int index);
  /// Uses the first shown block whose hero is not silenced.
  void PlayFirstPlayable();
  /// Queues that entry of the bag, unless the bar is full.
  std::shared_ptr<SkillActionTemplate> CreateBlock(int index);
  /// Empties the shown blocks without recording; waiting ones still come.
  void ClearActionBar();
  void CreateSkillAction(std::shared_ptr<SkillActionTemplate> item);
  /// False when the hero already has an SP block waiting or shown.
  bool CreateSPSkillAction(int heroIndex);
  bool HasSpSkillInAction(int heroIndex) const;

  /// Every slot cell, in slot order; and the link between slot i and slot i + 1.
  TRANSIENT std::vector<engine::Owned<Voxel>> actions;
  TRANSIENT std::vector<engine::Owned<VoxelLink>> link;
  /// Clear it to stop the timed blocks.
  bool shouldGenBlocks = true;

 private:
  void OnCast(Handle<Voxel> cell);
  void OnMpChanged(int heroIndex, Fix64& value, Fix64 old);
  void onHeroDie(StageContext ctx);
  void OnStageEnd(StageContext ctx);

  void BindCells(Handle<BattlePanel> bpui);
  void CreateCells(int slots);
  void CreateSkillItems(int captain);
  /// Records the draw, then draws.
  void GenerateFromBag();
  bool CanGenerate() const;
  bool IsFull() const;
  bool AllSlotsShown() const;
  void StepGeneration(float dt);
  void StepEntry(float dt);
  void StepTravel(float dt);
  void UseRun(Voxel& cell);
  void RequestSkill(int heroIndex, const SkillActionTemplate& kind, int combo);
  void GainMp(Zaku& hero, int combo, bool special);
  void updateSkillCombo();
  void updateActionPosition();
  void pushToMove(Voxel& cell, float target);
  int SlotCount() const { return static_cast<int>(actions.size()); }

  std::vector<Handle<Voxel>> _actionList;
  std::vector<Handle<Voxel>> _hidedList;
  std::vector<Handle<Voxel>> _moveList;
  std::vector<float> _actionPos;
  std::vector<int> _heroSpCount;
  /// New kinds at the front, the oldest at the back.
  std::deque<std::shared_ptr<SkillActionTemplate>> _createSequence;
  std::vector<std::shared_ptr<SkillActionTemplate>> _skillItems;
  std::optional<ShuffleBox> shuffleBox;
  SkillBlockMovingCurveOptions _moveModel;
  float _createDelay = 1.5f;
  float _totalTime = 0;
  float _minCreateTime = kMinCreateTime;
  float _createTime = 0;
  float _castDelay = 0;
  Vector2 uiStartEntry{0};
  Vector2 uiEndEntry{0};
  std::vector<Handle<Zaku>> _heroList;
  FestraCoreContext::FF ff = FestraCoreContext::FF::Left;
  bool isRunning = false;
};

}  // namespace vorda
