// Effects placed under the UI.
#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace vorda::UtilGame {

/// Makes the effect under `root` (taken from the UI pool with `isPool`), draws it just above the canvas around it by
/// `offset`, fits its size to the screen and to `scaleObj`'s scale (or `scaleSize`, where an x of 0 means none), and
/// starts its sounds. It follows its canvas whenever its panel is sorted again. `destory` and `addEffect` change
/// nothing. Absent when there is no such effect.
Handle<GameObject> LoadEffect(const std::string& effectName, Handle<GameObject> root,
                              Handle<GameObject> scaleObj = nullptr, int offset = 1, bool destory = true,
                              bool addEffect = true, Vector3 scaleSize = Vector3(0), bool isPool = false);
/// Makes the effect under `root` as it was authored, drawn above the canvas around it when `resetLayer` is on.
Handle<GameObject> ShowEffect(Handle<Transform> root, const std::string& path, int offset = 1, bool resetLayer = true);
/// Makes the effect under `root` at the scale of the UI around it, drawn just above the canvas around it by `offset`.
Handle<GameObject> ShowEffectAtUiScale(Handle<Transform> root, const std::string& path, int offset = 1);

/// Plays a pooled effect for `lifeTime` seconds where the effect camera shows a screen point, whose z is the distance
/// from that camera. Absent when nothing could be played.
Handle<GameObject> PlayEffectAtScreenPoint(const std::string& effectName, float lifeTime, Vector3 screenPoint);
/// The tap effect and its sound at the pointer, drawn at sorting order `order`.
void ShowClickEffect(int order);

}  // namespace vorda::UtilGame
