/*
 * Builds chibi figures from an owned card, from card and weapon IDs and from a card's design
 * alone, and checks which weapon picture hangs in the weapon slot. The fixture starts the UI and
 * logs a sample player in before a test body runs, so a test can go straight from a card to a
 * figure. CreateAnimationMono arms the figure before its callback runs, while CreateSD leaves the
 * placeholder in the slot. The last test changes the skin and arms the figure again afterwards.
 */
#include "features/portrait/chibis.h"

#include <gmock/gmock.h>

#include "design/cards/card_config.h"
#include "design/weapons/weapon_config.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "features/portrait/skeleton/insight.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "support/player.h"

namespace vorda {
namespace {

using testing::ElementsAre;

constexpr int kAkariR = 20011;
constexpr int kAkariSSR = 20012;
constexpr int kHammer = 40011;
/// The chibi rig's world units per unit of its art.
constexpr float kChibiScale = 0.005f;

class Chibis : public testing::Test {
 protected:
  static const engine::Slot& WeaponSlot(Handle<SpineAnimationMono> chibi) {
    return *chibi->skeleton()->FindSlot(Insight::attachment_slot);
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

// The expected picture size works out at 160 * 4 * 0.005 = 3.2 by 480 * 4 * 0.005 = 9.6 world
// units.
TEST_F(Chibis, AnOwnedCardsChibiHoldsItsWeaponBeforeTheCallerHasIt) {
  const std::shared_ptr<Card> card = store->GetCardByCardID(kAkariSSR);
  ASSERT_TRUE(card && card->Weapon);
  // The name is copied inside the callback, because a look after the return could not tell whether
  // the weapon was there before the callback ran.
  std::string heldAtCallback;
  const Handle<SpineAnimationMono> chibi = UtilGame::CreateAnimationMono(
      *card, [&](Handle<SpineAnimationMono> mono) { heldAtCallback = WeaponSlot(mono).attachment->name; });
  ASSERT_TRUE(chibi);
  EXPECT_EQ(heldAtCallback, card->Weapon->config->Weapon());
  const auto skeleton = chibi->GetComponent<engine::SkeletonAnimation>();
  EXPECT_THAT(skeleton->preloadedAnimations, ElementsAre("idle", "win"));
  EXPECT_EQ(skeleton->animationName, "");
  // A picture of 160 by 480 at four times its pixels.
  EXPECT_EQ(WeaponSlot(chibi).attachment->size, Vector2(160, 480) * (4 * kChibiScale));
  EXPECT_TRUE(chibi->GetComponent<Insight>());

  // A list given, even an empty one, is the one set up.
  const Handle<SpineAnimationMono> still = UtilGame::CreateAnimationMono(*card, nullptr, std::vector<std::string>{});
  ASSERT_TRUE(still);
  EXPECT_THAT(still->GetComponent<engine::SkeletonAnimation>()->preloadedAnimations, testing::IsEmpty());
}

TEST_F(Chibis, ADesignsChibiHoldsTheGivenWeaponOrItsClasssDefault) {
  const auto held = [](int cardID, int weaponID) {
    // This text survives if the callback never runs, which is how the unknown card 999999 is told
    // from a figure with some other weapon.
    std::string name = "no chibi";
    UtilGame::CreateAnimationMono(cardID, weaponID,
                                  [&](Handle<SpineAnimationMono> mono) { name = WeaponSlot(mono).attachment->name; });
    return name;
  };
  EXPECT_EQ(held(kAkariR, kHammer), "N_weapon_duandao_default");
  // Weapon ID 0 picks no weapon, so the card's own default name is expected.
  EXPECT_EQ(held(kAkariR, 0), CardConfig::_()->GetData(kAkariR)->DefaultWeaponName());
  EXPECT_EQ(held(999999, kHammer), "no chibi");
}

TEST_F(Chibis, ThePlainChibiKeepsItsStartAnimationAndPlaceholder) {
  const Handle<SpineAnimationMono> chibi = UtilGame::CreateSD(*CardConfig::_()->GetData(kAkariR), nullptr);
  ASSERT_TRUE(chibi);
  EXPECT_EQ(chibi->GetComponent<engine::SkeletonAnimation>()->animationName, "idle");
  // The placeholder attachment bears the name of its slot, so equal names mean that no weapon
  // picture has replaced it.
  EXPECT_EQ(WeaponSlot(chibi).attachment->name, Insight::attachment_slot);
  EXPECT_FALSE(chibi->GetComponent<Insight>());
}

TEST_F(Chibis, AChibiHoldsHerWeaponInBothOutfits) {
  const auto camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
  camera->GetTransform()->SetPosition({0, 0.8f, -10});
  camera->orthographicSize = 1.6f;
  camera->depth = -1;
  camera->backgroundColor = engine::Color(0.55f, 0.6f, 0.65f, 1);
  const std::shared_ptr<Card> card = store->GetCardByCardID(kAkariSSR);
  float x = -1.2f;
  for (const char* outfit : {Insight::kClothesA, Insight::kClothesB}) {
    const Handle<SpineAnimationMono> chibi = UtilGame::CreateAnimationMono(*card, nullptr);
    chibi->skeleton()->SetSkin(outfit);
    // The weapon is refreshed after the skin is set, so the check below covers the slot as it
    // stands in the new outfit.
    UtilGame::RefreshCardWeapon(*card, chibi->GetGameObject());
    chibi->GetTransform()->SetPosition({x, 0, 0});
    chibi->Play("idle", true, 0);
    EXPECT_EQ(WeaponSlot(chibi).attachment->name, card->Weapon->config->Weapon()) << outfit;
    x += 2.4f;
  }
  test::StepFrames(3);
  test::Picture("chibi_outfits");
}

}  // namespace
}  // namespace vorda
