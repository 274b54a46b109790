/*
 * Serves a move's table row as a record whose special values read as zero and ignore writes. The
 * row's tags are turned into a bit set when the record is built, and travel with it through a
 * packet.
 */
#include "battle/numeric/move_zion.h"

#include "battle/numeric/ports.h"
#include "battle/numeric/zion.h"
#include "core/packet/structural_packet.h"
#include "engine/object/global.h"

namespace vorda {

MoveZion::MoveZion() = default;

MoveZion::MoveZion(std::string_view guid, Handle<MoveInfo> move)
    : ZionUnit(Zion::moves(), guid),
      move(move),
      moveTags(Zion::HitTagSystem().Convert(
          Zion::moves().GetStringArrayData(guid, "tags").value_or(std::span<const std::string>()))) {}

MoveZion::MoveZion(Handle<MoveInfo> move) : MoveZion(engine::Global<ActorPorts>().guidOfMove(move), move) {}

// The tags are copied as already converted; the row's list is not read again.
MoveZion::MoveZion(const MoveZion& mz, Handle<MoveInfo> move) : ZionUnit(mz), move(move), moveTags(mz.moveTags) {}

Fix64 MoveZion::LookupSpecial(std::string_view /*key*/) const { return Fix64::Zero; }

void MoveZion::SetSpecial(const ZionContext& /*zctx*/, std::string_view /*key*/, Fix64 /*value*/) {}

Fix64 MoveZion::QueryFunction(std::string_view func, std::string_view parameter) const {
  // A record without an entity id answers zero, as does any function other than "move_ext".
  return func == "move_ext" && entityID() ? Zion::MoveExt(*entityID(), parameter) : Fix64::Zero;
}

void MoveZion::Decode(ZPacket& pck) {
  ZionUnit::Decode(pck);
  moveTags.Decode(pck);
}

void MoveZion::Encode(StructuralPacket& pck) const {
  ZionUnit::Encode(pck);
  pck.Enclose("moveTags", moveTags);
}

}  // namespace vorda
