// Taking a card widget from the UI pool and placing it under the root that a screen chose for it.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace vorda::UtilGame {

/// What a kind of widget leaves out of the usual way of taking one.
struct WidgetAcquisition {
  /// Lets the scripts reject the pooled object, and tries once more with a fresh one.
  bool checkWithScript = true;
  /// Moves the canvases inside the widget onto the canvas around the root.
  bool rebaseCanvases = true;
  /// Logged when no widget can be had; nothing is logged when it is empty.
  std::string_view errorText;
};

/// Gives back and clears what is under `root`, then takes a widget of the template from the UI pool and places its
/// pivot on the matching point of the root. The widget's button answers `click`, or lets touches pass without one.
/// Absent when the pool has none that may be used.
Handle<GameObject> AcquireWidget(const std::string& path, Handle<RectTransform> root, const Action<>& click,
                                 const WidgetAcquisition& how);

/// Gives the button on the widget's root `click` as its only listener; without one, touches pass through the widget.
void WireWidgetClick(Handle<GameObject> widget, const Action<>& click);

/// The part of a widget at the path below it. A template that lacks it is a programming error.
Handle<GameObject> WidgetPart(Handle<GameObject> widget, std::string_view path);

template <class T>
Handle<T> WidgetPart(Handle<GameObject> widget, std::string_view path) {
  const Handle<T> part = WidgetPart(widget, path)->GetComponent<T>();
  if (!part) throw std::logic_error(std::string(path) + " of " + widget->Name() + " lacks a component it needs");
  return part;
}

/// The scale that the UI gives the object, up to the UI's root or the pool's.
Vector3 GetScale(Handle<Transform> obj);

}  // namespace vorda::UtilGame
