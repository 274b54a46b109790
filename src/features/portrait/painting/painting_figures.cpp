/*
 * Takes a portrait figure from the object pool, dresses its skeleton and gives it the drag
 * component.
 */
#include "features/portrait/painting/painting_figures.h"

#include "assets/asset_bundle_info.h"
#include "assets/asset_bundle_manager.h"
#include "core/visuals/figures.h"
#include "design/cards/card_enums.h"
#include "design/heroes/painting_config.h"
#include "engine/skeleton/skeleton_animation.h"
#include "features/portrait/painting/painting_drag.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/pool/obj_pool.h"

namespace vorda::UtilGame {
namespace {

std::string SkinFor(Handle<engine::SkeletonDataAsset> asset, const std::string& skinName) {
  // A skin name the skeleton lacks falls back to the default.
  if (!skinName.empty() && asset->GetSkeletonData()->FindSkin(skinName)) return skinName;
  return ExtentionNorra::FirstOrDefaultSkin(asset);
}

}  // namespace

Handle<PaintingDrag> CreatePainting(Action<Handle<PaintingDrag>> callback, const std::string& res,
                                    const std::string& skinName) {
  const auto figure = CBGameUIManager::Instance()->GetObjPool()->GetPoolObj(res, true);
  const auto skeleton = figure ? figure->GetComponent<engine::SkeletonAnimation>() : nullptr;
  if (!skeleton || !skeleton->skeletonDataAsset) return nullptr;
  figure->SetName(res);
  // The skin name is set before Initialize, which builds the skeleton with it; `true` forces a
  // rebuild, as a pooled figure may already be built in another skin.
  skeleton->initialSkinName = SkinFor(skeleton->skeletonDataAsset, skinName);
  skeleton->Initialize(true);
  const Handle<PaintingDrag> painting = figure->GetOrAddComponent<PaintingDrag>();
  // The callback runs before this function returns and is skipped on the null return above, so a
  // caller may capture its locals by reference.
  callback(painting);
  AssetBundleInfo::ResetShader(figure);
  return painting;
}

}  // namespace vorda::UtilGame
