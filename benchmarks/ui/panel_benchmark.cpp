#include <benchmark/benchmark.h>

#include "assets/asset_bundle_manager.h"
#include "engine/object/global.h"
#include "engine/scene/frame.h"
#include "engine/scene/template.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr char kPanel[] = "SampleShelfPanel";

int CountObjects(Handle<GameObject> root) { return std::ssize(root->GetComponentsInChildren<Transform>(true)); }

/// A sample panel, hidden, with its card repeated until it has that many objects.
Handle<GameObject> MakeOriginal(int objects) {
  const Handle<GameObject> original = CBGameUIManager::Instance()->GetUISource(kPanel);
  original->SetActive(false);
  while (CountObjects(original) < objects) engine::Instantiate(original->FindChild("card"), original->GetTransform());
  return original;
}

/// Copying the objects, running the script, binding, sorting and showing. The aim is 3 ms.
void OpenPanelOf200Objects(benchmark::State& state) {
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  bundles->StartRoutine(bundles->InitAsync());
  while (!bundles->Inited()) engine::Frame::Step(0.02);
  const auto ui = bundles->InstantiatePrefab("UIMain/GameUIRoot")->GetComponent<CBGameUIManager>();
  const Handle<GameObject> original = MakeOriginal(200);

  for (auto _ : state) {
    ui->CacheUISource(kPanel, engine::Instantiate(original));
    const Handle<ICBPanel> panel = ui->OpenWindow(kPanel);
    state.PauseTiming();
    panel->Close();
    engine::Frame::Step(0.02);
    state.ResumeTiming();
  }
  state.counters["objects"] = CountObjects(original);
  engine::ResetGlobals();
}
BENCHMARK(OpenPanelOf200Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorda
