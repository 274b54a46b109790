#include "devtools/dev_tools.h"

#include "core/scene/util_scene.h"
#include "core/util/platform.h"
#include "devtools/debug_console.h"
#include "devtools/debugger.h"
#include "engine/bundle/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace vorda {
namespace {

/// The overlay's object, with its background picture: built in, so that it can be had before the update.
constexpr char kDebuggerTemplate[] = "test/Debugger";

/// The tool's object from its template when it has one, or a bare object.
template <class T>
Handle<T> Place(const char* name, const char* templatePath = nullptr) {
  if (const Handle<T> existing = engine::Scenes::FindComponent<T>()) return existing;
  const Handle<engine::Template> original =
      templatePath ? engine::Resources::Load<engine::Template>(templatePath) : nullptr;
  const Handle<GameObject> object = original ? engine::Instantiate(original->Root()) : GameObject::Create(name);
  object->SetName(name);
  object->MakePersistent();
  const Handle<T> tool = object->GetComponent<T>();
  return tool ? tool : object->AddComponent<T>();
}

}  // namespace

void DevTools::Start(bool console, bool overlay) {
  UtilForMacro::SetOpenLog(console);
  Place<DebugConsole>("DebugConsole");
  if (overlay) Place<Debugger>("Debugger", kDebuggerTemplate)->OnMemoryGUI = true;
}

void DevTools::OpenScene(const std::string& name) { UtilScene::LoadSceneNotCleanUI(name, engine::SceneMode::Additive); }

}  // namespace vorda
