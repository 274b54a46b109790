#pragma once

namespace vorda {

/// What an interaction context can supply, or what an action needs of one. An actor, a move or a hit always comes with
/// its numeric record.
enum class LorkeContextDesc {
  None = 0,
  Modifier = 16,
  CasterUnit = 32,
  Caster = CasterUnit | 1,
  MoveZion = 64,
  Move = MoveZion | 2,
  HitDamage = 128,
  Hit = HitDamage | 4,
  ReceiverUnit = 256,
  Receiver = ReceiverUnit | 8,
  Projectile = 512,
};

constexpr LorkeContextDesc operator|(LorkeContextDesc a, LorkeContextDesc b) {
  return LorkeContextDesc{static_cast<int>(a) | static_cast<int>(b)};
}

constexpr LorkeContextDesc operator&(LorkeContextDesc a, LorkeContextDesc b) {
  return LorkeContextDesc{static_cast<int>(a) & static_cast<int>(b)};
}

}  // namespace vorda
