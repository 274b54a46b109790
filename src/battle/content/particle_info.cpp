/*
 * Turns a loaded record's condition text into a formula, and reads the template's root name when
 * first asked, keeping it from then on.
 */
#include "battle/content/particle_info.h"

#include "engine/object/serializer.h"

namespace vorda {

const std::string& ParticleInfo::PrefabName() {
  if (_prefabName.empty() && prefab) _prefabName = prefab->Root()->Name();
  return _prefabName;
}

ParticleInfo ParticleInfo::Clone() const {
  ParticleInfo copy = engine::CopyRecordOf(*this);
  copy._prefabName.clear();
  return copy;
}

void ParticleInfo::OnBeforeSerialize() {}

void ParticleInfo::OnAfterDeserialize() { exprCondition = ExpressionValue(condition); }

}  // namespace vorda
