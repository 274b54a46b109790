#include "assets/pictures.h"

#include "assets/asset_bundle_manager.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"

namespace vorda::UtilGame {

Handle<Sprite> LoadAtlasSprite(Handle<engine::Object> user, std::string_view path) {
  return AssetBundleManager::Instance()->LoadAsset<Sprite>(user, path);
}

Handle<Sprite> LoadCG(Handle<engine::Object> user, std::string_view path) { return LoadAtlasSprite(user, path); }

Handle<engine::Material> LoadMaterial(Handle<engine::Object> user, std::string_view path) {
  return AssetBundleManager::Instance()->LoadAsset<engine::Material>(user, path);
}

void ShowImage(Handle<engine::Image> img, std::string_view path) {
  if (img) img->SetSprite(path.empty() ? nullptr : LoadAtlasSprite(img, path));
}

void ShowImageCG(Handle<engine::Image> img, std::string_view cgpath) {
  if (img) img->SetSprite(LoadCG(img, cgpath));
}

}  // namespace vorda::UtilGame
