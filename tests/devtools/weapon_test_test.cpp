/*
 * Lays out a row of skeletons and plain objects, puts a weapon check on their parent and lets
 * frames run, then reads what the check did to each child. The fixture's helpers append children
 * in call order, which fixes their index in the row. Children are made before the check is added,
 * so the row is complete when it first runs. Results are read from the Insight component, from the
 * skeleton's slot and from the renderer's sorting order.
 */
#include <gmock/gmock.h>

#include "devtools/test_scenes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "features/portrait/skeleton/insight.h"
#include "support/bundles.h"
#include "support/content.h"
#include "support/frames.h"

namespace vorda {
namespace {

/// A row of children under a weapon check, as a test scene lays it out.
class WeaponRow : public testing::Test {
 protected:
  // An empty material path leaves the shared material unset, which is a case of its own in the
  // tests.
  Handle<GameObject> Chibi(const std::string& card, const std::string& material) {
    const Handle<GameObject> child = Child(card);
    const auto skeleton = child->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = test::LoadAsset<engine::SkeletonDataAsset>("art/sd-card/" + card + "/sd");
    skeleton->initialSkinName = "Clothes_A";
    if (!material.empty()) skeleton->SetSharedMaterial(test::LoadAsset<Material>(material));
    return child;
  }

  Handle<GameObject> Child(const std::string& name) {
    const Handle<GameObject> child = GameObject::Create(name);
    child->GetTransform()->SetParent(row->GetTransform());
    return child;
  }

  // A child without an Insight and one whose region is empty both give "", so skipped children
  // need no special case.
  static std::string WeaponOf(Handle<GameObject> child) {
    const Handle<Insight> insight = child->GetComponent<Insight>();
    return insight ? insight->attachment_region : "";
  }

  // Members are initialised in the order of declaration, so the bundles are started before the row
  // and before a test loads an asset.
  Handle<AssetBundleManager> bundles = test::StartBundles();
  Handle<GameObject> row = GameObject::Create("WeaponTest");
};

TEST_F(WeaponRow, HandsEachChildThatItsMaterialNamesItsCardsDefaultWeapon) {
  // The material's name holds the card before the underscore: "akari_Weapon" names akari. "Gray"
  // has no underscore and so names no card.
  const Handle<GameObject> akari = Chibi("akari", "Materials/WeaponRow/akari_Weapon");
  const Handle<GameObject> kept = Chibi("rin", "Materials/WeaponRow/rin_Weapon");
  const Handle<GameObject> noUnderscore = Chibi("yuna", "Materials/Gray");
  const Handle<GameObject> noMaterial = Chibi("mio", "");
  const Handle<GameObject> noRenderer = Child("marker");
  const Handle<GameObject> sprite = Child("sprite");
  sprite->AddComponent<engine::SpriteRenderer>();

  // "rin" has a fitting material and would get a weapon, but the list exempts it. The list is set
  // before the first frame, when the check has not yet run.
  row->AddComponent<WeaponTest>()->ignoreList = {"rin"};
  test::StepFrames();

  EXPECT_EQ(WeaponOf(akari), "N_weapon_taidao_default");
  // The region on the Insight alone would not show that the weapon is worn, so the slot's
  // attachment is checked as well.
  const engine::Slot* held =
      akari->GetComponent<engine::SkeletonAnimation>()->GetSkeleton()->FindSlot(Insight::attachment_slot);
  ASSERT_TRUE(held && held->attachment);
  EXPECT_EQ(held->attachment->name, "N_weapon_taidao_default");
  for (const Handle<GameObject> skipped : {kept, noUnderscore, noMaterial, noRenderer, sprite}) {
    EXPECT_EQ(WeaponOf(skipped), "") << skipped->Name();
  }
}

TEST_F(WeaponRow, DrawsTheSkeletonsInRowOrderWithAllTheirAnimations) {
  Chibi("akari", "");
  Child("marker");
  Chibi("yuna", "");
  row->AddComponent<WeaponTest>();
  test::StepFrames();

  // The orders lie 20 apart for children 0 and 2, which is 10 for each place in the row, the
  // marker's included.
  for (const auto& [index, order] : std::vector<std::pair<int, int>>{{0, 1000}, {2, 1020}}) {
    const auto skeleton = row->GetTransform()->Child(index)->GetComponent<engine::SkeletonAnimation>();
    EXPECT_EQ(skeleton->sortingOrder, order);
    // The skeleton may preload further animations; these three must be among them.
    EXPECT_THAT(skeleton->preloadedAnimations, testing::IsSupersetOf({"idle", "attack_01", "win"}));
  }
}

}  // namespace
}  // namespace vorda
