#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// A component whose content has a natural size: a text, a picture, a group of children.
class IMeasurable {
 public:
  virtual ~IMeasurable() = default;
  /// A height is asked for once the width is settled, and may depend on it.
  virtual float PreferredSize(Axis axis) const = 0;
};

/// Automatic layout. Changes are collected during the frame and worked off before it is drawn: first all widths, then
/// all heights. A screen on which nothing changed costs nothing.
namespace Layout {

/// Says that the element's size or content has changed, in case a group or a fitter depends on it.
void MarkDirty(Handle<RectTransform> element);

/// Lays out the element and everything below it at once, active or not.
void Rebuild(Handle<RectTransform> element);

/// Works off the collected changes now.
void Flush();

/// What the element's `LayoutElement` asks for; failing that its layout group, or else its text or picture.
float PreferredSize(Handle<RectTransform> element, Axis axis);

/// The element's weight when a row or column shares out spare room.
float FlexibleSize(Handle<RectTransform> element, Axis axis);

/// How many rebuilds there have been.
int RebuildCount();

}  // namespace Layout
}  // namespace engine
