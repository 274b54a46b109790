/*
 * Checks how UtilGame places a painting's portrait inside a container, and how paintings, scene
 * types and skins map to each other. The portrait tests share a fixture with a running UI and a
 * logged-in sample player, and each builds a container of a chosen height. The skin test needs no
 * UI or player: it starts the bundles, asks with the tables as loaded, then replaces the Skin
 * table and asks again.
 */
#include "ui/displays/portraits.h"

#include <gmock/gmock.h>

#include "design/cards/card_enums.h"
#include "design/cards/skin_config.h"
#include "design/heroes/painting_config.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/text/text.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "support/player.h"
#include "support/tables.h"

namespace vorda {
namespace {

constexpr int kAkariPainting = 101;
/// Where the portrait rig puts "headtop": 1146 of its units, at 100 to a world unit.
constexpr float kHeadtop = 11.46f;

class Portraits : public testing::Test {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(Portraits, APortraitPutsTheTopOfItsHeadAtTheAskedHeight) {
  const auto content = GameObject::Create<RectTransform>("content", ui->Root()->GetTransform());
  content->GetComponent<RectTransform>()->SetSizeDelta({400, 600});
  std::string started;
  // The same painting is placed twice, so that the single child counted below shows that the
  // second call replaces the first portrait.
  UtilGame::SetCharater(content->GetTransform(), kAkariPainting, 0.5f, 0.9f);
  const Handle<GameObject> portrait =
      UtilGame::SetCharater(content->GetTransform(), kAkariPainting, 0.5f, 0.9f, "", SceneType::Normal,
                            [&](Handle<engine::SkeletonGraphic> graphic) { started = graphic->animationName; });
  ASSERT_TRUE(portrait);
  test::StepFrames();
  EXPECT_EQ(content->GetTransform()->Children().size(), 1u);
  // The asked height is 0.9 of 600, so 540 from the bottom or 240 above the container's middle.
  // The head of the rig stands 1146 * 0.5 = 573 above the portrait's origin, so the origin goes to
  // 240 - 573 = -333.
  EXPECT_NEAR(portrait->GetTransform()->LocalPosition().y, 540 - 300 - 100 * kHeadtop * 0.5f, 0.5f);
  EXPECT_EQ(portrait->GetTransform()->LocalScale(), Vector3(0.5f));
  EXPECT_EQ(started, "base_01");
  test::StepFrames(5);
  test::Picture("portrait");
  // An unknown painting gives null, and the portrait that stood there before is still taken away.
  EXPECT_FALSE(UtilGame::SetCharater(content->GetTransform(), 999999, 1));
  EXPECT_TRUE(content->GetTransform()->Children().empty());
}

TEST_F(Portraits, TheDebugFiguresEndWithTheHeightsShareAsComputedFromTheHeight) {
  // The flag is off unless a script turns it on.
  VordaLua::DoString("hotfix(vorda.PlayerResources, 'IsHonjinDebug', function() return true end)");
  const auto content = GameObject::Create<RectTransform>("content", ui->Root()->GetTransform());
  // A height at which the share, multiplied out and divided back, is no longer the one asked for.
  content->GetComponent<RectTransform>()->SetSizeDelta({400, 3});
  UtilGame::SetCharater(content->GetTransform(), kAkariPainting, 0.5f, 0.9f);
  const Handle<Transform> figures = content->GetTransform()->Find("dbgText");
  ASSERT_TRUE(figures);
  EXPECT_THAT(figures->GetComponent<engine::Text>()->GetText(), testing::EndsWith("最终位置比例 0.8999999)"));
  // Passing nil takes the replacement off again, so that the flag does not stay on in this script
  // state.
  VordaLua::DoString("hotfix(vorda.PlayerResources, 'IsHonjinDebug', nil)");
}

TEST(PortraitSkins, APaintingShowsTheFirstOfTheHeroinesSkinsWhoseSeriesShowsItThere) {
  test::StartBundles();
  EXPECT_EQ(UtilGame::ToSkinType(kAkariPainting, SceneType::Normal), SkinType::Normal);
  EXPECT_EQ(UtilGame::ToSkinType(kAkariPainting, SceneType::SPA), SkinType::Normal);
  EXPECT_EQ(UtilGame::ToSkinType(999999, SceneType::Normal), SkinType::Normal);
  // Her festival look listed first.
  test::ProvideRows("Skin", "ID,HeroID,Type,sid,stype\n90012,1,1,101,2\n90011,1,0,101,1");
  SkinConfig::_()->InitOrReset(true);
  // Both rows belong to hero 1 and carry sid 101, so their order decides: 90012 with Type 1 comes
  // before 90011 with Type 0.
  EXPECT_EQ(UtilGame::ToSkinType(kAkariPainting, SceneType::Normal), SkinType::Advance);
  EXPECT_EQ(UtilGame::ToPaintingType(SkinType::Advance), SceneType::Normal);
  EXPECT_EQ(UtilGame::ToPaintingType(SkinType::Spa), SceneType::SPA);
}

}  // namespace
}  // namespace vorda
