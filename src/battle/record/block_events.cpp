/*
 * Turns recorded block events back into calls on the `BlockBox` of their side. A register event
 * has to be applied first, since it creates the bar that the others look up and fail without. Each
 * `Decode` reads its fields in the order in which `Encode` writes them, so the two must change
 * together.
 */
#include "battle/record/block_events.h"

#include <stdexcept>

#include "battle/record/festra_core_env.h"

namespace vorda {
namespace {

using FF = FestraCoreContext::FF;

BlockBox* BarOf(const FestraCoreEnv& env, FF side) {
  // `find` is used because `operator[]` would add an empty entry for a side that has no bar.
  const auto found = env.core->bbs.find(side);
  return found == env.core->bbs.end() ? nullptr : found->second.get();
}

CoreEventGenBlock Generation(CoreEventGenBlock::GenType type, FF side, int unit) {
  CoreEventGenBlock event;
  event.gt = type;
  event.ffi = side;
  event.unitSeq = unit;
  return event;
}

}  // namespace

CoreEventRegisterMinecraft CoreEventRegisterMinecraft::CreateEvent(FF ff, std::vector<int> team, int captain) {
  CoreEventRegisterMinecraft event;
  event.ff = ff;
  event.team = std::move(team);
  event.captain = captain;
  return event;
}

bool CoreEventRegisterMinecraft::Apply(FestraCoreEnv& env) {
  // A second registration throws instead of returning false, so the existing bar and its blocks
  // are never replaced.
  if (BarOf(env, ff)) throw std::logic_error("that side has a skill-block bar already");
  // The bar is handed the battle's own generator, so whatever the bag draws from it moves the
  // shared sequence on. Replaying events in another order could therefore give other blocks.
  env.core->bbs[ff] = std::make_shared<BlockBox>(team, captain, env.core->BattleMersenneTwister);
  return true;
}

void CoreEventRegisterMinecraft::Decode(ZPacket& pck) {
  ff = FF{pck.GetInt()};
  captain = pck.GetInt();
  // The count sets the size first, so the loop fills exactly that many members and an earlier team
  // is overwritten.
  team.resize(pck.GetCount());
  for (int& member : team) member = pck.GetInt();
}

void CoreEventRegisterMinecraft::Encode(StructuralPacket& pck) const {
  pck.PutInt("ff", static_cast<int>(ff));
  pck.PutInt("captain", captain);
  pck.PutInt("tlength", static_cast<int>(team.size()));
  for (const int member : team) pck.PutInt("m", member);
}

// A draw from the bag names no hero, so the unit is -1, and `Apply` does not read it for this
// type.
CoreEventGenBlock CoreEventGenBlock::CreateEventGen(FF ff) { return Generation(GenType::Gen, ff, -1); }

CoreEventGenBlock CoreEventGenBlock::CreateEventGenSpec(FF ff, int unit) {
  return Generation(GenType::GenSpec, ff, unit);
}

CoreEventGenBlock CoreEventGenBlock::CreateEventGenSpecSp(FF ff, int unit) {
  return Generation(GenType::GenSpecSp, ff, unit);
}

bool CoreEventGenBlock::Apply(FestraCoreEnv& env) {
  BlockBox* bar = BarOf(env, ffi);
  if (!bar) return false;
  switch (gt) {
    case GenType::Gen: bar->Gen(); return true;
    case GenType::GenSpec: bar->Gen(unitSeq); return true;
    // Of the three types, only this one can fail once the bar exists: it answers false when that
    // special block is already queued or in the bar.
    case GenType::GenSpecSp: return bar->GenSp(unitSeq);
  }
  // Reached when a decoded number matches none of the types, as `Decode` converts the integer
  // without checking its range.
  return false;
}

void CoreEventGenBlock::Decode(ZPacket& pck) {
  gt = GenType{pck.GetInt()};
  ffi = FF{pck.GetInt()};
  unitSeq = pck.GetInt();
}

void CoreEventGenBlock::Encode(StructuralPacket& pck) const {
  pck.PutInt("gentype", static_cast<int>(gt));
  pck.PutInt("ffi", static_cast<int>(ffi));
  pck.PutInt("unit", unitSeq);
}

CoreEventBlockCackle CoreEventBlockCackle::CreateEvent(FF ff) {
  CoreEventBlockCackle event;
  event.ff = ff;
  return event;
}

bool CoreEventBlockCackle::Apply(FestraCoreEnv& env) {
  BlockBox* bar = BarOf(env, ff);
  if (bar) bar->Cackle();
  return bar != nullptr;
}

void CoreEventBlockCackle::Decode(ZPacket& pck) { ff = FF{pck.GetInt()}; }

void CoreEventBlockCackle::Encode(StructuralPacket& pck) const { pck.PutInt("ff", static_cast<int>(ff)); }

CoreEventUseBlock CoreEventUseBlock::CreateEvent(FF ff, int seq, int combo, int startPos) {
  CoreEventUseBlock event;
  event.ff = ff;
  event.unitSeq = seq;
  event.combo = combo;
  event.startPos = startPos;
  return event;
}

bool CoreEventUseBlock::Apply(FestraCoreEnv& env) {
  BlockBox* bar = BarOf(env, ff);
  if (!bar) return false;
  // The run length also selects the kind of use: a combo of 0 at start 4 takes the special block
  // at position 4, while a combo of 2 at start 1 takes the hero's blocks at 2 and then 1.
  return combo < 1 ? bar->UseSp(unitSeq, startPos) : bar->UseBlock(unitSeq, combo, startPos);
}

void CoreEventUseBlock::Decode(ZPacket& pck) {
  ff = FF{pck.GetInt()};
  unitSeq = pck.GetInt();
  combo = pck.GetInt();
  startPos = pck.GetInt();
}

void CoreEventUseBlock::Encode(StructuralPacket& pck) const {
  pck.PutInt("ff", static_cast<int>(ff));
  pck.PutInt("unit", unitSeq);
  pck.PutInt("combo", combo);
  pck.PutInt("start", startPos);
}

}  // namespace vorda
