// The slot cells of a skill-block bar and the links between neighbouring slots.
#pragma once

#include <memory>

#include "engine/object/action.h"
#include "engine/object/math.h"
#include "engine/object/object.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace vorda {

class ComboLinkCell;
class Minecraft;
class SkillActionCell;
class SkillActionTemplate;
class SkillBlockMovingCurveOptions;
class Zaku;

/// One cell of a bar: the block it holds, if any, and its travel along the bar's 0..1 scale. Mirrors itself onto its
/// panel cell when the bar has one.
class Voxel : public engine::Object {
 public:
  explicit Voxel(Handle<Minecraft> field);

  /// Adds a use routine; a tap on the arrived cell calls each in turn.
  void AddCastEvent(Action<Handle<Voxel>> call);
  /// Mirrors the cell onto a block cell of the panel, whose taps then cast it.
  void LoadWithUI(Handle<SkillActionCell> c);
  /// Null for a bar without a panel.
  Handle<SkillActionCell> UICell() const { return targetUI; }

  /// Shows that kind. The run mark is cleared without telling the panel cell.
  void Load(std::shared_ptr<SkillActionTemplate> v);
  void Unload();
  /// The panel cell plays the use of a run, then the cell empties.
  void DoActionEffect(int comboCount, int posInTeam);
  /// The panel cell shows again whether the hero lives.
  void UpdateState();

  void StartMove(float pos);
  void Update(float deltaTime, const SkillBlockMovingCurveOptions& model);
  /// A tap: uses the block once it has arrived.
  void Cast();

  bool IsArrived() const { return _isArrived; }
  int Index() const { return _index; }
  void SetIndex(int value);
  int CurrentCombo() const { return _currentCombo; }
  void SetCurrentCombo(int value);
  int CurrentComboIndex() const { return _currentComboIndex; }
  void SetCurrentComboIndex(int value) { _currentComboIndex = value; }
  /// Arrived, on a bar that can use it.
  bool Valid() const;
  /// Its hero is not silenced.
  bool IsAppliable() const;
  /// A normal block of a hero who is not silenced.
  bool IsLinkable() const;
  /// Null for an empty cell.
  Handle<Zaku> GetOwner() const;
  /// Whether the shown cell at `itemIndex` belongs to this cell's run.
  bool HasComboWith(int itemIndex) const;

  std::shared_ptr<SkillActionTemplate> skillData;
  float Position = 0;
  /// Turns a bar position into the panel cell's place; empty without a panel.
  engine::Func<Vector2(float)> UIPosMapping;

 private:
  void arrived();

  Handle<Minecraft> field;
  Handle<SkillActionCell> targetUI;
  float _targetPos = 0;
  float _moveLength = 0;
  bool _isArrived = false;
  bool _firstArrived = false;
  int _index = 0;
  int _currentCombo = 0;
  int _currentComboIndex = 0;
  Signal<Handle<Voxel>> _castCall;
};

/// Shows that the cells on either side of it belong to one run.
class VoxelLink : public engine::Object {
 public:
  void LoadWithUI(Handle<ComboLinkCell> cc) { targetUI = cc; }
  void Load(std::shared_ptr<SkillActionTemplate> v);
  void Unload();

  /// The kind of the run it joins; null when it joins none.
  std::shared_ptr<SkillActionTemplate> Template;

 private:
  Handle<ComboLinkCell> targetUI;
};

/// A test scene's marker of the top left of its canvas: a rectangle "tutui" made there when none is given.
class PortalTester : public engine::Component {
 public:
  Handle<engine::Canvas> canvas;
  Handle<engine::RectTransform> uis;

 protected:
  void OnFirstFrame() override;
};

}  // namespace vorda
