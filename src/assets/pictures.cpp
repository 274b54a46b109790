/*
 * Loads sprites and materials through the bundle manager on behalf of a user object, and puts
 * sprites on images. For the image functions the image itself is that user.
 */
#include "assets/pictures.h"

#include "assets/asset_bundle_manager.h"
#include "engine/object/global.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"

namespace vorda::UtilGame {

namespace {
/// A sprite without texture, which an image shows as a plain rectangle. One serves every cleared image.
struct BlankSprite {
  // Made once and kept by the global instance, so clearing an image neither loads a bundle nor
  // creates a sprite.
  Owned<Sprite> sprite = MakeOwned<Sprite>();
};

Handle<Sprite> Blank() { return engine::Global<BlankSprite>().sprite; }
}  // namespace

Handle<Sprite> LoadAtlasSprite(Handle<engine::Object> user, std::string_view path) {
  return AssetBundleManager::Instance()->LoadAsset<Sprite>(user, path);
}

Handle<Sprite> LoadCG(Handle<engine::Object> user, std::string_view path) { return LoadAtlasSprite(user, path); }

Handle<engine::Material> LoadMaterial(Handle<engine::Object> user, std::string_view path) {
  return AssetBundleManager::Instance()->LoadAsset<engine::Material>(user, path);
}

void ShowImage(Handle<engine::Image> img, std::string_view path) {
  if (img) img->SetSprite(path.empty() ? Blank() : LoadAtlasSprite(img, path));
}

void ShowImageCG(Handle<engine::Image> img, std::string_view cgpath) {
  // Unlike ShowImage, an empty path is not a request to clear here: it goes to the manager like
  // any other.
  if (img) img->SetSprite(LoadCG(img, cgpath));
}

}  // namespace vorda::UtilGame
