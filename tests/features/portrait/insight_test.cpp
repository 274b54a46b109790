/*
 * Checks how an Insight component records, replaces and stores the weapon attachment of a skeleton
 * figure. A small rig written as JSON provides the slot, two clothes skins and animations that key
 * the slot, so the results can be compared with known data. Dressed puts a figure on the rig and
 * steps a frame so that its components start, after which the tests act on the Insight and read
 * the slot, the shared skeleton data and the preferences. A last test covers the mapping between
 * names and the slot and skin values.
 */
#include "features/portrait/skeleton/insight.h"

#include <gmock/gmock.h>

#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "engine/render/bitmap.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "support/frames.h"

namespace vorda {
namespace {

using namespace engine;
using testing::Pair;
using testing::UnorderedElementsAre;

/// A hand holding the weapon placeholder, in two clothes skins, with animations that key the weapon slot.
Data WeaponRig(bool withClothes) {
  // The weapon placeholder has size 1, 2 or 3 in the default, A and B skins, so the three
  // attachments differ although they share a name. The animations cover a timeline that mixes
  // another attachment with the placeholder, one without the placeholder, and one in an animation
  // marked onDemand.
  Data rig = Json::Parse(R"({
    "scale": 0.01,
    "bones": {"root": {}, "hand": {"parent": "root"}},
    "slots": {"face": {"bone": "root", "show": "calm"}, "Weapon/Weapon": {"bone": "hand", "show": "Weapon/Weapon"}},
    "skins": {
      "default": {"face": {"calm": {"size": 1}, "glad": {"size": 1}},
                  "Weapon/Weapon": {"Weapon/Weapon": {"size": 1}, "sheath": {"size": 1}}},
      "Clothes_A": {"Weapon/Weapon": {"Weapon/Weapon": {"size": 2}}},
      "Clothes_B": {"Weapon/Weapon": {"Weapon/Weapon": {"size": 3}}}
    },
    "animations": {
      "draw": {"length": 1, "Weapon/Weapon.show": {"0": "sheath", "0.5": "Weapon/Weapon"}, "face.show": "glad"},
      "sheathe": {"length": 1, "Weapon/Weapon.show": "sheath"},
      "later": {"length": 1, "onDemand": true, "Weapon/Weapon.show": "Weapon/Weapon"}
    }
  })");
  // The replacement has the slot but no skins at all, for the fallback to the default skin name.
  if (!withClothes) rig = Json::Parse(R"({"slots": {"Weapon/Weapon": {"bone": "root"}}, "bones": {"root": {}}})");
  return rig;
}

class Insights : public testing::Test {
 protected:
  // The asset and the skin are set before the frame is stepped, so the start sees both. The figure
  // is given the asset's address, so the asset must live as long as the figure is used. Each call
  // replaces figure, and WeaponSlot then reads the newest one.
  Handle<Insight> Dressed(SkeletonDataAsset& asset, const std::string& skin = "Clothes_A") {
    figure = GameObject::Create("figure")->AddComponent<SkeletonAnimation>();
    figure->skeletonDataAsset = &asset;
    figure->initialSkinName = skin;
    const Handle<Insight> insight = figure->GetGameObject()->AddComponent<Insight>();
    test::StepFrames();
    return insight;
  }
  Slot& WeaponSlot() { return *figure->GetSkeleton()->FindSlot("Weapon/Weapon"); }

