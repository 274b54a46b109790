/*
 * Compares sources by the handle their kind selects, and finds an event's move, directly or
 * through its modifier.
 */
#include "battle/units/lorke_object_source.h"

#include "battle/units/modifier.h"

namespace vorda {

bool LorkeObjectSource::operator==(const LorkeObjectSource& other) const {
  if (srcType != other.srcType) return false;
  switch (srcType) {
    case SourceType::Move: return move == other.move;
    case SourceType::Modifier: return modifier == other.modifier;
    default: return true;
  }
}

Handle<MoveInfo> EventSource::GetSourceMove() const {
  if (move) return move;
  // This is null again once the modifier has been reset.
  return modifier ? modifier->moveInfo : nullptr;
}

}  // namespace vorda
