// What the heroines' trees and the innkeeper's tree share: the parts of a node's cell, the level chains and the lines
// between nodes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/math.h"
#include "engine/scene/game_object.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace vorda::GrowTreeCells {

/// The colour of a node that has not been studied.
inline constexpr char kUnstudiedTint[] = "927970FF";

/// A child of a cell by its path, which every cell template carries.
Handle<GameObject> Part(Handle<GameObject> cell, std::string_view path);
void SetPartText(Handle<GameObject> cell, std::string_view path, const std::string& text);

void ShowSelected(Handle<GameObject> cell, bool shown);
/// Unselects the cell and moves its selection glow back under `idleRoot`, where idle glows wait; gives the glow moved,
/// or null when the cell shows none.
Handle<GameObject> ParkGlow(Handle<GameObject> cell, Handle<Transform> idleRoot);
/// The same, and the glow no longer stands for a node among a tree's `effects`.
void ParkGlow(Handle<GameObject> cell, Handle<Transform> idleRoot, auto& effects) {
  if (const Handle<GameObject> glow = ParkGlow(cell, idleRoot)) effects.erase(glow);
}
void TintIcon(Handle<GameObject> cell, Color color);
/// A cell whose icon is exactly white stands for a studied node.
bool IconIsWhite(Handle<GameObject> cell);
/// "lv/max" on the level badge.
void SetLevelBadge(Handle<GameObject> cell, int lv, int max);
/// One more level of the badge studied, its count of levels unchanged.
void AdvanceLevelBadge(Handle<GameObject> cell);

/// The event trigger of a cell: a click selects, and a drag that starts on it moves the board.
struct TouchHandlers {
  Action<const engine::UiPointerEvent&> click;
  Handle<engine::ScrollView> scrollView;
  Action<bool> setDragging;
};
void AddDownEvent(Handle<GameObject> cell, const TouchHandlers& handlers);

/// The turn about z, in degrees, of a line template that lies along x, to run from `begin` to `end`.
float LineDegrees(Vector3 begin, Vector3 end);
/// A copy of `lineTemplate` under `parent`'s "lineroot", from `begin` to `end` seen from `parent`; the template is 100
/// long. Its hidden child "Text" and the object take `name`.
Handle<GameObject> MakeLine(Handle<GameObject> lineTemplate, Handle<GameObject> parent, Vector3 begin, Vector3 end,
                            const std::string& name);

/// The cell of `node` among a tree's cells; a chained node shows in the last cell of its chain, the cells of one row of
/// the grid, whose ids share their hundreds.
template <class Row>
Handle<GameObject> CellOfNode(const auto& cells, const Row& node, bool chained) {
  Handle<GameObject> found;
  for (const auto& [cell, row] : cells) {
    if (cell && (chained ? row->gridID / 100 == node.gridID / 100 : row == &node)) found = cell;
  }
  return found;
}

/// The effect named `name` that stands for `row` among a tree's effects, once the effects destroyed are forgotten.
Handle<GameObject> EffectOf(auto& effects, const auto* row, std::string_view name) {
  for (auto it = effects.begin(); it != effects.end();) it = it->first ? std::next(it) : effects.erase(it);
  for (const auto& [effect, node] : effects) {
    if (node == row && effect->Name() == name) return effect;
  }
  return nullptr;
}

/// The cell among a tree's cells that a touch landed on, itself or one of its parts; null for none.
Handle<GameObject> CellUnder(const auto& cells, Handle<GameObject> hit) {
  while (hit && !cells.contains(hit)) {
    const Handle<Transform> parent = hit->GetTransform()->Parent();
    hit = parent ? parent->GetGameObject() : nullptr;
  }
  return hit;
}

/// The nodes of one level chain in table order, and the one whose cell is shown.
template <class Row>
struct LevelChain {
  std::vector<const Row*> abilityList;
  int index = 0;
};

/// Gathers the chains of a tree in table order. `startsChain(row)` tells when a chained row begins one of its own;
/// otherwise it joins every chain that ends in its parent, and moves that chain's cell on when the parent or the row
/// itself is studied (`studied(gridId)`).
template <class Row>
std::vector<LevelChain<Row>> GatherChains(const std::vector<const Row*>& chained, auto startsChain, auto studied) {
  std::vector<LevelChain<Row>> chains;
  for (const Row* row : chained) {
    if (startsChain(*row)) {
      chains.push_back({{row}, 0});
      continue;
    }
    for (LevelChain<Row>& chain : chains) {
      if (chain.abilityList.back()->gridID != row->parentID) continue;
      chain.abilityList.push_back(row);
      if (studied(row->parentID) || studied(row->gridID)) ++chain.index;
    }
  }
  return chains;
}

}  // namespace vorda::GrowTreeCells
