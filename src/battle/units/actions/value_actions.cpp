#include "battle/units/actions/value_actions.h"

#include <algorithm>

#include "battle/actors/hit_box_script.h"
#include "battle/actors/zaku.h"
#include "battle/content/hit.h"
#include "battle/content/move_info.h"
#include "battle/engine/festra_context.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/hit_damage.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/stage/minecraft.h"
#include "battle/units/modifier.h"
#include "battle/units/move_event.h"
#include "engine/scene/transform.h"

namespace vorda {

namespace {
/// The acting actor as caster and self, the target as receiver, and the running move.
ZionContext TargetContext(Zaku& self, Zaku& target, MoveInfo* source) {
  ZionContext zctx;
  zctx.caster = self.unit().get();
  zctx.receiver = target.unit().get();
  zctx.self = zctx.caster;
  zctx.move = source ? source->GetMoveZion().get() : nullptr;
  return zctx;
}

template <class F>
void ForEachTarget(const ParamsBuffer<Handle<Zaku>>& targets, F&& act) {
  for (int i = 0; i < targets.Length(); ++i) {
    if (const Handle<Zaku> target = targets[i]) act(*target);
  }
}
}  // namespace

void MoveActionModValue::Init() { exprValue = CompileContentFormula(value); }

LorkeContextDesc MoveActionModValue::RequireContextImpl() const {
  return exprValue.EvalContextDesc() | LorkeContextDesc::Modifier;
}

void MoveActionModValue::ActImpl(Zaku& self, Handle<MoveInfo>, const FestraContext& objs) {
  const Handle<Modifier> modifier = objs.modifier;
  const Fix64 newValue = Zion::EvalWithContext(ActionContext(self, objs), exprValue);
  // Every action of the set still reads the old value.
  actionContext->synchronizedActions.push_back([modifier, newValue] {
    if (modifier) {
      Zion::SetZionValue(ZionContext::Empty, *modifier->GetModifierZion(), "mod_value", ExpressionValue(newValue));
    }
  });
}

void MoveActionModMp::Init() { exprMod = CompileContentFormula(mpMod); }

void MoveActionModMp::ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) {
  ForEachTarget(chooseOption.GetTargets(self, objs), [&](Zaku& target) {
    ZionContext zctx = TargetContext(self, target, source.Get());
    zctx.hit = dynamic_cast<HitDamage*>(objs.GetHitDamage().get());
    zctx.mzion = objs.modifier ? objs.modifier->GetModifierZion().get() : nullptr;
    const Fix64 mp = target.unit()->LookupWithContext(ZionContext::Empty, "mp");
    const Fix64 added = Zion::EvalWithContext(zctx, exprMod);
    Zion::SetZionValue(zctx, *target.unit(), "mp", ExpressionValue(mp + added));
  });
}

void MoveActionKillUnit::ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) {
  ForEachTarget(chooseOption.GetTargets(self, objs), [&](Zaku& target) {
    target.unit()->hp.SetWithContext(TargetContext(self, target, source.Get()), Fix64::Zero);
  });
}

void MoveActionHit::ResetData() {
  MoveAction::ResetData();
  if (hit) hit->Reset();
}

void MoveActionHit::ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) {
  if (!hit) return;
  hit->Reset();
  ForEachTarget(chooseOption.GetTargets(self, objs), [&](Zaku& target) {
    const Handle<HitBoxScript> boxes = target.GetHitBoxScript();
    if (target.isDead || (boxes && boxes->IsHidden())) return;
    target.GetHit(&self, source, hit, objs.modifier, 0, target.GetTransform()->Position());
  });
}

namespace {

/// The target's slot in that list, or -1.
int SlotOf(const std::vector<Handle<Zaku>>& list, const Handle<Zaku>& target) {
  const auto found = std::ranges::find(list, target);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

void MoveActionGenBlock::ActImpl(Zaku& self, Handle<MoveInfo>, const FestraContext& objs) {
  const ParamsBuffer<Handle<Zaku>> targets = chooseOption.GetTargets(self, objs);
  for (int t = 0; t < targets.Length(); ++t) {
    if (const int slot = SlotOf(FestraEngine::heroList(), targets[t]); slot >= 0) {
      if (const Handle<Minecraft> bar = FestraEngine::minecraft()) bar->CreateBlock(slot);
      return;
    }
    const Handle<Minecraft> opponent = FestraEngine::enemyMinecraft();
    if (!opponent) continue;
    if (const int slot = SlotOf(FestraEngine::aiList(), targets[t]); slot >= 0) {
      opponent->CreateBlock(slot);
      return;
    }
  }
}

void MoveActionTriggerWaveFail::ActImpl(Zaku&, Handle<MoveInfo>, const FestraContext&) {
  // TODO(StageManager): the triggered wave fails, and its living enemies run off the field for 3 seconds.
}

void MoveActionBattleLine::ActImpl(Zaku&, Handle<MoveInfo>, const FestraContext&) {
  // TODO(ActorLinesMgr): Recite(LineNo, isFriend).
}

}  // namespace vorda
