/*
 * Strikes targets by the rules and lets reactions rewrite a hit before it lands. For each target
 * the hit record gets its tags, is registered, and passes through the damage rule, the deal and
 * take events, the roll, the miss and critical events, and last the apply rule. One shared record
 * travels through these stages, so what a stage writes is what the next one reads. The
 * modification action works inside the deal and take events, on the record that their context
 * carries.
 */
#include "battle/units/actions/damage_actions.h"

#include "battle/actors/hit_box_script.h"
#include "battle/actors/zaku.h"
#include "battle/content/move_info.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/hit_damage.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/tag_system.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/record/festra_core_context.h"
#include "battle/record/festra_core_env.h"
#include "battle/record/registration_events.h"
#include "battle/units/modifier.h"
#include "battle/units/move_event.h"

namespace vorda {

namespace {
using Reserved = TagSystem::ReservedTag;
// The values that the apply rule hands to `Zaku::ApplyRuleCaptures`.
constexpr std::string_view kDamageCaptures[] = {"heal", "damage", "damage_vamp"};

bool HasTag(const Flags256& tags, std::string_view reserved) {
  return Flags256::Compare(tags, Zion::HitTagSystem().Convert(reserved)) >= 1;
}
}  // namespace

void MoveActionDamage::ResetData() {
  MoveAction::ResetData();
  // Only the reference is dropped; the next run makes a new record, while holders of the old one
  // keep it.
  hitDamage.reset();
}

void MoveActionDamage::ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) {
  if (!hitDamage) hitDamage = std::make_shared<HitDamage>(source, entityID.GUID_STR());
  const ParamsBuffer<Handle<Zaku>> targets = chooseOption.GetTargets(self, objs);
  // The context's caster can be another actor than `self`; it is the one that hears of evasions
  // and critical hits.
  const Handle<Zaku> contextCaster = objs.Caster();
  for (int i = 0; i < targets.Length(); ++i) {
    const Handle<Zaku> target = targets[i];
    if (target) StrikeTarget(self, *target, source.Get(), objs, contextCaster.Get());
  }
}

void MoveActionDamage::StrikeTarget(Zaku& self, Zaku& target, MoveInfo* source, const FestraContext& objs,
                                    Zaku* contextCaster) {
  const Handle<HitBoxScript> boxes = target.GetHitBoxScript();
  // Left before the record is touched, so a dead or hidden target is neither registered nor sent
  // an event.
  if (target.isDead || (boxes && boxes->IsHidden())) return;
  HitDamage& hd = *hitDamage;
  MoveZion* move = source ? source->GetMoveZion().get() : nullptr;
  // Built up from empty for each target; otherwise a miss or critical tag from the previous target
  // would count for this one.
  hd.currentHitTags = Flags256::EMPTY;
  hd.currentHitTags.Union(self.casterTags);
  hd.currentHitTags.Union(target.receiverTags);
  if (move) hd.currentHitTags.Union(move->moveTags);
  hd.currentHitTags.Union(hd.hitTags);

  const Handle<FestraCoreEnv> env = FestraCoreEnv::Current();
  if (env) {
    hd.Register(env);
    env->Record(CoreEventRegisterHit::CreateEvent(hitDamage));
  }
  // When the running event carries a hit, its damage is put into this record before the rules run,
  // so they can start from it.
  if (const auto* carried = dynamic_cast<const HitDamage*>(objs.GetHitDamage().get())) {
    Zion::SetZionValue(ZionContext::Empty, hd, "damage", ExpressionValue(carried->damage));
  }
  ZionContext zctx;
  zctx.evnt = Zion::EventType::ON_DAMAGE;
  zctx.caster = self.unit().get();
  zctx.receiver = target.unit().get();
  zctx.self = zctx.caster;
  zctx.move = move;
  zctx.hit = &hd;
  zctx.mzion = objs.modifier ? objs.modifier->GetModifierZion().get() : nullptr;
  Zion::ApplyRule(zctx);

  // The events get a context of their own, with this target as receiver and the new hit in place
  // of the one in `objs`.
  FestraContext ctx;
  ctx.SetCaster(&self);
  ctx.move = source;
  ctx.SetReceiver(&target);
  ctx.modifier = objs.modifier;
  ctx.SetHitDamage(hitDamage);
  if (!blockDamageEvent) {
    // Damage goes before healing: a record with damage 5 and heal 3 raises only the damage events,
    // and one with both at 0 raises none.
    if (hd.damage > Fix64::Zero) {
      self.Broadcast(MoveEventType::OnDealDamage, ctx);
      target.Broadcast(MoveEventType::OnTakeDamage, ctx);
    } else if (hd.heal > Fix64::Zero) {
      self.Broadcast(MoveEventType::OnDealHeal, ctx);
      target.Broadcast(MoveEventType::OnTakeHeal, ctx);
    }
  }
  ZionContext roll;
  roll.caster = zctx.caster;
  roll.receiver = zctx.receiver;
  roll.move = move;
  roll.hit = &hd;
  // The roll comes after the deal and take events, so it works on the damage and tags they left.
  // Without a current environment there is no roll.
  if (env) Unit::CalculateRealDamage(*env->core, roll);
  // Both are counted before any reaction runs: what the evasion's reactions add to the tags is no critical hit.
  const bool missed = HasTag(hd.currentHitTags, Reserved::MISS);
  const bool critical = HasTag(hd.currentHitTags, Reserved::CRITICAL);
  if (!blockDamageEvent && contextCaster) {
    if (missed) {
      contextCaster->Broadcast(MoveEventType::OnEvaded, ctx);
      contextCaster->BroadcastTeamate(MoveEventType::OnTeamateEvaded, ctx);
      target.Broadcast(MoveEventType::OnEvade, ctx);
      target.BroadcastTeamate(MoveEventType::OnTeamateEvade, ctx);
    }
    if (critical) {
      contextCaster->Broadcast(MoveEventType::OnCritical, ctx);
      contextCaster->BroadcastTeamate(MoveEventType::OnTeamateCritical, ctx);
      target.Broadcast(MoveEventType::OnCriticaled, ctx);
      target.BroadcastTeamate(MoveEventType::OnTeamateCriticaled, ctx);
    }
  }
  // The same context is used again with only its event changed, so the apply rule sees the hit as
  // the reactions and the roll left it.
  zctx.evnt = Zion::EventType::ON_DAMAGE_APPLY;
  Zion::ApplyRule(zctx, kDamageCaptures, &Zaku::ApplyRuleCaptures);
}

void MoveActionDamageModification::Init() { exprMod = ExpressionValue(damageMod); }

LorkeContextDesc MoveActionDamageModification::RequireContextImpl() const {
  return exprMod.EvalContextDesc() | LorkeContextDesc::HitDamage;
}

void MoveActionDamageModification::ActImpl(Zaku& self, Handle<MoveInfo>, const FestraContext& objs) {
  const auto hd = std::dynamic_pointer_cast<HitDamage>(objs.GetHitDamage());
  // Outside an event that carries a hit there is nothing to modify.
  if (!hd) return;
  ZionContext zctx = ActionContext(self, objs);
  zctx.hit = hd.get();
  const Fix64 damage = Zion::EvalWithContext(zctx, exprMod);
  // Tags join at once while the damage waits for the end of the set. They go into the current
  // tags, which are rebuilt for the next target.
  hd->currentHitTags.Union(Zion::HitTagSystem().Convert(tags));
  // With damage 100, one action that halves it and one that adds 10 both read 100 and queue 50 and
  // 110; they do not build on each other, and the last write stands. The closure shares ownership
  // of the hit, so the record lives until then.
  actionContext->synchronizedActions.push_back(
      [hd, damage] { Zion::SetZionValue(ZionContext::Empty, *hd, "damage", ExpressionValue(damage)); });
}

}  // namespace vorda
