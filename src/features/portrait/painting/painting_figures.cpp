#include "features/portrait/painting/painting_figures.h"

#include "assets/asset_bundle_manager.h"
#include "core/visuals/figures.h"
#include "design/cards/card_enums.h"
#include "design/heroes/painting_config.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_animation.h"
#include "features/portrait/painting/painting_drag.h"

namespace vorda::UtilGame {
namespace {

constexpr char kMainCityScene[] = "MainCity";

std::string SkinFor(Handle<engine::SkeletonDataAsset> asset, const std::string& skinName) {
  if (!skinName.empty() && asset->GetSkeletonData()->FindSkin(skinName)) return skinName;
  return ExtentionNorra::FirstOrDefaultSkin(asset);
}

}  // namespace

Handle<PaintingDrag> CreatePainting(Action<Handle<PaintingDrag>> callback, const std::string& res,
                                    const std::string& skinName) {
  // TODO(ObjPool): take the object from the UI object pool by `res`, and give it back there on release.
  const auto figure = engine::GameObject::Create(res);
  const auto skeleton = figure->AddComponent<engine::SkeletonAnimation>();
  skeleton->skeletonDataAsset = AssetBundleManager::Instance()->LoadAsset<engine::SkeletonDataAsset>(figure, res);
  if (!skeleton->skeletonDataAsset) {
    engine::Destroy(figure);
    return nullptr;
  }
  skeleton->initialSkinName = SkinFor(skeleton->skeletonDataAsset, skinName);
  skeleton->Initialize(true);
  const Handle<PaintingDrag> painting = figure->GetOrAddComponent<PaintingDrag>();
  callback(painting);
  return painting;
}

Handle<SpineAnimationMono> CreateAnimationMono(const std::string& path, Action<Handle<SpineAnimationMono>> callback,
                                               bool initSkeleton) {
  const auto chibi = AssetBundleManager::Instance()->InstantiatePrefab(path + "/sd");
  if (!chibi) return nullptr;
  if (const auto skeleton = chibi->GetComponent<engine::SkeletonAnimation>(); skeleton && initSkeleton) {
    skeleton->Initialize(true);
  }
  const Handle<SpineAnimationMono> mono = chibi->GetOrAddComponent<SpineAnimationMono>();
  callback(mono);
  return mono;
}

bool IsMainCity() {
  const auto scene = engine::Scenes::Active();
  return scene && scene->Name() == kMainCityScene;
}

bool IsHonjinInside() {
  // TODO(HonJinGod): also while its _HonJinTopology is one of the three main views; without a home base, never.
  return false;
}

SceneType ToPaintingType(SkinType skinType) { return skinType == SkinType::Spa ? SceneType::SPA : SceneType::Normal; }

}  // namespace vorda::UtilGame
