// What the errand board's files share: finding the parts of its templates by path, and its words to the tutorial.
#pragma once

#include <string>
#include <string_view>

#include "engine/object/action.h"
#include "engine/scene/game_object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda::dispatch {

inline constexpr char kPanelName[] = "PrincessDailyPanel";
inline constexpr char kHeadPath[] = "UIMain/Img/Head/{0}_head";

/// The object at the path below `root`, or none; the empty path is `root` itself.
Handle<GameObject> Part(Handle<GameObject> root, std::string_view path);
Handle<engine::Text> TextAt(Handle<GameObject> root, std::string_view path);
Handle<engine::Image> ImageAt(Handle<GameObject> root, std::string_view path);
void Show(Handle<GameObject> root, std::string_view path, bool shown);
void SetText(Handle<GameObject> root, std::string_view path, const std::string& text);
/// Gives the button at the path this one action, in place of any that it had; none leaves it without.
void OnTap(Handle<GameObject> root, std::string_view path, Action<> action);

/// Her head picture, from the series design of the home location's heroine; nothing for a location without one.
void ShowHead(Handle<engine::Image> image, int honjinID);

/// Sends a tutorial trigger while the tutorial runs.
void TellGuide(std::string_view event, std::string text, Handle<GameObject> target = nullptr);

}  // namespace vorda::dispatch
