#include "devtools/test_scenes.h"

#include "assets/asset_bundle_manager.h"
#include "engine/ui/canvas/image.h"
#include "features/portrait/panel/fashion_panel.h"
#include "home/hub/hon_jin_god.h"
#include "script/vorda_lua.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

void TestABManager::OnFirstFrame() { StartRoutine(Check(this)); }

Handle<engine::Sprite> TestABManager::SpriteOf(Handle<engine::Sprite> loaded) {
  if (!loaded) return nullptr;
  sprites.push_back(MakeOwned<engine::Sprite>(loaded->texture));
  return sprites.back().get();
}

Routine TestABManager::Check(Handle<TestABManager> self) {
  const Handle<engine::Image> first = self->imageSync->GetComponent<engine::Image>();
  const Handle<engine::Image> second = self->imageAsync->GetComponent<engine::Image>();
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  if (!bundles->Inited()) bundles->Init();

  first->SetSprite(self->SpriteOf(bundles->LoadAsset<engine::Sprite>(self->user, kSyncTexture)));
  bundles->InstantiatePrefab(kTemplate, self->canvas->GetTransform());
  VordaLua::Load(kScript).Get<LuaFunction>("test").Call();

  auto texture = bundles->LoadAssetAsync<engine::Sprite>(kAsyncTexture);
  co_await texture;
  second->SetSprite(self->SpriteOf(texture.Require(self->user)));

  auto prefab = bundles->LoadAssetAsync<GameObject>(kTemplate);
  co_await prefab;
  if (prefab.RequireByActiveScene()) {
    bundles->InstantiatePrefab(kTemplate, Vector3(100, 100, 100), Quaternion(1, 0, 0, 0), self->canvas->GetTransform());
  }
  self->done = true;
}

void TestStory::OnFirstFrame() { CBGameUIManager::Instance()->OpenWindow("StoryPanel", -1); }

void FashionTest::OnFirstFrame() {
  CBGameUIManager::Instance()->OpenWindow(std::string(engine::TypeName<FashionPanel>()), -1);
}

void HonJinPanelTest::OnFirstFrame() {
  EnvToggleD(_EvnToggle && _EvnToggle->IsOn());
  GroupToggleD(_GroupToggle && _GroupToggle->IsOn());
  Reload();
  if (_EvnToggle) _EvnToggle->onValueChanged.Add(Bind(this, [this](bool) { EnvToggleChange(); }));
  if (_GroupToggle) _GroupToggle->onValueChanged.Add(Bind(this, [this](bool) { GroupToggleChange(); }));
}

void HonJinPanelTest::EnvToggleChange() {
  EnvToggleD(_EvnToggle->IsOn());
  Reload();
}

void HonJinPanelTest::GroupToggleChange() {
  GroupToggleD(_GroupToggle->IsOn());
  Reload();
}

void HonJinPanelTest::EnvToggleD(bool) {}

void HonJinPanelTest::GroupToggleD(bool on) { HonJinGod::Instance()->_GroupName = on ? "A" : "B"; }

void HonJinPanelTest::Reload() {}

}  // namespace vorda
