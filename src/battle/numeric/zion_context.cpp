/*
 * Translates a computation's context between live pointers and plain integers that a record can
 * hold. On the way out, each record is replaced by its instance id; on the way back, the ids are
 * resolved through the FestraCoreContext. The scratch values in `local` have no integer
 * counterpart, so a round trip does not carry them.
 */
#include "battle/numeric/zion_context.h"

#include "battle/numeric/hit_damage.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/record/festra_core_context.h"
#include "core/packet/structural_packet.h"

namespace vorda {

void ZionContextInt::Decode(ZPacket& pck) {
  // The order of this list is the order in which the integers are taken from the packet, so moving
  // an entry would give ids to the wrong fields.
  for (int* field : {&evnt, &caster, &receiver, &target, &self, &move, &hit, &mzion}) *field = pck.GetInt();
}

void ZionContextInt::Encode(StructuralPacket& pck) const {
  pck.PutInt("event", evnt);
  pck.PutInt("caster", caster);
  pck.PutInt("receiver", receiver);
  pck.PutInt("target", target);
  pck.PutInt("self", self);
  pck.PutInt("move", move);
  pck.PutInt("hit", hit);
  pck.PutInt("mzion", mzion);
}

ZionContextInt ZionContext::ToZionContextInt() const {
  using ZionUnitExtent::GetInstanceId;
  return {.evnt = static_cast<int>(evnt),
          .caster = GetInstanceId(caster),
          .receiver = GetInstanceId(receiver),
          .target = GetInstanceId(target),
          .self = GetInstanceId(self),
          .move = GetInstanceId(move),
          .hit = GetInstanceId(hit),
          .mzion = GetInstanceId(mzion)};
}

void ZionContext::FromZionCOntextInt(const FestraCoreContext& core, const ZionContextInt& ctx) {
  evnt = Zion::EventType{ctx.evnt};
  caster = core.GetUnit(ctx.caster);
  receiver = core.GetUnit(ctx.receiver);
  target = core.GetUnit(ctx.target);
  self = core.GetUnit(ctx.self);
  move = core.GetMove(ctx.move);
  hit = core.GetHit(ctx.hit);
  mzion = core.GetMod(ctx.mzion);
}

}  // namespace vorda
