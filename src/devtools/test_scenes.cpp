/*
 * Runs one feature per component when its scene starts: loading assets both directly and through
 * awaits, opening a screen, dressing a row of card skeletons, and passing a toggle's choice to the
 * hub. The components share no state of their own and work through the game's managers. The
 * loading check is a coroutine. The weapon test depends on its order: first the tables, then each
 * child's skeleton, then its weapon.
 */
#include "devtools/test_scenes.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "core/visuals/looks.h"
#include "design/cards/card_config.h"
#include "design/game_design.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/canvas/image.h"
#include "features/portrait/panel/fashion_panel.h"
#include "features/portrait/skeleton/insight.h"
#include "home/hub/hon_jin_god.h"
#include "script/vorda_lua.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

void TestABManager::OnFirstFrame() { StartRoutine(Check(this)); }

// The new sprite is owned by `sprites` and the caller gets only a handle, so an image that shows
// it depends on this component staying alive. A failed load gives null and stores nothing.
Handle<engine::Sprite> TestABManager::SpriteOf(Handle<engine::Sprite> loaded) {
  if (!loaded) return nullptr;
  sprites.push_back(MakeOwned<engine::Sprite>(loaded->texture));
  return sprites.back().get();
}

Routine TestABManager::Check(Handle<TestABManager> self) {
  const Handle<engine::Image> first = self->imageSync->GetComponent<engine::Image>();
  const Handle<engine::Image> second = self->imageAsync->GetComponent<engine::Image>();
  // The game's one manager: a second one added to this object would go as a duplicate, and take this object with it.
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
  // This is reached even when the template did not arrive, so it tells that the routine ran
  // through, not that every load succeeded.
  self->done = true;
}

void TestStory::OnFirstFrame() { CBGameUIManager::Instance()->OpenWindow("StoryPanel", -1); }

void FashionTest::OnFirstFrame() {
  CBGameUIManager::Instance()->OpenWindow(std::string(engine::TypeName<FashionPanel>()), -1);
}

namespace {

/// Every animation of the skeleton's figure, those loaded so far and those loaded when first asked for.
std::vector<std::string> AnimationNamesOf(engine::SkeletonAnimation& skeleton) {
  std::vector<std::string> names;
  const std::shared_ptr<engine::Skeleton> posed = skeleton.GetSkeleton();
  if (!posed) return names;
  const engine::SkeletonData& data = posed->GetData();
  for (const engine::AnimationPtr& animation : data.Animations()) names.push_back(animation->name);
  std::ranges::move(data.OnDemandAnimationNames(), std::back_inserter(names));
  return names;
}

}  // namespace

void WeaponTest::OnFirstFrame() {
  GameDesign::Init();
  for (const CardConfig* card : CardConfig::_()->Rows()) dic.try_emplace(card->PinyinName, card);

  const Handle<Transform> row = GetTransform();
  for (int i = 0; i < row->ChildCount(); ++i) {
    const Handle<GameObject> child = row->Child(i)->GetGameObject();
    if (const Handle<engine::SkeletonAnimation> skeleton = child->GetComponent<engine::SkeletonAnimation>()) {
      // The names are read from the skeleton as it stands, before `Initialize(true)` builds it
      // anew. The list must be set ahead of that call for the rebuild to take it into account.
      std::vector<std::string> names = AnimationNamesOf(*skeleton);
      // The index counts all children, including those without a skeleton: the third child gets
      // 1000 + 10 * 2 = 1020.
      ExtentionNorra::SetOrder(skeleton, 1000 + 10 * i);
      skeleton->preloadedAnimations = std::move(names);
      skeleton->Initialize(true);
    }
    const auto card = dic.find(CardKeyOf(child));
    if (card != dic.end()) RefreshCardWeapon(*card->second, child);
  }
}

std::string WeaponTest::CardKeyOf(Handle<GameObject> child) {
  // A skeleton draws through its own renderer, which stands where a mesh's would.
  const Handle<engine::Renderer> renderer = child->GetComponent<engine::Renderer>();
  const Handle<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
  if (!material) return "";
  const std::string& name = material->Name();
  // The first underscore cuts, so "abc_01" and "abc_01_x" both give "abc". A plain "abc" gives
  // nothing, not the whole name.
  const std::size_t cut = name.find('_');
  return cut == std::string::npos ? "" : name.substr(0, cut);
}

void WeaponTest::RefreshCardWeapon(const CardConfig& config, Handle<GameObject> cardObj) {
  if (std::ranges::find(ignoreList, config.PinyinName) != ignoreList.end()) return;
  // A repeated call for the same object finds the component added before instead of adding a
  // second one.
  const Handle<Insight> insight = cardObj->GetOrAddComponent<Insight>();
  insight->Attach(AssetBundleManager::Instance()->LoadAsset<engine::Sprite>(cardObj, config.DefaultWeaponAtlas()),
                  config.DefaultWeaponName());
}

void HonJinPanelTest::OnFirstFrame() {
  // The starting values are applied before the listeners are added, and a missing toggle counts as
  // off, which makes the group "B".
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

// The toggle is not tested here, because the listener that leads here exists only when there is
// one. Any other caller must make sure that `_GroupToggle` is set.
void HonJinPanelTest::GroupToggleChange() {
  GroupToggleD(_GroupToggle->IsOn());
  Reload();
}

void HonJinPanelTest::EnvToggleD(bool) {}

void HonJinPanelTest::GroupToggleD(bool on) { HonJinGod::Instance()->_GroupName = on ? "A" : "B"; }

void HonJinPanelTest::Reload() {}

}  // namespace vorda
