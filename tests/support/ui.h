#pragma once

#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace test {

/// A root canvas at the reference size with a raycaster and an event system, drawn as an overlay.
engine::Handle<engine::GameObject> MakeUiRoot();

/// Instantiates a template of the package under a new UI root, and steps a frame.
engine::Handle<engine::GameObject> ShowUi(const std::string& templatePath);

/// Packs a template written out in YAML, and shows it.
engine::Handle<engine::GameObject> ShowUiFrom(const std::string& yaml);

/// The component of the object at a path, or of that name, below `root`.
template <class T = engine::RectTransform>
engine::Handle<T> Find(engine::Handle<engine::GameObject> root, std::string_view path) {
  const engine::Handle<engine::GameObject> child = root->FindChild(path);
  return (child ? child : root->FindInTree(path))->GetComponent<T>();
}

/// Where the element is on the screen, in pixels.
engine::Rect ScreenRectOf(engine::Handle<engine::Component> element);

/// A real tap on the middle of the element.
void TapOn(engine::Handle<engine::Component> element);

/// Real keyboard input.
void TypeText(const std::string& text);

}  // namespace test
