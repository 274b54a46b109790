/*
 * Checks how item icons, card pictures, level pips and effects are put on a root or an image, and
 * what they let go of when they return to the pool. The fixture starts the UI and makes square
 * roots under it, whose width decides the scale of what is placed there. The pool tests follow one
 * path: install the pool actions, take an object out, change it, hang it under a row and release
 * that row. What the object still shows afterwards tells whether its clean-up ran.
 */
#include "ui/displays/item_widgets.h"

#include <gmock/gmock.h>

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/items/item_config.h"
#include "design/profile/icon_configs.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/ui.h"
#include "ui/displays/card_images.h"
#include "ui/displays/effect_loading.h"
#include "ui/displays/goods/c_good_base.h"
#include "ui/displays/goods/c_good_item_object.h"
#include "ui/displays/goods/pool_actions.h"
#include "ui/framework/pool/obj_pool.h"
#include "ui/widgets/effects/keep_scale.h"

namespace vorda {
namespace {

using engine::Image;

class ItemWidgets : public testing::Test {
 protected:
  // The width matters to the caller: an icon is scaled by it, with 100 standing for a scale of 1.
  Handle<RectTransform> MakeRoot(float width) {
    const auto root = GameObject::Create<RectTransform>("root", ui->Root()->GetTransform());
    const Handle<RectTransform> rect = root->GetComponent<RectTransform>();
    rect->SetSizeDelta({width, width});
    return rect;
  }

