/*
 * Reads and writes the battle state; the setter also registers it for the engine's reset.
 */
#include "battle/stage/battle_state.h"

#include "engine/object/global.h"

namespace vorda::BattleState {

BattleStateType StateType() { return s_stateType; }

void SetStateType(BattleStateType value) {
  engine::ForgetAtReset<s_stateType>();
  s_stateType = value;
}

}  // namespace vorda::BattleState
