// How the talents' panel groups the heroines and stacks their blocks.
#pragma once

#include <vector>

#include "engine/object/math.h"

namespace vorda {

class HeroConfig;

namespace LifeSkillLayout {

/// Room above and below the heroines of a block, and above the first block.
inline constexpr float kBlockMargin = 50;
inline constexpr float kBlockX = 74;
/// How far below the blocks before it a block is anchored. Its template stands its contents that much higher.
inline constexpr float kBlockDrop = 350;

/// The height of a block of `heroes` cells in a grid `gridWidth` wide; a grid too narrow for a cell takes one column.
float BlockHeight(float gridWidth, Vector2 cellSize, Vector2 spacing, int heroes);
/// Where each block of these heights is anchored, from the middle of the list that holds them all, one below the other
/// from its top; and the height of that list.
std::vector<Vector2> BlockPositions(const std::vector<float>& heights, float& contentHeight);
/// The heroines in a group for each kind of talent, in the order in which each kind first comes.
std::vector<std::vector<const HeroConfig*>> GroupByType(const std::vector<const HeroConfig*>& heroes);

}  // namespace LifeSkillLayout
}  // namespace vorda
