/*
 * Finds a script's story; an empty name skips the map, where rows without a script may have left
 * an entry.
 */
#include "design/stories/story_types.h"

#include "core/util/collections.h"

namespace vorda {

int StoryOfScript(const ScriptNameMap& stories, const std::string& scriptName) {
  return scriptName.empty() ? 0 : ExtentionBase::_GetValue(stories, scriptName);
}

}  // namespace vorda
