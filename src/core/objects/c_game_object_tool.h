#pragma once

#include <span>
#include <string_view>

#include "engine/scene/game_object.h"

namespace vorda::CGameObjectTool {

/// Puts `child` at the origin of `parent`, unrotated and unscaled, and with `isLayer` on its layer too. A child that is
/// already there is left as it is.
void AddGamejectToParent(Handle<GameObject> child, Handle<GameObject> parent, bool isLayer = true);
/// The same, at a sibling index. A panel that has an opening animation starts at a scale of zero.
void InsertGamejectToParent(Handle<GameObject> child, Handle<GameObject> parent, int index);

void SetGOWholeLayer(Handle<GameObject> go, int layer);
void SetGOWholeLayer(Handle<GameObject> go, std::string_view layerName);

/// Depth first, beginning with `trans`.
Handle<Transform> FindTransFromTree(Handle<Transform> trans, std::string_view name);

/// Whether `target` lies in or on the upright box around at most four corners. Throws std::out_of_range for none.
bool IsContainInRect(std::span<const Vector2> corners, Vector2 target);

}  // namespace vorda::CGameObjectTool
