// When a move event fires.
#pragma once

namespace vorda {

enum class MoveEventType {
  OnMoveStart = 0,
  OnProjectileHitUnit = 1,
  OnProjectileFinish = 2,
  OnProjectileDodge = 3,
  OnAttack = 4,
  OnAttackLand = 5,
  OnDealDamage = 7,
  OnTakeDamage = 8,
  OnDeath = 9,
  OnEnemyKilled = 10,
  OnAttacked = 12,
  OnKill = 13,
  OnCreated = 14,
  OnDestroy = 15,
  OnIntervalThink = 16,
  OnMoveEnd = 17,
  OnHitByProjectile = 21,
  OnCritical = 22,
  OnCriticaled = 23,
  OnEvade = 24,
  OnEvaded = 25,
  OnTeamateCritical = 31,
  OnTeamateCriticaled = 32,
  OnTeamateEvade = 33,
  OnTeamateEvaded = 34,
  OnTeamateDeath = 40,
  OnDealHeal = 50,
  OnTakeHeal = 51,
  OnSelfD1 = 101,
  OnSelfD2 = 102,
  OnSelfD3 = 103,
  OnTeamateD1 = 104,
  OnTeamateD2 = 105,
  OnTeamateD3 = 106,
  OnSelfD = 107,
  OnTeamateD = 108,
  OnSelfSp = 109,
  OnTeamateSp = 110,
};

namespace MoveEventTypeDesc {

/// Events about what befalls an actor: they reach the move that the context's receiver is running, not the context's.
bool IsPassive(MoveEventType type);

}  // namespace MoveEventTypeDesc

}  // namespace vorda
