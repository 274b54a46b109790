/*
 * Hands the layer of each filled cell to the effect group on its object, adding the group first
 * where it is missing.
 */
#include "home/scene/hon_jin_hier_set.h"

#include "ui/effects/effect_group.h"

namespace vorda {

void HonJinHierSet::OnFirstFrame() {
  for (const HierSetCell& cell : ManuelSet) {
    if (!cell.cell) continue;
    Handle<EffectGroup> group = cell.cell->GetComponent<EffectGroup>();
    if (!group) group = cell.cell->AddComponent<EffectGroup>();
    group->RunTimeSetting(cell.layer, static_cast<int>(EffectGroup::RespawnType::Parent), 0);
  }
}

}  // namespace vorda
