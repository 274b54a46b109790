#pragma once

#include <string>
#include <vector>

#include "battle/content/combat_enums.h"
#include "battle/numeric/expression_value.h"
#include "engine/object/math.h"
#include "engine/scene/template.h"

namespace vorda {

/// One particle effect of a move, a basic move, a modifier or a unit: which template, where on its owner, for how long
/// and on which clock.
///
/// A copy, such as each instance of a move takes, keeps every field, `condition` and `parameters` included: a copy
/// with the defaults in their place would hand the scriptable effect made from it no parameters, and would hold a
/// `condition` text that its shared parsed formula does not say.
class ParticleInfo {
 public:
  /// How an effect group sets the particle's drawing order: at the global effect layer, or by its owner's.
  enum class RespawnType { Global = 0, Parent = 1 };

  /// The key of the particle cache: the template's name, or "" without one. Found once.
  const std::string& PrefabName();
  /// Every field but the cached name.
  ParticleInfo Clone() const;
  /// Nothing to prepare before saving.
  void OnBeforeSerialize();
  /// Parses the condition.
  void OnAfterDeserialize();
  /// The engine's name for the hook of a record whose fields are complete.
  void OnAfterLoad() { OnAfterDeserialize(); }

  bool editorToggle = false;
  /// Nothing is made without it.
  Handle<engine::Template> prefab;
  /// A formula: the particle is made only while it is above 0.
  std::string condition = "1";
  /// Made from `condition` once loaded; copies share it.
  ExpressionValue exprCondition{1};
  AttachType attachType = AttachType::Origin;
  AttachType sourceAttachType = AttachType::Origin;
  RespawnType _RespawnType = RespawnType::Parent;
  /// Lives while a condition holds, rather than for `duration` seconds.
  bool loop = false;
  float duration = 1;
  engine::Vector3 offSet{0, 0, 0};
  /// Follows its attach point and its owner's own clock.
  bool stick = true;
  /// Ignores the attach point's rotation.
  bool upright = false;
  bool followTrans = false;
  /// Runs on the clock that time effects do not slow.
  bool timeIndependency = false;
  bool followCamera = false;
  /// For a scriptable effect.
  std::vector<std::string> parameters;

 private:
  std::string _prefabName;
};

}  // namespace vorda
