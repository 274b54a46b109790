#include "devtools/dev_tools.h"

#include "core/scene/util_scene.h"
#include "core/util/platform.h"
#include "devtools/debug_console.h"
#include "devtools/debugger.h"
#include "engine/scene/scene.h"

namespace vorda {
namespace {

template <class T>
Handle<T> Place(const char* name) {
  if (const Handle<T> existing = engine::Scenes::FindComponent<T>()) return existing;
  const Handle<GameObject> object = GameObject::Create(name);
  object->MakePersistent();
  return object->AddComponent<T>();
}

}  // namespace

void DevTools::Start(bool console, bool overlay) {
  UtilForMacro::SetOpenLog(console);
  Place<DebugConsole>("DebugConsole");
  if (overlay) Place<Debugger>("Debugger")->OnMemoryGUI = true;
}

void DevTools::OpenScene(const std::string& name) { UtilScene::LoadSceneNotCleanUI(name, engine::SceneMode::Additive); }

}  // namespace vorda
