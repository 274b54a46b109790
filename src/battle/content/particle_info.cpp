#include "battle/content/particle_info.h"

namespace vorda {

const std::string& ParticleInfo::PrefabName() {
  if (_prefabName.empty() && prefab) _prefabName = prefab->Root()->Name();
  return _prefabName;
}

void ParticleInfo::OnAfterLoad() { exprCondition = ExpressionValue(condition); }

}  // namespace vorda
