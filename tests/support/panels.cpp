/*
 * Starts the game's UI for tests, on the sample content or on sources of their own, and answers
 * questions about its panels and icons.
 */
#include "support/panels.h"

#include <algorithm>
#include <filesystem>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "engine/io/file.h"
#include "support/bundles.h"
#include "support/content.h"
#include "ui/displays/goods/c_good_base.h"

namespace test {

// The four steps up take off the program's name, bin, the preset and build. They are resolved as
// text, because a file system cannot step up from a regular file.
std::string ContentFolder() {
  // The program is build/<preset>/bin/vorda-tests.
  return (std::filesystem::canonical("/proc/self/exe") / "../../../../content").lexically_normal();
}

engine::Handle<vorda::CBGameUIManager> StartUi() {
  return StartBundles()->InstantiatePrefab("UIMain/GameUIRoot")->GetComponent<vorda::CBGameUIManager>();
}

engine::Handle<vorda::CBGameUIManager> StartUi(std::map<std::string, std::string> sources) {
  const std::string root = "templates/UIMain/GameUIRoot.yaml";
  // The UI root always comes from the sample content, replacing any source given under that path,
  // since StartUi instantiates it.
  sources[root] = engine::File::ReadAllText(ContentFolder() + "/" + root);
  PackContent(sources);
  return StartUi();
}

int OpeningsAnnouncedOnBackShow(engine::Handle<vorda::CBBridgePanelBase> panel) {
  int announced = 0;
  const vorda::EventCallBack overhear = [&](const vorda::CBEvent& e) {
    if (e.Body.As<std::string>().value_or("") == panel->Name()) ++announced;
  };
  vorda::WorldEvent::RegisterEvent(vorda::EventConfig::OPEN_PANEL_EVENT, overhear);
  panel->BackShow();
  // The callback refers to locals of this function, so it must be gone before the return.
  vorda::WorldEvent::UnRegisterEvent(vorda::EventConfig::OPEN_PANEL_EVENT, overhear);
  return announced;
}

bool IconsOpenTheirTips(engine::Handle<engine::GameObject> root) {
  const std::vector<engine::Handle<vorda::CGoodBase>> icons = root->GetComponentsInChildren<vorda::CGoodBase>(true);
  // all_of holds for an empty list, hence the separate check.
  return !icons.empty() && std::ranges::all_of(icons, [](const auto& icon) { return icon->canClick; });
}

}  // namespace test
