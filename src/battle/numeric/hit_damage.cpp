/*
 * Builds a hit's numeric record and lets the rules reach its amounts by name. The constructors
 * that take a hit or a GUID lead to one that loads the row and then the row's tags. Reads of other
 * names go on to the data of the hit definition, while writes to them are dropped.
 */
#include "battle/numeric/hit_damage.h"

#include "battle/numeric/ports.h"
#include "battle/numeric/zion.h"
#include "core/packet/structural_packet.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

/// Null for a name that is no amount.
Fix64 HitDamage::*AmountNamed(std::string_view key) {
  if (key == "damage") return &HitDamage::damage;
  if (key == "heal") return &HitDamage::heal;
  if (key == "damage_vamp") return &HitDamage::vamp;
  return nullptr;
}

}  // namespace

HitDamage::HitDamage() = default;

HitDamage::HitDamage(std::string_view guid, const std::shared_ptr<Hit>& hit) : ZionUnit(Zion::hits(), guid), hit(hit) {
  loadtags(guid);
}

HitDamage::HitDamage(Handle<MoveInfo> /*move*/, const std::shared_ptr<Hit>& hit)
    : HitDamage(engine::Global<ActorPorts>().guidOfHit(*hit), hit) {}

HitDamage::HitDamage(Handle<MoveInfo> /*move*/, std::string_view guid) : HitDamage(guid) {}

void HitDamage::loadtags(std::string_view guid) {
  // A row that gives no tags converts an empty list, so those of an earlier row do not linger.
  if (Zion::hits().ContainsKey(guid))
    hitTags = Zion::HitTagSystem().Convert(
        Zion::hits().GetStringArrayData(guid, "tags").value_or(std::span<const std::string>()));
}

HitDamage::HitDamage(const HitDamage& hd) : ZionUnit(hd), hitTags(hd.hitTags), hit(hd.hit) {}

std::shared_ptr<Hit> HitDamage::GetHit() const { return hit.lock(); }

Fix64 HitDamage::LookupSpecial(std::string_view key) const {
  const auto amount = AmountNamed(key);
  return amount ? this->*amount : LookupSpecialClientData(key);
}

Fix64 HitDamage::LookupSpecialClientData(std::string_view key) const {
  if (key != "max_hit_count") return Recorded(Fix64::Zero);
  // The definition is held weakly. A record made from a GUID alone, or one whose definition is
  // gone, passes 1 here, where other keys pass 0.
  const std::shared_ptr<Hit> definition = GetHit();
  return Recorded(definition ? Fix64(engine::Global<ActorPorts>().maxHitCount(*definition)) : Fix64::One);
}

void HitDamage::SetSpecial(const ZionContext& /*zctx*/, std::string_view key, Fix64 value) {
  if (const auto amount = AmountNamed(key)) this->*amount = value;
}

void HitDamage::Decode(ZPacket& pck) {
  // The base part is read first because Encode writes it first.
  ZionUnit::Decode(pck);
  hitTags.Decode(pck);
}

void HitDamage::Encode(StructuralPacket& pck) const {
  ZionUnit::Encode(pck);
  pck.Enclose("hitTags", hitTags);
}

}  // namespace vorda
