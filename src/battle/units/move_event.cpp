#include "battle/units/move_event.h"

#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/hit_damage.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/units/modifier.h"
#include "engine/clock/timeline.h"
#include "engine/scene/routine.h"

namespace vorda {

ZionContext ActionContext(const Zaku& self, const FestraContext& objs) {
  ZionContext zctx;
  zctx.caster = dynamic_cast<Unit*>(objs.CasterUnit().get());
  zctx.receiver = dynamic_cast<Unit*>(objs.ReceiverUnit().get());
  zctx.self = self.unit().get();
  zctx.move = dynamic_cast<MoveZion*>(objs.GetMoveZion().get());
  zctx.hit = dynamic_cast<HitDamage*>(objs.GetHitDamage().get());
  zctx.mzion = objs.modifier ? objs.modifier->GetModifierZion().get() : nullptr;
  return zctx;
}

void MoveAction::OnAfterDeserialize() { Init(); }

void MoveAction::Init() {}

void MoveAction::Act(Zaku& self, Handle<MoveInfo> source, NonRecursionActions& ctx, const FestraContext& objs) {
  actionContext = &ctx;
  if (!objs.AssertValid(RequireContext())) return;
  ActImpl(self, source, objs);
  actionContext = nullptr;
}

LorkeContextDesc MoveAction::RequireContext() const {
  LorkeContextDesc required = RequireContextImpl() | chooseOption.exprCondition.EvalContextDesc();
  if (chooseOption.targetType == MoveActionTargetType::Caster) required = required | LorkeContextDesc::Caster;
  if (chooseOption.targetType == MoveActionTargetType::HitReceiver) required = required | LorkeContextDesc::Receiver;
  return required;
}

void MoveAction::ResetData() { actionContext = nullptr; }

void NonRecursionActions::Act(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) {
  synchronizedActions.clear();
  ForEach([&](MoveAction& action) { action.Act(self, source, *this, objs); });
  // Queued during the run only: what the queue itself adds is dropped. A change that runs this set again empties the
  // queue, and what was queued after it is lost: the run stops at the queue's end rather than reading past it, and
  // calls a copy, since the change that empties the queue is one of its entries.
  const std::size_t queued = synchronizedActions.size();
  for (std::size_t i = 0; i < queued && i < synchronizedActions.size(); ++i) {
    const engine::Action<> change = synchronizedActions[i];
    change();
  }
  synchronizedActions.clear();
}

void NonRecursionActions::ResetData() {
  synchronizedActions.clear();
  ForEach([](MoveAction& action) { action.ResetData(); });
}

int NonRecursionActions::ActionCount() {
  int count = 0;
  ForEach([&](MoveAction&) { ++count; });
  return count;
}

// A condition that does not compile fails the loading of its record.
void MoveEvent::OnAfterDeserialize() { exprCondition = ExpressionValue(condition); }

void MoveEvent::Act(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) {
  if (delay <= 0) {
    ActNow(self, source, objs);
    return;
  }
  ActLater(self, source, objs);
}

namespace {
/// Waits on the battle's clock, then acts and lets go. Stopped before it resumes, it does and lets go of nothing.
engine::Routine ActAfter(MoveEvent* event, float delay, Handle<Zaku> actor, Handle<MoveInfo> source,
                         FestraContext objs) {
  const Handle<FestraEngine> running = FestraEngine::gameEngineBehaviour;
  if (const Handle<engine::Timeline> main = running ? running->mainTimeLine() : nullptr) {
    co_await main->WaitForSeconds(delay);
  } else {
    co_await engine::Seconds(delay);
  }
  if (actor) event->ActNow(*actor, source, objs);
  if (source) source->Release();
  objs.Release();
}
}  // namespace

void MoveEvent::ActLater(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) {
  if (source) source->Retain();
  objs.Retain();
  // The event is part of its move or modifier, which the retains keep from their pools for the wait.
  const Handle<Zaku> actor = &self;
  if (const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour) {
    engine->StartRoutine(ActAfter(this, delay, actor, source, objs));
    return;
  }
  // An actor on show outside a battle has no engine to wait on: its own clock serves.
  self.timeline->Plan(delay, [this, actor, source, objs] {
    if (actor) ActNow(*actor, source, objs);
    if (source) source->Release();
    objs.Release();
  });
}

void MoveEvent::ActNow(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) {
  ZionContext zctx = ActionContext(self, objs);
  zctx.evnt = Zion::EventType::CONSTANT;
  if (Zion::EvalWithContext(zctx, exprCondition) > Fix64::Zero) nonRecursionActions.Act(self, source, objs);
}

}  // namespace vorda
