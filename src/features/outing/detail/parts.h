// Reaching the parts of the outing's views by their paths under a view's object.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"

namespace vorda::outing {

/// The rows of goals that the goals popup and the settlement have.
inline constexpr int kGoalRows = 3;

/// The tokens, each with a counter of its own, in the order of `huang`, `qi`, `xin` and `he`.
inline constexpr int kFirstToken = 10008;
inline constexpr int kTokens = 4;

inline bool IsToken(int itemID) { return itemID >= kFirstToken && itemID < kFirstToken + kTokens; }

/// The mood star of the zone choice's header, under the zone choice's view: its bar and count, its glow while full,
/// the burst as it fills and the shine that stays, and where the mood events' markers land.
inline constexpr char kMoodBar[] = "content/gridxdfhead/star/value";
inline constexpr char kMoodText[] = "content/gridxdfhead/star/moodvalue";
inline constexpr char kMoodGlow[] = "content/gridxdfhead/star/Image/effect";
inline constexpr char kMoodBurst[] = "content/gridxdfhead/star/Image/effect1";
inline constexpr char kMoodShine[] = "content/gridxdfhead/star/Image/effect2";
inline constexpr char kMoodLanding[] = "content/gridxdfhead/star/flyImage";

inline Handle<Transform> Child(Handle<GameObject> root, std::string_view path) {
  return root ? root->GetTransform()->Find(path) : nullptr;
}

inline void SetPartText(Handle<GameObject> root, std::string_view path, const std::string& text) {
  const Handle<Transform> found = Child(root, path);
  if (const Handle<engine::Text> label = found ? found->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

inline Handle<engine::Image> PictureOf(Handle<GameObject> root, std::string_view path) {
  const Handle<Transform> found = Child(root, path);
  return found ? found->GetComponent<engine::Image>() : nullptr;
}

inline void ShowPart(Handle<GameObject> root, std::string_view path, bool shown) {
  if (const Handle<Transform> found = Child(root, path)) found->GetGameObject()->SetActive(shown);
}

inline bool IsPartShown(Handle<GameObject> root, std::string_view path) {
  const Handle<Transform> found = Child(root, path);
  return found && found->GetGameObject()->IsActiveSelf();
}

/// Destroys what a slot holds.
inline void ClearChildren(Handle<Transform> holder) {
  if (!holder) return;
  for (int i = holder->ChildCount() - 1; i >= 0; --i) Destroy(holder->Child(i)->GetGameObject());
}

}  // namespace vorda::outing
