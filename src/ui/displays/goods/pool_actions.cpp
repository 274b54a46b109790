/*
 * Registers what the pool runs on a widget by prefab path: an action on the way out for the item
 * icon, and one on the way back for the icon, the big cards and the hero. The return actions
 * unload the pictures through AssetBundleManager with the image as holder. The card and hero
 * actions share one routine and differ only in their table of child paths and folders.
 */
#include "ui/displays/goods/pool_actions.h"

#include <string>
#include <utility>

#include "assets/asset_bundle_manager.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "ui/displays/goods/c_good_item_object.h"
#include "ui/framework/pool/obj_pool.h"

namespace vorda {
namespace {

using Picture = std::pair<const char*, const char*>;

// Each pair is a child path from the widget's root and the folder of that image's pictures. The
// folder must end in a slash, since the sprite's name is appended directly: a sprite "a01" on
// imgChara gives "UIMain/Img/Bg/growroad/a01".
constexpr Picture kBigCardPictures[] = {{"imgChara", "UIMain/Img/Bg/growroad/"},
                                        {"SquareSkill/imgSquare", "UIMain/Img/Icon/Skill/"},
                                        {"SpSkill/imgSp", "UIMain/Img/Icon/Skill/"}};
/// A lineup's card keeps its skills among the parts of its normal face.
constexpr Picture kLineupPictures[] = {{"imgChara", "UIMain/Img/Bg/growroad/"},
                                       {"normal/SquareSkill/imgSquare", "UIMain/Img/Icon/Skill/"},
                                       {"normal/SpSkill/imgSp", "UIMain/Img/Icon/Skill/"}};
constexpr Picture kLotteryPictures[] = {{"imgChara", "UIMain/Img/Bg/growroad/"}};
constexpr Picture kHeroPictures[] = {{"imgIcon", "UIMain/Img/Bg/growroad/"}};

/// Lets go of the picture of the image at each child path, which it holds under its folder. The image is what holds the
/// picture's bundle, as every picture shown by its path is held, so that a widget parked in the pool keeps none loaded.
void ReleasePictures(Handle<GameObject> object, std::span<const Picture> pictures) {
  for (const auto& [path, folder] : pictures) {
    const Handle<Transform> child = object->GetTransform()->Find(path);
    const Handle<engine::Image> image = child ? child->GetComponent<engine::Image>() : nullptr;
    // A missing child, a child without an image and an image without a sprite are all skipped;
    // without a sprite there is no name to build the path from.
    if (!image || !image->GetSprite()) continue;
    // Unloading comes before the sprite is cleared, because the asset path is built from the
    // sprite's name.
    AssetBundleManager::Instance()->UnloadAsset(image, std::string(folder) + image->GetSprite()->Name());
    image->SetSprite(nullptr);
    image->SetMaterial(nullptr);
  }
}

void TakeItem(Handle<GameObject> object) {
  const Handle<CGoodItemObject> item = object->GetComponent<CGoodItemObject>();
  if (!item) return;
  // Maps a null part to a null object, so the loops below can skip parts that this icon lacks.
  const auto objectOf = [](Handle<Component> part) { return part ? part->GetGameObject() : nullptr; };
  for (const Handle<GameObject> part :
       {objectOf(item->Item_bgg), item->numbg, objectOf(item->txtNum), objectOf(item->_button), item->imgLv,
        objectOf(item->notlearned), objectOf(item->imghatelike)}) {
    if (part) part->SetActive(true);
  }
  // These parts start hidden; whoever fills the icon has to show the ones it needs.
  for (const Handle<GameObject> part : {item->Item_qualight, item->imgStar, objectOf(item->imgclass)}) {
    if (part) part->SetActive(false);
  }
  item->canClick = true;
  object->GetTransform()->SetLocalPosition(Vector3(0));
  // At scale zero the icon cannot be seen, so the code that takes it must set a scale.
  object->GetTransform()->SetLocalScale(Vector3(0));
  // Inactive children are included, so a material left on a hidden part does not reappear when
  // that part is shown.
  for (const Handle<engine::Image> image : object->GetComponentsInChildren<engine::Image>(true)) {
    image->SetMaterial(nullptr);
  }
}

void GiveItemBack(Handle<GameObject> object) {
  const Handle<CGoodBase> good = object->GetComponent<CGoodBase>();
  if (!good || !good->Item) return;
  // The sprite may be cleared first here, unlike in ReleasePictures, because the path is kept in
  // imgPath and not read from the sprite.
  good->Item->SetSprite(nullptr);
  AssetBundleManager::Instance()->UnloadAsset(good->Item, good->imgPath);
}

}  // namespace

void InstallPoolActions(Handle<ObjPool> pool) {
  pool->initObjAction["items/ItemBase"] = &TakeItem;
  pool->releaseObjAction["items/ItemBase"] = &GiveItemBack;
  // The lambda adapts ReleasePictures to the pool's one-argument action. It needs no capture,
  // since the table has static storage and outlives the pool's use of it.
  pool->releaseObjAction["items/ItemBigCardNormal"] = [](Handle<GameObject> o) {
    ReleasePictures(o, kBigCardPictures);
  };
  pool->releaseObjAction["items/ItemBigCardLineup"] = [](Handle<GameObject> o) { ReleasePictures(o, kLineupPictures); };
  pool->releaseObjAction["items/ItemBigCardLottery"] = [](Handle<GameObject> o) {
    ReleasePictures(o, kLotteryPictures);
  };
  pool->releaseObjAction["items/ItemHero"] = [](Handle<GameObject> o) { ReleasePictures(o, kHeroPictures); };
}

}  // namespace vorda
