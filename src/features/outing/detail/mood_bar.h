// The outing's mood bar: how full it is, its text, and its fills.
#pragma once

#include "engine/object/signal.h"
#include "engine/scene/game_object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda::outing {

/// The share of the bar that a mood fills; a stage that needs no mood counts as full.
float MoodFill(int mood, int need);

/// Sets the bar, and its text to the mood shown, which may pass what the stage needs.
void ShowMoodBar(Handle<engine::Image> bar, Handle<engine::Text> text, float fill, int mood, int need);

/// Fills the bar from where it stands to the mood, evenly, the text counting the whole points passed, and at the end
/// showing the mood.
void FillMood(Handle<engine::Image> bar, Handle<engine::Text> text, int mood, int need, float seconds, Action<> done);

}  // namespace vorda::outing
