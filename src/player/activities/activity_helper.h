// What the running activities mark on screens outside the activity panel. The rules are the scripts'; the client tells
// them when a screen draws something that an activity may mark, and answers two questions from the store itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/math.h"
#include "engine/scene/game_object.h"

namespace vorda {

class ChapterConfig;

namespace ActivityHelper {

/// The kinds of activity (`OperationConfig::OType`) that screens outside the activity panel ask for.
enum OperationType : int {
  /// Cuts the fatigue that the side-story errands cost.
  OPERATION_TYPE_GAIDEN = 19,
  /// Raises what outings give.
  OPERATION_TYPE_OLLA = 20,
};

/// The server runs it and the player meets its level, story and stage.
bool IsActivityOpen(int operationID);
/// Some open activity of that type lists `param` among its parameters.
bool GetActivityByParam(int type, int param);

// These hand the moment to the scripts once the player has logged in; before that they do nothing.
void CheckActivityShow(int type, int param);
void CheckActivityShow(const std::string& panelName);
void ParseStr(const std::string& str, bool show, const std::string& parentName);
/// Also before the login. The chapter may be absent.
void CheckActivityChapterShowByType(const ChapterConfig* chapter, bool hard, bool show);

/// Hides (or shows) the objects that the "Hide;path" entries of a share string name, such as
/// "Hide;GameUIRoot/HonJinPanel/TR|Hide;GameUIRoot/BannerPanel". Gives the objects that were visible before, so that
/// the caller can show them again; nothing for an empty string.
std::optional<std::vector<Handle<GameObject>>> ParseShareStr(std::string_view str, bool hide);
/// One entry of that: an object that is not on screen is passed over.
void HandleShareStr(std::string_view path, bool hide, std::vector<Handle<GameObject>>& list);

/// "(61, -3, 0.5)" as a vector.
Vector3 ParsePos(std::string_view str);
/// Shows the child `childName` of `parent` exactly when `open` is set; a shown one takes `des` in its "text" child.
void CheckActivityText(Handle<GameObject> parent, const std::string& childName, const std::string& des, bool open);

}  // namespace ActivityHelper
}  // namespace vorda
