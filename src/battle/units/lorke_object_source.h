// What produced something in a battle: a move run or a modifier instance.
#pragma once

#include "engine/object/handle.h"

namespace vorda {

class Modifier;
class MoveInfo;

/// Compared by identity: two runs of one move are two sources.
class LorkeObjectSource {
 public:
  enum class SourceType { None = 0, Move = 1, Modifier = 2 };

  static LorkeObjectSource OfMove(Handle<MoveInfo> move) { return {SourceType::Move, move, nullptr}; }
  static LorkeObjectSource OfModifier(Handle<Modifier> modifier) { return {SourceType::Modifier, nullptr, modifier}; }

  /// Sources of no kind are all equal.
  bool operator==(const LorkeObjectSource& other) const;

  SourceType srcType = SourceType::None;
  Handle<MoveInfo> move;
  Handle<Modifier> modifier;
};

/// A move, or a modifier with the move that applied it. No rule reads it.
class EventSource {
 public:
  static EventSource Create(Handle<MoveInfo> move) { return {move, nullptr}; }
  static EventSource Create(Handle<Modifier> modifier) { return {nullptr, modifier}; }

  Handle<MoveInfo> GetSourceMove() const;
  Handle<Modifier> GetSourceModifier() const { return modifier; }

  Handle<MoveInfo> move;
  Handle<Modifier> modifier;
};

}  // namespace vorda
