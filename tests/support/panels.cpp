#include "support/panels.h"

#include <filesystem>

#include "engine/io/file.h"
#include "support/bundles.h"
#include "support/content.h"

namespace test {

std::string ContentFolder() {
  // The program is build/<preset>/bin/vorda-tests.
  return (std::filesystem::canonical("/proc/self/exe") / "../../../../content").lexically_normal();
}

engine::Handle<vorda::CBGameUIManager> StartUi() {
  return StartBundles()->InstantiatePrefab("UIMain/GameUIRoot")->GetComponent<vorda::CBGameUIManager>();
}

engine::Handle<vorda::CBGameUIManager> StartUi(std::map<std::string, std::string> sources) {
  const std::string root = "templates/UIMain/GameUIRoot.yaml";
  sources[root] = engine::File::ReadAllText(ContentFolder() + "/" + root);
  PackContent(sources);
  return StartUi();
}

}  // namespace test