  SkeletonDataAsset rig{WeaponRig(true)};
  Handle<SkeletonAnimation> figure;
};

TEST_F(Insights, TheStartRecordsTheClothesSkinsWeaponWithoutStoringIt) {
  const Handle<Insight> insight = Dressed(rig);
  EXPECT_EQ(insight->CurrentSkinName(), "Clothes_A");
  EXPECT_THAT(insight->SlotAttachments(), UnorderedElementsAre(Pair(ESlot::Weapon, "Weapon/Weapon")));
  // The start may fill the component's own record, but a stored choice must come from a click.
  EXPECT_TRUE(Insight::DecodingAttachment().empty());

  SkeletonDataAsset plain{WeaponRig(false)};
  EXPECT_EQ(Dressed(plain, "")->CurrentSkinName(), "default");
}

TEST_F(Insights, AWeaponPictureIsSizedFromItsPixelsAndNoAnimationPutsThePlaceholderBack) {
  const Handle<Insight> insight = Dressed(rig);
  Sprite picture(Bitmap(32, 16));
  // At four times its pixels and the rig's scale of 0.01, the picture measures 32 * 4 * 0.01 =
  // 1.28 by 16 * 4 * 0.01 = 0.64.
  picture.size = {32, 16};
  insight->Attach(&picture, "N_weapon_test");
  const AttachmentPtr weapon = WeaponSlot().attachment;
  EXPECT_EQ(weapon->name, "N_weapon_test");
  EXPECT_NEAR(weapon->size.x, 1.28f, 1e-5f);
  EXPECT_NEAR(weapon->size.y, 0.64f, 1e-5f);

  SkeletonData& data = *rig.GetSkeletonData();
  const int weaponSlot = data.FindSlotIndex("Weapon/Weapon");
  // A weapon timeline with the placeholder among its keys goes as a whole, even if it has other
  // keys: draw keeps its face timeline alone. The timeline of sheathe shows just the sheath, so it
  // stays, while later loses its single timeline.
  EXPECT_TRUE(data.GetAnimation("draw")->attachmentTimelines.size() == 1 &&
              data.GetAnimation("draw")->attachmentTimelines[0].slotIndex != weaponSlot);
  EXPECT_EQ(data.GetAnimation("sheathe")->attachmentTimelines.size(), 1u);
  EXPECT_TRUE(data.GetAnimation("later")->attachmentTimelines.empty());

  figure->GetState()->SetAnimation(0, "draw", false);
  // This passes the key at 0.5 seconds, where draw would have shown the placeholder again.
  test::StepSeconds(0.8f);
  EXPECT_EQ(WeaponSlot().attachment, weapon);
}

TEST_F(Insights, AClickTakesTheWeaponSlotFromTheOtherClothesAndStoresTheChoice) {
  const Handle<Insight> insight = Dressed(rig);
  SkeletonData& data = *rig.GetSkeletonData();
  const int weaponSlot = data.FindSlotIndex("Weapon/Weapon");
  // The attachment is fetched before the click, as a fixed point to compare the slot and the
  // changed skin with.
  const AttachmentPtr fromB = data.GetSkin("Clothes_B").GetAttachment(weaponSlot, "Weapon/Weapon");

  EXPECT_TRUE(insight->ReceiveClick(ESkin::Clothes_B, ESlot::Weapon));
  EXPECT_EQ(WeaponSlot().attachment, fromB);
  // The click also writes into the Clothes_A skin of the shared data, so the choice is part of the
  // skin and not just of this figure's slot.
  EXPECT_EQ(data.GetSkin("Clothes_A").GetAttachment(weaponSlot, "Weapon/Weapon"), fromB);
  EXPECT_EQ(Preferences::GetString("slot201"), "Weapon/Weapon");
  EXPECT_THAT(Insight::DecodingAttachment(), UnorderedElementsAre(Pair(ESlot::Weapon, "Weapon/Weapon")));
  // The figure goes on wearing Clothes_A; a single slot was borrowed from the other clothes.
  EXPECT_EQ(figure->GetSkeleton()->skin, data.FindSkin("Clothes_A"));
}

TEST(FashionInfo, NamesMapBothWaysAndUnknownValuesAreRefused) {
  EXPECT_EQ(FashionInfo::MappingESlot2Name(ESlot::Weapon), "Weapon/Weapon");
  EXPECT_EQ(FashionInfo::MappingEskin2Name(ESkin::Clothes_B), "Clothes_B");
  EXPECT_EQ(FashionInfo::MappingEskin2Name(ESkin::Clothes_A), "Clothes_A");
  EXPECT_THROW(FashionInfo::MappingESlot2Name(ESlot::Null), std::out_of_range);
  EXPECT_THROW(FashionInfo::MappingEskin2Name(ESkin::Null), std::out_of_range);
  // Names match as a whole: neither a shorter form, a longer form nor an empty name is taken for
  // the weapon slot.
  for (const char* name : {"Weapon", "Weapon/Weapon_dao", ""}) {
    EXPECT_EQ(FashionInfo::MappingName2ESlot(name), ESlot::Null) << name;
  }
  EXPECT_EQ(FashionInfo::MappingName2ESlot("Weapon/Weapon"), ESlot::Weapon);
}

}  // namespace
}  // namespace vorda