  Handle<CBGameUIManager> ui = test::StartUi();
};

TEST_F(ItemWidgets, AnItemIconComesFromTheTemplateOfItsKindAndFillsItsRoot) {
  const struct {
    int itemId;
    const char* templateName;
  } cases[] = {{40011, "items/ItemWeapon"},
               {60001, "items/ItemGem"},
               {20011, "items/ItemCard"},
               {50001, "items/ItemBase"},
               {10008, "items/ItemBase"}};
  for (const auto& c : cases) {
    const Handle<RectTransform> root = MakeRoot(150);
    UtilGame::CreateItem(root, c.itemId, 3, false);
    // Lets the new icon start, since its click switch reaches the image only then.
    test::StepFrames();
    ASSERT_EQ(root->Children().size(), 1u) << c.itemId;
    const Handle<GameObject> item = root->Children()[0]->GetGameObject();
    // The name starts with the root's instance id, so icons of the same item under different roots
    // have different names.
    EXPECT_EQ(item->Name(), Format("{0}-Item-{1}", root->InstanceId(), c.itemId));
    // 150 / 100 = 1.5, on all three axes.
    EXPECT_EQ(item->GetTransform()->LocalScale(), Vector3(1.5f));
    EXPECT_FALSE(item->FindInTree("Item")->GetComponent<Image>()->raycastTarget) << c.templateName;
    EXPECT_EQ(item->GetComponent<CGoodBase>()->imgPath, ItemConfig::_()->GetData(c.itemId)->Icon);
  }
}

TEST_F(ItemWidgets, AnIconTakesTheClickSwitchThatItHasWhenItStarts) {
  const Handle<RectTransform> root = MakeRoot(150);
  UtilGame::CreateItem(root, 50001, 3, true);
  const Handle<GameObject> item = root->Children()[0]->GetGameObject();
  // Set after the icon is made but before its first frame. The image still takes clicks at this
  // point and gives them up once the icon has started.
  item->GetComponent<CGoodBase>()->canClick = false;
  EXPECT_TRUE(item->FindInTree("Item")->GetComponent<Image>()->raycastTarget);
  test::StepFrames();
  EXPECT_FALSE(item->FindInTree("Item")->GetComponent<Image>()->raycastTarget);
}

TEST_F(ItemWidgets, ASecondIconReplacesTheFirstAndAnUnknownItemLeavesTheRootEmpty) {
  // A root without width would scale the icon to 0; the expectation below shows that it is left at
  // 1 instead.
  const Handle<RectTransform> root = MakeRoot(0);
  UtilGame::CreateItem(root, 10008, 1);
  UtilGame::CreateItem(root, 10008, 2);
  // The children are counted after a frame, by which time the first icon has gone.
  test::StepFrames();
  ASSERT_EQ(root->Children().size(), 1u);
  EXPECT_EQ(root->Children()[0]->LocalScale(), Vector3(1));
  // The old icon is removed even though the unknown id puts nothing in its place.
  UtilGame::CreateItem(root, 999999, 1);
  test::StepFrames();
  EXPECT_TRUE(root->Children().empty());
}

TEST_F(ItemWidgets, AnIconOnAnImageHidesTheCountOfASingleItem) {
  const auto icon = MakeRoot(80)->GetGameObject()->AddComponent<Image>();
  const auto count = GameObject::Create<RectTransform>("count", icon->GetTransform())->AddComponent<engine::Text>();
  UtilGame::SetItemIcon(icon, count, 10008, 5);
  EXPECT_TRUE(count->GetGameObject()->IsActiveSelf());
  UtilGame::SetItemIcon(icon, count, 10008, 1);
  EXPECT_FALSE(count->GetGameObject()->IsActiveSelf());
  // With both switches set the label gets its text but stays hidden, and the picture is the small
  // icon of the item.
  UtilGame::SetItemIcon(icon, count, 10008, 5, true, true);
  EXPECT_FALSE(count->GetGameObject()->IsActiveSelf()) << "the icon never shows the label itself";
  EXPECT_EQ(count->GetText(), "5");
  EXPECT_THAT(ItemConfig::_()->GetData(10008)->SmallIcon(), testing::EndsWith("/" + icon->GetSprite()->Name()));
  // The fourth call on the same image. The click button is found and used again, or there would be
  // several by now.
  UtilGame::SetItemIcon(icon, count, 10008, 5);
  EXPECT_EQ(icon->GetGameObject()->GetComponentsInChildren<engine::Button>(true).size(), 1u);
}

TEST_F(ItemWidgets, PipsTakeTheirWidthFromTheBackgroundsHeight) {
  Sprite pip{engine::Bitmap(20, 40)};
  pip.size = {20, 40};
  const auto background = MakeRoot(10)->GetGameObject()->AddComponent<Image>();
  const auto level = MakeRoot(10)->GetGameObject()->AddComponent<Image>();
  // The height of 30 sets the size of a pip: 20 * 30 / 40 = 15 wide. Three pips take 45 and five
  // take 75. The height of 10 that the level image has would give 5 a pip and is not what counts.
  background->GetRectTransform()->SetSizeDelta({10, 30});
  background->SetSprite(&pip);
  UtilGame::ShowLevel(3, 5, background, level);
  EXPECT_FLOAT_EQ(level->GetRectTransform()->SizeDelta().x, 45);
  EXPECT_FLOAT_EQ(background->GetRectTransform()->SizeDelta().x, 75);
}

TEST_F(ItemWidgets, AnUnknownBorderShowsTheDefault) {
  const auto border = MakeRoot(10)->GetGameObject()->AddComponent<Image>();
  // No border has this id, so the picture of entry 0 is shown.
  UtilGame::UpdateHeadBorderByID(border, 99999);
  EXPECT_THAT(IconBorderConfig::_()->GetData(0)->ResPath, testing::EndsWith("/" + border->GetSprite()->Name()));
}

TEST_F(ItemWidgets, AnEmptyPathLeavesABlankSpriteInPlaceOfThePicture) {
  const auto image = MakeRoot(10)->GetGameObject()->AddComponent<Image>();
  UtilGame::ShowImage(image, "UIMain/Img/Bg/growroad/akari");
  // A real picture first, so that the blank sprite below is known to have replaced something.
  ASSERT_TRUE(image->GetSprite() && image->GetSprite()->texture);
  UtilGame::ShowImage(image, "");
  // The image keeps a sprite object, and what is gone is its texture; code that tests the sprite
  // alone would take the image for filled.
  ASSERT_TRUE(image->GetSprite());
  EXPECT_FALSE(image->GetSprite()->texture);
}

TEST_F(ItemWidgets, ACardThatIsNotFlashTakesOffTheFoilOfTheLast) {
  const auto image = MakeRoot(10)->GetGameObject()->AddComponent<Image>();
  engine::Material foil;
  image->SetMaterial(&foil);
  // A plain card has to clear the material, because the same image may have shown a flash card
  // before.
  UtilGame::LoadCardImage(image, CardConfig::_()->GetData(20011));
  EXPECT_FALSE(image->GetMaterial());
  image->SetMaterial(&foil);
  // Without a card the call leaves the image as it is, foil included.
  UtilGame::LoadCardImage(image, nullptr);
  EXPECT_EQ(image->GetMaterial(), &foil);
}

TEST_F(ItemWidgets, APooledEffectKeepsOneScalerHoweverOftenItComesBack) {
  const auto root = MakeRoot(100)->GetGameObject();
  for (int i = 0; i < 3; ++i) {
    // From the second round on, the effect can be one that was released below and already carries
    // a scaler. Adding another each time would make the count grow.
    const Handle<GameObject> effect =
        UtilGame::LoadEffect("Effect/Prefabe/uieffect_dianji", root, nullptr, 1, true, true, {0, 5, 5}, true);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetComponentsInChildren<KeepScale>(true).size(), 1u);
    EXPECT_EQ(effect->GetTransform()->LocalScale(), Vector3(100));
    EXPECT_FLOAT_EQ(effect->GetComponent<KeepScale>()->scalex(), KeepScale::GetScale().x);
    // The pool is given the parent, and takes back the pooled objects under it.
    ui->GetObjPool()->ReleasePoolObj(root);
  }
  // A path without a prefab gives an empty handle.
  EXPECT_FALSE(UtilGame::ShowEffect(root->GetTransform(), "Effect/Prefabe/nothing_here"));
}

TEST_F(ItemWidgets, APooledItemComesOutAsNewAndLetsItsIconGoWhenItIsBack) {
  const Handle<ObjPool> pool = ui->GetObjPool();
  // Has to come before the first object is taken out, since these actions prepare it on the way
  // out and clean it on the way back.
  InstallPoolActions(pool);
  const Handle<GameObject> item = pool->GetPoolObj("items/ItemBase", false);
  // An object leaves the pool at scale 0 and stays invisible until somebody scales it.
  EXPECT_EQ(item->GetTransform()->LocalScale(), Vector3(0));
  const Handle<CGoodBase> good = item->GetComponent<CGoodBase>();
  good->Load(ItemConfig::_()->GetData(10008), 5, {});
  EXPECT_TRUE(good->Item->GetSprite());
  const Handle<RectTransform> row = MakeRoot(100);
  item->GetTransform()->SetParent(row, false);
  pool->ReleasePoolObj(row->GetGameObject());
  // The handle still works after the release, because the pool parks the object and does not
  // destroy it.
  EXPECT_FALSE(good->Item->GetSprite());
}

// A card widget that goes back to the pool lets go of the bundles of its portrait and skills, which its images hold, so
// that a widget parked in the pool keeps none of them loaded.
TEST_F(ItemWidgets, APooledCardLetsGoOfItsPicturesBundlesWhenItIsBack) {
  const struct {
    const char* widget;
    const char* part;
    const char* picture;
  } cases[] = {
      {"items/ItemBigCardNormal", "imgChara", "UIMain/Img/Bg/growroad/akari"},
      {"items/ItemBigCardLineup", "imgChara", "UIMain/Img/Bg/growroad/akari"},
      {"items/ItemBigCardLineup", "normal/SquareSkill/imgSquare", "UIMain/Img/Icon/Skill/akari_passive"},
      {"items/ItemBigCardLineup", "normal/SpSkill/imgSp", "UIMain/Img/Icon/Skill/akari_sihun"},
      {"items/ItemBigCardLottery", "imgChara", "UIMain/Img/Bg/growroad/akari"},
      {"items/ItemHero", "imgIcon", "UIMain/Img/Bg/growroad/akari"},
  };
  const Handle<ObjPool> pool = ui->GetObjPool();
  InstallPoolActions(pool);
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  for (const auto& [widget, part, picture] : cases) {
    SCOPED_TRACE(std::string(widget) + " " + part);
    const Handle<GameObject> card = pool->GetPoolObj(widget, false);
    // The part is a path below the card, so a picture deep inside a widget is reached as well as
    // one directly under it.
    const Handle<Image> image = card->GetTransform()->Find(part)->GetComponent<Image>();
    UtilGame::ShowImage(image, picture);
    // Without this check a picture that failed to load would make the expectations below pass for
    // nothing.
    ASSERT_TRUE(image->GetSprite());
    const Handle<RectTransform> row = MakeRoot(100);
    card->GetTransform()->SetParent(row, false);
    pool->ReleasePoolObj(row->GetGameObject());
    EXPECT_FALSE(image->GetSprite());
    // Gives the bundle manager time to unload what nobody holds any more; the picture's bundle has
    // to be gone after that.
    test::StepSeconds(6);
    EXPECT_FALSE(bundles->GetAssetBundleInfo(picture));
  }
}

TEST_F(ItemWidgets, APooledItemComesBackWithItsBadgesAsTheTemplateHasThem) {
  // It never showed an icon, and lets go of the empty path, which the bundles refuse.
  test::ExpectError("不合法的asset path []");
  const Handle<ObjPool> pool = ui->GetObjPool();
  InstallPoolActions(pool);
  const auto icon = pool->GetPoolObj("items/ItemBase", false)->GetComponent<CGoodItemObject>();
  // Each badge is set to the opposite of what the template has, so that a badge the release
  // forgets shows up below.
  icon->Item_qualight->SetActive(true);
  icon->imgStar->SetActive(true);
  icon->imgLv->SetActive(false);
  const Handle<RectTransform> row = MakeRoot(100);
  icon->GetTransform()->SetParent(row, false);
  pool->ReleasePoolObj(row->GetGameObject());
  // The checks mean something only if the pool hands out the very object that was changed.
  ASSERT_EQ(pool->GetPoolObj("items/ItemBase", false), icon->GetGameObject());
  EXPECT_FALSE(icon->Item_qualight->IsActiveSelf());
  EXPECT_FALSE(icon->imgStar->IsActiveSelf());
  EXPECT_TRUE(icon->imgLv->IsActiveSelf());
}

}  // namespace
}  // namespace vorda
