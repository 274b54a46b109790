#include "battle/stage/battle_state.h"

#include "engine/object/global.h"

namespace vorda::BattleState {
namespace {

struct State {
  BattleStateType type = BattleStateType::None;
};

}  // namespace

BattleStateType StateType() { return engine::Global<State>().type; }

void SetStateType(BattleStateType value) { engine::Global<State>().type = value; }

}  // namespace vorda::BattleState
