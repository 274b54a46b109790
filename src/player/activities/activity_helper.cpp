/*
 * Answers questions about activities from the player's store, passes other checks on to functions
 * held by the Lua scripts, and toggles scene objects by path. The panel, type and string checks
 * share one login gate, while the chapter check needs only the script environment. A share string
 * runs through ParseShareStr, which splits it and has HandleShareStr switch each named object and
 * record the ones that were on. Nothing is kept between calls.
 */
#include "player/activities/activity_helper.h"

#include "core/text/text.h"
#include "core/util/queries.h"
#include "design/activities/operation_config.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text.h"
#include "player/player_resources.h"
#include "script/lua_env_manager.h"

namespace vorda {
namespace {

/// The scripts, once the player has logged in; absent before.
Handle<LuaEnvManager> ScriptsAfterLogin() {
  return PlayerResources::Instance()->HasLogin() ? LuaEnvManager::_ : nullptr;
}

}  // namespace

bool ActivityHelper::IsActivityOpen(int operationID) {
  return PlayerResources::Instance()->GetActivity(operationID) != nullptr;
}

bool ActivityHelper::GetActivityByParam(int type, int param) {
  return std::ranges::any_of(PlayerResources::Instance()->GetActivityByType(type),
                             [param](const OperationConfig* activity) { return Contains(activity->Param, param); });
}

void ActivityHelper::CheckActivityShow(int type, int param) {
  if (const Handle<LuaEnvManager> scripts = ScriptsAfterLogin()) scripts->activityShow.Call(type, param);
}

void ActivityHelper::CheckActivityShow(const std::string& panelName) {
  if (const Handle<LuaEnvManager> scripts = ScriptsAfterLogin()) scripts->activityShowByPanelName.Call(panelName);
}

void ActivityHelper::ParseStr(const std::string& str, bool show, const std::string& parentName) {
  if (const Handle<LuaEnvManager> scripts = ScriptsAfterLogin()) {
    scripts->activityShowParseStr.Call(str, show, parentName);
  }
}

void ActivityHelper::CheckActivityChapterShowByType(const ChapterConfig* chapter, bool hard, bool show) {
  if (const Handle<LuaEnvManager> scripts = LuaEnvManager::_) scripts->activityShowByChapter.Call(chapter, hard, show);
}

std::optional<std::vector<Handle<GameObject>>> ActivityHelper::ParseShareStr(std::string_view str, bool hide) {
  // An empty string gives nullopt, while a string without a usable entry gives an empty list, so
  // callers can tell the two apart.
  if (str.empty()) return std::nullopt;
  std::vector<Handle<GameObject>> shown;
  for (const std::string& entry : SplitAny(str, "|")) {
    const std::vector<std::string> fields = SplitAny(entry, ";");
    // A "Hide" without a second field has no path to read: it hides nothing, and the share goes on with the entries
    // after it.
    if (fields.size() >= 2 && fields[0] == "Hide") HandleShareStr(fields[1], hide, shown);
  }
  return shown;
}

void ActivityHelper::HandleShareStr(std::string_view path, bool hide, std::vector<Handle<GameObject>>& list) {
  const Handle<GameObject> object = engine::Scenes::FindObject(path);
  if (!object) return;
  // The state has to be read before SetActive overwrites it. It is the object's own flag, so an
  // object that is on beneath a hidden parent still counts as shown.
  if (object->IsActiveSelf()) list.push_back(object);
  object->SetActive(!hide);
}

Vector3 ActivityHelper::ParsePos(std::string_view str) {
  // "(61, -3)" loses its brackets, splits into two fields and gives 61, -3, 0: missing components
  // stay 0, and fields after the third are ignored.
  const std::vector<std::string> fields = SplitAny(ReplaceAll(ReplaceAll(str, "(", ""), ")", ""), ",");
  Vector3 position{};
  for (size_t i = 0; i < 3 && i < fields.size(); ++i) position[static_cast<int>(i)] = Parse<float>(fields[i]);
  return position;
}

void ActivityHelper::CheckActivityText(Handle<GameObject> parent, const std::string& childName, const std::string& des,
                                       bool open) {
  const Handle<GameObject> child = parent ? parent->FindChild(childName) : nullptr;
  if (!child) return;
  child->SetActive(open);
  // A closed child keeps whatever text it had, because `des` is written only on opening. A child
  // without a "text" label is still shown.
  if (!open) return;
  const Handle<GameObject> label = child->FindChild("text");
  if (const Handle<engine::Text> text = label ? label->GetComponent<engine::Text>() : nullptr) text->SetText(des);
}

}  // namespace vorda
