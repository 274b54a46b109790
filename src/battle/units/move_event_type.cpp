/*
 * Tells whether an event kind is passive by a linear search through a fixed list; a kind absent
 * from it, such as OnDeath or OnSelfD, counts as not passive.
 */
#include "battle/units/move_event_type.h"

#include <algorithm>
#include <array>

namespace vorda::MoveEventTypeDesc {

namespace {
using enum MoveEventType;
constexpr std::array PassiveEvents{
    OnTakeDamage,    OnTakeHeal,     OnAttacked, OnEvade,     OnTeamateCritical, OnTeamateCriticaled, OnTeamateEvade,
    OnTeamateEvaded, OnTeamateDeath, OnTeamateD, OnTeamateD1, OnTeamateD2,       OnTeamateD3,         OnTeamateSp};
}  // namespace

bool IsPassive(MoveEventType type) { return std::ranges::find(PassiveEvents, type) != PassiveEvents.end(); }

}  // namespace vorda::MoveEventTypeDesc
