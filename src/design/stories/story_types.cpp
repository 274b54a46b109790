#include "design/stories/story_types.h"

#include "core/util/collections.h"

namespace vorda {

void ScriptNameMap::Set(const std::string& scriptName, int storyId) { ids[scriptName] = storyId; }

int ScriptNameMap::Find(const std::string& scriptName) const {
  return scriptName.empty() ? 0 : ExtentionBase::_GetValue(ids, scriptName);
}

}  // namespace vorda
