#include "battle/stage/battle_state.h"

#include "engine/object/global.h"

namespace vorda::BattleState {
namespace {

struct State {
  BattleStateType s_stateType = BattleStateType::None;
};

}  // namespace

BattleStateType StateType() { return engine::Global<State>().s_stateType; }

void SetStateType(BattleStateType value) { engine::Global<State>().s_stateType = value; }

}  // namespace vorda::BattleState
