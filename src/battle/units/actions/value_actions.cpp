/*
 * Changes numbers and battle state directly: modifier values, mp, hp, hits, blocks, the end of a
 * failed wave and spoken lines. Most actions resolve their targets and act on them at once, with
 * formulas evaluated for each target. Two spread their work over time: a new modifier value waits
 * for the end of the action set, and the failed wave's run-off is a routine that goes on over
 * several frames.
 */
#include "battle/units/actions/value_actions.h"

#include <algorithm>

#include "battle/actors/hit_box_script.h"
#include "battle/actors/move_set.h"
#include "battle/actors/zaku.h"
#include "battle/content/hit.h"
#include "battle/content/move_info.h"
#include "battle/engine/festra_engine.h"
#include "battle/herald/herald.h"
#include "battle/hud/actor_lines_mgr.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/hit_damage.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/stage/minecraft.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/stage_status.h"
#include "battle/units/modifier.h"
#include "battle/units/move_event.h"
#include "engine/object/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace vorda {

namespace {
/// The acting actor as caster and self, the target as receiver, and the running move.
ZionContext TargetContext(Zaku& self, Zaku& target, MoveInfo* source) {
  // `hit` and `mzion` stay unset here; an action whose formula may read them has to fill them in,
  // as the mp action does.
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

void MoveActionModValue::Init() { exprValue = ExpressionValue(value); }

LorkeContextDesc MoveActionModValue::RequireContextImpl() const {
  // The modifier is needed even when the formula does not mention it, because it is what gets
  // written.
  return exprValue.EvalContextDesc() | LorkeContextDesc::Modifier;
}

void MoveActionModValue::ActImpl(Zaku& self, Handle<MoveInfo>, const FestraContext& objs) {
  const Handle<Modifier> modifier = objs.modifier;
  // Evaluated now and written later: with a value of 3, two actions that each add 1 both queue 4,
  // and the result is 4, not 5.
  const Fix64 newValue = Zion::EvalWithContext(ActionContext(self, objs), exprValue);
  // Every action of the set still reads the old value.
  actionContext->synchronizedActions.push_back([modifier, newValue] {
    // Checked when the write runs, so a context without a modifier does nothing.
    if (modifier) {
      Zion::SetZionValue(ZionContext::Empty, *modifier->GetModifierZion(), "mod_value", ExpressionValue(newValue));
    }
  });
}

void MoveActionModMp::Init() { exprMod = ExpressionValue(mpMod); }

void MoveActionModMp::ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) {
  ForEachTarget(chooseOption.GetTargets(self, objs), [&](Zaku& target) {
    ZionContext zctx = TargetContext(self, target, source.Get());
    zctx.hit = dynamic_cast<HitDamage*>(objs.GetHitDamage().get());
    zctx.mzion = objs.modifier ? objs.modifier->GetModifierZion().get() : nullptr;
    const Fix64 mp = target.unit()->LookupWithContext(ZionContext::Empty, "mp");
    const Fix64 added = Zion::EvalWithContext(zctx, exprMod);
    // The formula gives a change, not a total: 30 mp and a result of -10 write 20.
    Zion::SetZionValue(zctx, *target.unit(), "mp", ExpressionValue(mp + added));
  });
}

void MoveActionKillUnit::ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) {
  ForEachTarget(chooseOption.GetTargets(self, objs), [&](Zaku& target) {
    // Sets hp straight to zero, without a hit record or damage events from here; the context still
    // names `self` as the caster.
    target.unit()->hp.SetWithContext(TargetContext(self, target, source.Get()), Fix64::Zero);
  });
}

MoveActionHit::MoveActionHit() : hit(std::make_shared<Hit>()) {}

void MoveActionHit::ResetData() {
  MoveAction::ResetData();
  if (hit) hit->Reset();
}

