#pragma once

namespace vorda {

/// Where the game stands with respect to a battle; the connection asks it when a re-login fails.
namespace BattleState {

enum class BattleStateType { None = 0, BattleStart = 1, InBattle = 2, BattleEnd = 3 };
/// Kept where scripts read it; a return to start-up makes it None again.
inline BattleStateType s_stateType = BattleStateType::None;

BattleStateType StateType();
void SetStateType(BattleStateType value);

}  // namespace BattleState
}  // namespace vorda
