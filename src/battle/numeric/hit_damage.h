#pragma once

#include "battle/numeric/zion_unit.h"
#include "core/containers/flags256.h"

namespace vorda {

class Hit;
class MoveInfo;

/// The numeric record of a hit: its row of "HitDamage", and the amounts that the rules are working out. One record
/// serves every target that the hit strikes, so the rules write all amounts anew each time.
class HitDamage : public ZionUnit {
 public:
  /// To be decoded into.
  HitDamage();
  /// The record of the hit definition's row; the move is not kept. Throws `std::out_of_range` when the table has no row
  /// for the hit's GUID.
  HitDamage(Handle<MoveInfo> move, const std::shared_ptr<Hit>& hit);
  /// The record of a hit known only by its GUID, as a damage action makes it.
  HitDamage(Handle<MoveInfo> move, std::string_view guid);
  /// The same, for the hit whose GUID is known already. A damage action has no `hit`.
  explicit HitDamage(std::string_view guid, const std::shared_ptr<Hit>& hit = {});
  /// Starts without amounts and without current tags.
  HitDamage(const HitDamage& hd);

  /// The definition that the record was made for, while that exists.
  std::shared_ptr<Hit> GetHit() const;
  /// Takes `hitTags` from the row of `guid`; changes nothing when there is none.
  void loadtags(std::string_view guid);

  Fix64 LookupSpecial(std::string_view key) const override;
  Fix64 LookupSpecialClientData(std::string_view key) const;
  void SetSpecial(const ZionContext& zctx, std::string_view key, Fix64 value) override;
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  /// Those of its table row.
  Flags256 hitTags;
  /// Those of the present strike: of the caster, the receiver, the move and the hit, and of the outcome.
  Flags256 currentHitTags;
  Fix64 damage;
  Fix64 heal;
  /// What the caster heals by.
  Fix64 vamp;

 private:
  std::weak_ptr<Hit> hit;
};

}  // namespace vorda
