/*
 * Builds card widgets through the UtilGame factories and checks what a player would see on them:
 * texts, sprite names, materials and which parts are active. Each test starts the UI and logs a
 * player in, places widgets under root rectangles it makes, and reads them back by child path.
 * Expectations mostly come from the same card or design row that the factory was given, so they
 * follow the tables. Some tests also define a Lua table named util, because the widgets call into
 * the scripts when they are acquired and when a skill is tapped; it must be defined before the
 * widget is built.
 */
#include <gmock/gmock.h>

#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/cards/skill_config.h"
#include "design/cards/star_levels.h"
#include "design/interface/open_function_config.h"
#include "design/items/item_config.h"
#include "design/weapons/weapon_config.h"
#include "engine/object/global.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/displays/cards/big_card_widgets.h"
#include "ui/displays/cards/card_widget.h"
#include "ui/displays/cards/pooled_widget.h"
#include "ui/displays/cards/util_hero.h"
#include "ui/displays/goods/c_good_base.h"
#include "ui/displays/stars_level.h"
#include "ui/framework/pool/obj_pool.h"

namespace vorda {
namespace {

using engine::Image;
using engine::Text;

constexpr int kAkari = 20011;
constexpr int kHammer = 40011;
// Key in openFuncDic of the function that the change-weapon button obeys. Tests overwrite or erase
// this entry to pick the button's state.
constexpr int kWeaponFunction = 50;

class CardWidgets : public testing::Test {
 protected:
  // Each call makes a new root, so widgets built on separate calls do not replace one another. A
  // test about rebuilding must keep one root and pass it again.
  Handle<RectTransform> MakeRoot(Vector2 size = {220, 330}, Vector2 pivot = {0.5f, 0.5f}) {
    const auto root = GameObject::Create<RectTransform>("root", ui->Root()->GetTransform());
    const Handle<RectTransform> rect = root->GetComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetPivot(pivot);
    return rect;
  }

  // Passing MakeCard().get() straight to a factory gives it a card that dies at the end of that
  // statement. Keep the pointer in a local whenever the card is needed after the build.
  static std::shared_ptr<Card> MakeCard(int level = 10, int stars = 1, int weapon = 0) {
    return std::make_shared<Card>(kAkari, level, stars, weapon);
  }

  // An image without a sprite reads as an empty string, so a mismatch fails the comparison instead
  // of dereferencing null. The path itself must exist on the widget.
  static std::string SpriteOf(Handle<GameObject> widget, std::string_view path) {
    const Handle<Sprite> sprite = UtilGame::WidgetPart<Image>(widget, path)->GetSprite();
    return sprite ? sprite->Name() : "";
  }

  static std::string TextOf(Handle<GameObject> widget, std::string_view path) {
    return UtilGame::WidgetPart<Text>(widget, path)->GetText();
  }

  // Reads the part's own flag alone: a part switched on beneath a hidden parent still counts as
  // shown.
  static bool Shown(Handle<GameObject> widget, std::string_view path) {
    return UtilGame::WidgetPart(widget, path)->IsActiveSelf();
  }

