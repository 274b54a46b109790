/*
 * Spells out the event names, in tables whose order is the mapping: `Voxel::arrived` and
 * `Chiron::RaiseApply` index them directly by place in the team.
 */
#include "battle/tutorial/event_names.h"

namespace vorda {

const std::string EventNames::GAME_STARTED = "GAME_STARTED";
const std::array<std::string, EventNames::kTeam> EventNames::BLOCK_ARRIVE = {"BLOCK_ARRIVE_0", "BLOCK_ARRIVE_1",
                                                                             "BLOCK_ARRIVE_2"};
// The names count from 1 but the array from 0, so the first wave's name is at index 0.
const std::array<std::string, EventNames::kWaves> EventNames::WAVE_START = {
    "WAVE_START_1", "WAVE_START_2", "WAVE_START_3", "WAVE_START_4",
    "WAVE_START_5", "WAVE_START_6", "WAVE_START_7", "WAVE_START_8"};
const std::array<std::string, EventNames::kTeam> EventNames::SP_ARRIVE = {"SP_ARRIVE_0", "SP_ARRIVE_1", "SP_ARRIVE_2"};
// The SP name fills column 0, so a run length is its own column: `[2][3]` is
// BLOCK_APPLY_2_COMBO_3.
const std::array<std::array<std::string, 4>, EventNames::kTeam> EventNames::BLOCK_APPLY = {{
    {"BLOCK_APPLY_0_SP", "BLOCK_APPLY_0_COMBO_1", "BLOCK_APPLY_0_COMBO_2", "BLOCK_APPLY_0_COMBO_3"},
    {"BLOCK_APPLY_1_SP", "BLOCK_APPLY_1_COMBO_1", "BLOCK_APPLY_1_COMBO_2", "BLOCK_APPLY_1_COMBO_3"},
    {"BLOCK_APPLY_2_SP", "BLOCK_APPLY_2_COMBO_1", "BLOCK_APPLY_2_COMBO_2", "BLOCK_APPLY_2_COMBO_3"},
}};
const std::string EventNames::BLOCK_APPLY_ANY = "BLOCK_APPLY_ANY";
const std::string EventNames::APPLY_ANY = "APPLY_ANY";
const std::string EventNames::SPIRIT_SHOWED = "SPIRIT_SHOWED";
const std::string EventNames::SPIRIT_HIDED = "SPIRIT_HIDED";

}  // namespace vorda