void MoveActionHit::ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) {
  if (!hit) return;
  // One `Hit` serves every run, so it is reset first; the targets of one run then share it without
  // a reset in between.
  hit->Reset();
  ForEachTarget(chooseOption.GetTargets(self, objs), [&](Zaku& target) {
    const Handle<HitBoxScript> boxes = target.GetHitBoxScript();
    if (target.isDead || (boxes && boxes->IsHidden())) return;
    // The target's own position is given as the place of the hit.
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
    // At most one block is made per run: the first target found in either list decides, and the
    // rest are not looked at. A hero ends the search even when there is no bar to put the block
    // in.
    if (const int slot = SlotOf(FestraEngine::heroList, targets[t]); slot >= 0) {
      if (const Handle<Minecraft> bar = FestraEngine::minecraft) bar->CreateBlock(slot);
      return;
    }
    const Handle<Minecraft> opponent = FestraEngine::enemyMinecraft;
    // Without an opponent's bar the search goes on, as a later target may still be a hero.
    if (!opponent) continue;
    if (const int slot = SlotOf(FestraEngine::aiList, targets[t]); slot >= 0) {
      opponent->CreateBlock(slot);
      return;
    }
  }
}

namespace {

/// Seconds that the failed wave's enemies run, and how fast.
constexpr float kRunOffSeconds = 3;
constexpr float kRunOffSpeed = 7.5f;
constexpr float kRunOffAnimationSpeed = 4;

}  // namespace

engine::Routine MoveActionTriggerWaveFail::PlayAction() {
  // Gathered into a list of its own, because the next loop erases from `aiList`, which must not
  // happen while iterating over it.
  std::vector<Handle<Zaku>> runners;
  for (const Handle<Zaku>& enemy : FestraEngine::aiList) {
    if (enemy && !enemy->isDead) runners.push_back(enemy);
  }
  for (const Handle<Zaku>& runner : runners) {
    // Marked dead before the broadcast, so listeners already see it as dead; it leaves `aiList`
    // only after they have heard.
    runner->isDead = true;
    Herald::Broadcast(Herald::LorkeEventType::OnDie, {.owner = runner});
    std::erase(FestraEngine::aiList, runner);
    runner->SaltedFishTurnOver();
    if (const Handle<MoveSet> moves = runner->MoveSet()) moves->SetAnimationSpeed(kRunOffAnimationSpeed);
    // A scale of -1 on x mirrors the actor.
    runner->GetTransform()->SetLocalScale({-1, 1, 1});
  }
  float remaining = kRunOffSeconds;
  // Moves by frame time, so the distance hardly depends on the frame rate: 7.5 a second for 3
  // seconds is about 22.5 units along the runner's own x axis. The last frame may go slightly past
  // that.
  while (remaining > 0) {
    const float dt = engine::Time::Delta();
    for (const Handle<Zaku>& runner : runners) {
      // A runner may be destroyed between two frames, so its handle is checked again on each one
      // and before the final destroy.
      if (!runner) continue;
      runner->DoUpdate();
      const Handle<engine::Transform> transform = runner->GetTransform();
      transform->SetPosition(transform->Position() + transform->Rotation() * Vector3(kRunOffSpeed * dt, 0, 0));
    }
    remaining -= dt;
    co_await engine::NextFrame();
  }
  for (const Handle<Zaku>& runner : runners) {
    if (runner) engine::Destroy(runner->GetGameObject());
  }
}

void MoveActionTriggerWaveFail::ActImpl(Zaku&, Handle<MoveInfo>, const FestraContext&) {
  if (StageManager::HasInstance()) StageManager::Instance()->GetStageStatus()->triggerWaveSuccess = false;
  // The routine runs on the engine's behaviour and reads no field of this action, so it does not
  // depend on the action's state while it goes on. Success is ruled out before it starts.
  if (const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour) engine->StartRoutine(PlayAction());
}

void MoveActionBattleLine::ActImpl(Zaku&, Handle<MoveInfo>, const FestraContext&) {
  // Without a lines manager the line is skipped.
  if (const Handle<ActorLinesMgr> lines = ActorLinesMgr::Instance()) lines->Recite(LineNo, isFriend);
}

}  // namespace vorda