  // Members initialise in declaration order, so the UI is running before the login below it.
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

// The number less its small stars is where its big star begins: 11 - 1 = 10 for the fourth, 20 - 5
// = 15 for the fifth, and both 25 - 4 and 28 - 7 = 21 for the sixth. A level is big when no small
// stars are left over, which includes 0.
TEST_F(CardWidgets, StarLevelsSplitIntoBigAndSmallStars) {
  const struct {
    int num, big, small;
    bool isBig;
  } cases[] = {{0, 0, 0, true},   {2, 1, 1, false},  {6, 3, 0, true},   {10, 4, 0, true},
               {11, 4, 1, false}, {20, 5, 5, false}, {25, 6, 4, false}, {28, 6, 7, false}};
  for (const auto& c : cases) {
    // No case expects -1, so an output that the call leaves unwritten fails the check.
    int big = -1;
    int small = -1;
    UtilGame::GetStarLevel(c.num, big, small);
    EXPECT_EQ(big, c.big) << c.num;
    EXPECT_EQ(small, c.small) << c.num;
    EXPECT_EQ(UtilGame::IsBigLevel(c.num), c.isBig) << c.num;
  }
  EXPECT_EQ(UtilGame::GetLevelByBigStar(4), 10);
}

TEST_F(CardWidgets, SkillLevelsShowAHyphenForASkillNotOwned) {
  const auto card = MakeCard();
  // With no skill data at all, the first skill still reads as level 1, while the second becomes
  // the hyphen.
  card->SkillDataList.clear();
  EXPECT_EQ(UtilGame::GetSkillDes(*card), "1/-");
  card->InitSkillData(card->config->squareskillid).SkillLevel = 3;
  EXPECT_EQ(UtilGame::GetSkillDes(*card), "3/-");
}

TEST_F(CardWidgets, ACardWidgetShowsTheCardAndLetsTouchesPassWithoutAClick) {
  const auto card = MakeCard(12, 3);
  const Handle<GameObject> widget = UtilGame::CreateCard(MakeRoot(), card.get());
  ASSERT_TRUE(widget);
  EXPECT_EQ(TextOf(widget, "txtLevel"), "12");
  EXPECT_EQ(TextOf(widget, "txtSkill"), UtilGame::GetSkillDes(*card));
  EXPECT_EQ(SpriteOf(widget, "imgRarity"), "Common_headframe0R_middle");
  EXPECT_EQ(SpriteOf(widget, "imgIcon"), "akari");
  const auto button = widget->GetComponent<engine::Button>();
  // Both halves matter: a disabled button whose graphic still took raycasts would keep the touch
  // from whatever lies behind it.
  EXPECT_FALSE(button->Interactable());
  EXPECT_FALSE(button->TargetGraphic()->raycastTarget);
}

TEST_F(CardWidgets, ARebuiltWidgetComesBackFromThePoolWithOneListener) {
  const Handle<RectTransform> root = MakeRoot({128, 164});
  const auto card = MakeCard();
  const Handle<GameObject> first = UtilGame::CreateCard(root, card.get(), [] {});
  int clicks = 0;
  // Building on the same root again releases the widget already there. The tap below must count
  // exactly one: 0 would mean the new callback was not attached to the reused object, 2 that it
  // was attached twice.
  const Handle<GameObject> second = UtilGame::CreateCard(root, card.get(), [&] { ++clicks; });
  test::StepFrames();
  ASSERT_EQ(root->Children().size(), 1u);
  EXPECT_EQ(first, second) << "the first widget went back to the pool and came out again";
  EXPECT_TRUE(second->GetComponent<engine::Button>()->Interactable());
  test::TapOn(second->GetComponent<RectTransform>());
  EXPECT_EQ(clicks, 1);
}

TEST_F(CardWidgets, AWidgetLandsItsPivotOnTheMatchingPointOfTheRoot) {
  // The root's pivot is its corner, so the middle of a 200 by 100 root lies at (100, 50). With the
  // default centred pivot the expected position would be zero, and a widget that was never moved
  // would pass.
  const Handle<GameObject> widget = UtilGame::CreateCard(MakeRoot({200, 100}, {0, 0}), MakeCard().get());
  EXPECT_EQ(widget->GetTransform()->LocalPosition(), Vector3(100, 50, 0));
  EXPECT_EQ(widget->GetTransform()->LocalScale(), Vector3(1));
}

TEST_F(CardWidgets, AWidgetTheScriptsRejectIsReplacedOnceAndAMissingOneIsAnError) {
  // This check rejects everything and counts its calls. Two builds must give a count of two: the
  // replacement for a rejected widget is not checked again, or a script that always refuses would
  // never be satisfied.
  VordaLua::DoString("util = {} asked = 0 function util.checkPoolObjValid(obj) asked = asked + 1 return false end");
  const Handle<RectTransform> root = MakeRoot();
  const Handle<GameObject> first = UtilGame::CreateCard(root, MakeCard().get());
  // Puts the first widget back in the pool, so that the next build draws it out, has it rejected
  // and must make another.
  ui->GetObjPool()->ReleasePoolObj(root->GetGameObject());
  const Handle<GameObject> second = UtilGame::CreateCard(root, MakeCard().get());
  test::StepFrames();
  ASSERT_TRUE(second);
  EXPECT_FALSE(first) << "a rejected widget is destroyed";
  EXPECT_EQ(VordaLua::Globals().Get<int>("asked"), 2);

  // With pooling on, the pool itself throws at a missing template; off, it gives nothing, and the widget says so.
  EXPECT_THROW(UtilGame::AcquireWidget("items/Nothing", root, nullptr, {}), std::logic_error);
  // The flag is static and governs the acquisitions that follow, so the check that needs pooling
  // on comes before it.
  ObjPool::openObjPool = false;
  test::ExpectError("CreateCard failed go is null");
  EXPECT_FALSE(UtilGame::AcquireWidget("items/Nothing", root, nullptr, {.errorText = "CreateCard failed go is null"}));
  // The count moves from 2 to 3 over two failed acquisitions: the one that threw did not get as
  // far as the scripts.
  EXPECT_EQ(VordaLua::Globals().Get<int>("asked"), 3) << "the scripts are asked about nothing too";
}

// The child's 0.5 times its parent's 4 gives 2. The object named objPool ends the walk, so its 3
// is left out; including it would give 6. The z scale stays 1 instead of being multiplied.
TEST_F(CardWidgets, TheUiScaleStopsBelowThePoolOrTheUiRoot) {
  const auto grandparent = GameObject::Create<RectTransform>("objPool");
  grandparent->GetTransform()->SetLocalScale(Vector3(3));
  const auto parent = GameObject::Create<RectTransform>("parent", grandparent->GetTransform());
  parent->GetTransform()->SetLocalScale(Vector3(4));
  const auto child = GameObject::Create<RectTransform>("child", parent->GetTransform());
  child->GetTransform()->SetLocalScale(Vector3(0.5f));
  EXPECT_EQ(UtilGame::GetScale(child->GetTransform()), Vector3(2, 2, 1));
}

TEST_F(CardWidgets, TheLineupCardShowsTheLevelCapAndTheSmallStars) {
  // Eight stars are three big ones, which begin at 6, and two small ones, hence "+2". The six-star
  // card further down has none left over, so its text is empty.
  const auto capped = MakeCard(1, 8);
  capped->Level = capped->LevelMax();
  Handle<GameObject> widget = UtilGame::CreateBigCardNormalLineup(MakeRoot(), capped.get());
  ASSERT_TRUE(widget);
  EXPECT_TRUE(Shown(widget, "normal/imgMaxLv"));
  EXPECT_FALSE(Shown(widget, "normal/txtLv"));
  EXPECT_EQ(TextOf(widget, "normal/txtSmallFlower"), "+2");

  const auto below = MakeCard(1, 6);
  // One below the cap is the nearest level that must still show its number instead of the cap's
  // picture.
  below->Level = below->LevelMax() - 1;
  widget = UtilGame::CreateBigCardNormalLineup(MakeRoot(), below.get());
  EXPECT_FALSE(Shown(widget, "normal/imgMaxLv"));
  EXPECT_EQ(TextOf(widget, "normal/txtLv"), std::to_string(below->Level));
  EXPECT_EQ(TextOf(widget, "normal/txtSmallFlower"), "");
  EXPECT_EQ(TextOf(widget, "normal/nameBg/name"), below->SeriesConfig()->showName);
}

TEST_F(CardWidgets, TheChangeWeaponButtonFollowsTheFunctionLockAndTheArena) {
  store->openFuncDic[kWeaponFunction] = std::make_shared<OpenFunction>(nullptr, FunctionStatus::Locked);
  const auto card = MakeCard(10, 1, kHammer);
  Handle<GameObject> widget = UtilGame::CreateBigCardNormalLineup(MakeRoot(), card.get(), nullptr, true, false);
  EXPECT_TRUE(Shown(widget, "normal/btnChangeWeapon/imgWeaponLock"));
  EXPECT_FALSE(Shown(widget, "normal/btnChangeWeapon/imgAdd"));
  // The weapon is a widget of its own nested in the card, found by its component. Its name ends in
  // the ID of the weapon's item row, which is reached through the weapon's config.
  const Handle<GameObject> weapon =
      UtilGame::WidgetPart(widget, "normal/tansWeapon")->GetComponentInChildren<CGoodBase>()->GetGameObject();
  EXPECT_THAT(weapon->Name(), testing::EndsWith(std::to_string(card->Weapon->config->ItemConfig()->ItemID)));

  // Only the last argument changes from the build above: the function is still locked, yet neither
  // the lock nor the plus sign appears.
  widget = UtilGame::CreateBigCardNormalLineup(MakeRoot(), card.get(), nullptr, true, true);
  EXPECT_FALSE(Shown(widget, "normal/btnChangeWeapon/imgWeaponLock"));
  EXPECT_FALSE(Shown(widget, "normal/btnChangeWeapon/imgAdd"));

  // A function with no entry counts as open. The last build in this test proves it by showing the
  // plus sign, so the npc flag, the sixth argument, is what hides it just before.
  store->openFuncDic.erase(kWeaponFunction);
  widget = UtilGame::CreateBigCardLineup(MakeRoot(), card.get(), nullptr, false, false, true, -1, true);
  EXPECT_FALSE(Shown(widget, "normal/btnChangeWeapon/imgAdd")) << "an npc may not change weapons";
  widget = UtilGame::CreateBigCardLineup(MakeRoot(), card.get(), nullptr, false, false, false, -1, true);
  EXPECT_TRUE(Shown(widget, "normal/btnChangeWeapon/imgAdd"));
  EXPECT_FALSE(Shown(widget, "normal/btnChangeWeapon/imgWeaponLock"));
}

TEST_F(CardWidgets, ALineupSlotTakesTheFramesOfItsPositionAndTheCaptainEffect) {
  const auto card = MakeCard();
  // The square frame expected below belongs to this skill type, so a change in the table stops the
  // test here.
  ASSERT_EQ(card->config->skilltype, 1);
  // The last argument is the slot's position, and the frame names carry that position plus one:
  // slot 1 takes the frames ending in 2, and -1, no slot, takes those ending in 0.
  Handle<GameObject> widget = UtilGame::CreateBigCardLineup(MakeRoot(), card.get(), nullptr, true, false, false, 1);
  test::StepFrames();
  EXPECT_EQ(SpriteOf(widget, "normal/SquareSkill/imgSquareBg"), "battle_block_2");
  EXPECT_EQ(SpriteOf(widget, "normal/SpSkill/imgSpBg"), "battle_round_2");
  const Handle<GameObject> effect = UtilGame::WidgetPart(widget, "lineup/captainEffect");
  EXPECT_FALSE(effect->IsActiveSelf());
  // The effect is already loaded under its holder even though the holder is inactive, so the child
  // count, not the active flag, tells a captain from the others.
  EXPECT_EQ(effect->GetTransform()->Children().size(), 1u);
  EXPECT_TRUE(Shown(widget, "lineup/imgCaptain"));

  widget = UtilGame::CreateBigCardLineup(MakeRoot(), card.get(), nullptr, false, true, false, -1);
  test::StepFrames();
  EXPECT_EQ(SpriteOf(widget, "normal/SquareSkill/imgSquareBg"), "battle_block_0");
  EXPECT_TRUE(UtilGame::WidgetPart(widget, "lineup/captainEffect")->GetTransform()->Children().empty());
  EXPECT_FALSE(Shown(widget, "normal/SquareSkill")) << "an assist shows no skills";
}

TEST_F(CardWidgets, ASkillIconKeepsOneListenerHoweverOftenItsCardIsRebuilt) {
  VordaLua::DoString("util = {} shown = {} function util.showSkillDetailByLev(...) shown[#shown + 1] = {...} end");
  const Handle<RectTransform> root = MakeRoot();
  const auto card = MakeCard();
  Handle<GameObject> widget;
  for (int i = 0; i < 4; ++i) widget = UtilGame::CreateBigCardLineup(root, card.get(), nullptr, false, false, false, 0);
  test::StepFrames();
  test::TapOn(UtilGame::WidgetPart<RectTransform>(widget, "normal/SquareSkill/imgSquare"));
  const LuaTable shown = VordaLua::Globals().Get<LuaTable>("shown");
  ASSERT_EQ(shown.Length(), 1);
  const LuaTable call = shown.Get<LuaTable>(1);
  // The scripts receive the card's ID, the skill's ID and the skill's level, in that order; Lua
  // counts from 1.
  EXPECT_EQ(call.Get<int>(1), kAkari);
  EXPECT_EQ(call.Get<int>(2), card->config->squareskillid);
  EXPECT_EQ(call.Get<int>(3), card->GetSkillLevel(card->config->squareskillid));
}

TEST_F(CardWidgets, ADrawnCardTakesTheFoilOfItsPlace) {
  const CardConfig* design = CardConfig::_()->GetData(kAkari);
  // The last argument is the place. Place 2 puts different materials on the frame and the
  // portrait, and place 0 leaves the frame without one.
  Handle<GameObject> widget = UtilGame::CreateBigCardLottery(MakeRoot(), design, nullptr, 2);
  ASSERT_TRUE(widget);
  EXPECT_EQ(UtilGame::WidgetPart<Image>(widget, "imgFrame")->GetMaterial()->Name(), "card_lottery_down_mat");
  EXPECT_EQ(UtilGame::WidgetPart<Image>(widget, "imgChara")->GetMaterial()->Name(), "card_lottery_down_card_mat");
  EXPECT_EQ(SpriteOf(widget, "imgFrame"), "lottery_bg_02");
  widget = UtilGame::CreateBigCardLottery(MakeRoot(), design, nullptr, 0);
  EXPECT_FALSE(UtilGame::WidgetPart<Image>(widget, "imgFrame")->GetMaterial());
  EXPECT_EQ(TextOf(widget, "lottery/imgNameBg2/txtName"), design->defaultSeriesConfig()->showName);

  widget = UtilGame::CreateMiddleCardLottery(MakeRoot(), design, nullptr, false);
  EXPECT_FALSE(Shown(widget, "imgRarityIcon"));
  widget = UtilGame::CreateMiddleCardLottery(MakeRoot(), design);
  EXPECT_TRUE(Shown(widget, "imgRarityIcon"));
}

TEST_F(CardWidgets, TheResultCardsShowLevelAndNameWithoutTheScripts) {
  // The script refuses every widget it is asked about, and both result cards must still come out
  // filled.
  VordaLua::DoString("util = {} function util.checkPoolObjValid(obj) return false end");
  const auto card = MakeCard(7, 3);
  const Handle<GameObject> finish = UtilGame::CreateBigCardFinish(MakeRoot(), card.get());
  EXPECT_EQ(TextOf(finish, "txtLv"), "7");
  // Despite the similar names, CreateBigCardFinish and CreateFinishBigCard build different widgets
  // with different child paths. A null card yields no widget.
  const Handle<GameObject> normal = UtilGame::CreateFinishBigCard(MakeRoot(), card.get());
  EXPECT_EQ(TextOf(normal, "name"), card->SeriesConfig()->showName);
  EXPECT_EQ(TextOf(normal, "txtSkill"), UtilGame::GetSkillDes(*card));
  EXPECT_FALSE(UtilGame::CreateBigCardNormal(MakeRoot(), nullptr));
}

TEST_F(CardWidgets, TheHeroBarLocksASpecialSkillWithoutARow) {
  const auto card = MakeCard();
  card->SpSkillID = 999999;
  Handle<Image> images[4];
  for (auto& image : images) image = MakeRoot()->GetGameObject()->AddComponent<Image>();
  // The images are the square skill's frame and icon, then the special skill's frame and icon.
  // Here the index goes into the frame name unchanged, 2 giving battle_block_2, unlike a lineup
  // slot, which adds one.
  UtilHero::SetHeroSkillImage(2, *card, images[0], images[1], images[2], images[3]);
  EXPECT_EQ(images[0]->GetSprite()->Name(), "battle_block_2");
  EXPECT_EQ(images[2]->GetSprite()->Name(), "battle_round_2");
  EXPECT_EQ(images[3]->GetSprite()->Name(), "Hero_img_lock");
}

TEST_F(CardWidgets, TheWidgetsDrawThePortraitInsideTheFrame) {
  // Offsets count from the centre of the screen and are spaced so that the six roots do not
  // overlap.
  const auto place = [&](Vector2 size, float x) {
    const Handle<RectTransform> root = MakeRoot(size);
    root->SetAnchoredPosition({x, 0});
    return root;
  };
  const auto card = MakeCard(12, 8, kHammer);
  UtilGame::CreateCard(place({128, 164}, -560), card.get());
  UtilGame::CreateMiddleCardLottery(place({128, 164}, -410), card->config);
  UtilGame::CreateBigCardNormal(place({220, 330}, -230), card.get());
  UtilGame::CreateBigCardLineup(place({220, 330}, 10), card.get(), nullptr, true, false, false, 0, true);
  UtilGame::CreateBigCardLottery(place({220, 330}, 250), card->config, nullptr, 1);
  UtilGame::CreateBigCardFinish(place({220, 330}, 490), card.get());
  test::StepFrames(3);
  const engine::Bitmap picture = test::Picture("card_widgets");
  const Vector2 center{1334 / 2.f, 750 / 2.f};
  // The lineup card's root sits 10 to the right of the centre, so this samples its middle. The
  // pixel at (4, 4) lies clear of all six roots and gives the backdrop's colour to compare with.
  EXPECT_FALSE(test::Shows(picture, center + Vector2(10, 0), test::PixelAt(picture, {4, 4}), 20))
      << "the lineup card's portrait differs from the screen behind it";
}

}  // namespace
}  // namespace vorda
