#pragma once

#include "battle/numeric/zion_unit.h"
#include "core/containers/flags256.h"

namespace vorda {

class MoveInfo;

/// The numeric record of a move: its row of "MoveZion". Nothing of it can be written.
class MoveZion : public ZionUnit {
 public:
  /// To be decoded into.
  MoveZion();
  /// The record of the move's row. Throws `std::out_of_range` when the table has no row for the move's GUID.
  explicit MoveZion(Handle<MoveInfo> move);
  /// The same, for the move whose GUID is known already.
  explicit MoveZion(std::string_view guid, Handle<MoveInfo> move = {});
  /// The record of a copy of the move.
  MoveZion(const MoveZion& mz, Handle<MoveInfo> move);

  Fix64 LookupSpecial(std::string_view key) const override;
  void SetSpecial(const ZionContext& zctx, std::string_view key, Fix64 value) override;
  Fix64 QueryFunction(std::string_view func, std::string_view parameter) const override;
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  Handle<MoveInfo> move;
  Flags256 moveTags;
};

}  // namespace vorda
