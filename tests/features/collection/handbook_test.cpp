// The handbook's fan of series and its weapon page.
#include <gmock/gmock.h>

#include "design/weapons/weapon_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/collection/handbook/fan_list.h"
#include "features/collection/handbook/illustrated_hero_list_panel.h"
#include "features/collection/handbook/illustrated_weapon_panel.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/tables.h"
#include "ui/widgets/drag/drag_move_tool.h"

namespace vorda {
namespace {

using testing::ElementsAre;

class Handbook : public testing::Test {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(Handbook, AFanOfFewSeriesCentresThemAmongFillerAndCannotBeDragged) {
  const Handle<IllustratedHeroListPanel> page = ui->OpenWindow<IllustratedHeroListPanel>();
  test::StepFrames();
  const Handle<FanList> fan = page->fanList;
  ASSERT_EQ(fan->showNum, 7);
  const auto built = [&](std::vector<int> series) {
    fan->initSection(series, nullptr);
    return std::pair(IllustrateTransVars::listData, fan->dragMoveTool->isCanMove);
  };
  EXPECT_EQ(built({101, 102, 103}), std::pair(std::vector<int>{0, 0, 101, 102, 103, 0, 0, 0}, false));
  EXPECT_EQ(built({1, 2, 3, 4, 5, 6}), std::pair(std::vector<int>{1, 2, 3, 4, 5, 6, 0, 0}, false));
  EXPECT_EQ(built({1, 2, 3, 4, 5, 6, 7}), std::pair(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0}, false));
  EXPECT_EQ(built({1, 2, 3, 4, 5, 6, 7, 8}).second, true);
  // Nine card objects, reused by every build, from 32 degrees down to -32.
  EXPECT_EQ(fan->transVarsList.size(), 9u);
  EXPECT_EQ(fan->GetTransform()->ChildCount(), 9);
  EXPECT_FLOAT_EQ(fan->transVarsList.front()->eulerAngle, 32);
  EXPECT_FLOAT_EQ(fan->transVarsList.back()->eulerAngle, -32);
}

TEST_F(Handbook, ScriptsReadTheFansSeriesByTheFieldsName) {
  const Handle<IllustratedHeroListPanel> page = ui->OpenWindow<IllustratedHeroListPanel>();
  test::StepFrames();
  std::vector<int> series{101, 102, 103};
  page->fanList->initSection(series, nullptr);
  const std::vector<Any> read = VordaLua::DoString(R"(
    local series = vorda.IllustrateTransVars.listData
    return #series, series[3])");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].As<int64_t>(), 8);
  EXPECT_EQ(read[1].As<int64_t>(), 101) << "two filler cards before the first series";
}

TEST_F(Handbook, AFillerCardShowsNoPictureAndAnUnknownSeriesKeepsTheCardsLast) {
  const Handle<IllustratedHeroListPanel> page = ui->OpenWindow<IllustratedHeroListPanel>();
  test::StepFrames();
  const auto& slots = page->fanList->transVarsList;
  std::vector<int> known{101, 102};
  page->fanList->initSection(known, nullptr);
  const Handle<engine::Image> picture = slots[4]->imageCG;
  const auto before = std::pair(picture->GetSprite(), picture->GetMaterial());
  ASSERT_TRUE(before.first) << "the second series' picture";

  std::vector<int> series{101, 999};
  page->fanList->initSection(series, nullptr);
  ASSERT_THAT(series, ElementsAre(0, 0, 101, 999, 0, 0, 0, 0));
  // Slot k shows entry k - 1: Akari's series in slot 3, the unknown one in slot 4, filler in slot 1.
  EXPECT_TRUE(slots[3]->imageCG->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(picture->GetGameObject()->IsActiveSelf()) << "no series row";
  EXPECT_EQ(std::pair(picture->GetSprite(), picture->GetMaterial()), before) << "the picture it showed before";
  EXPECT_FALSE(slots[1]->imageCG->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(slots[1]->name->GetText(), "0");
}

// After a drag the card objects sit one slot on: a tap names the series its own card shows.
TEST_F(Handbook, ATappedCardNamesTheSeriesItShowsAfterTheFanHasMoved) {
  const Handle<IllustratedHeroListPanel> page = ui->OpenWindow<IllustratedHeroListPanel>();
  test::StepFrames();
  const Handle<FanList> fan = page->fanList;
  std::vector<int> series{101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
  fan->initSection(series, nullptr);
  fan->dragMoveTool->headNodeOffset = 1;
  for (const Handle<IllustrateTransVars> slot : fan->transVarsList) slot->Show(0, true);
  VordaLua::DoString(R"(
    util = util or {}
    function util.showHeroProfile(series) tappedSeries = series end)");
  const Handle<IllustrateTransVars> middleCard = fan->transVarsList[4]->GetActionVars(0);
  page->showHeroInfo(middleCard);
  const std::vector<Any> tapped = VordaLua::DoString("return tappedSeries");
  ASSERT_EQ(tapped.size(), 1u);
  EXPECT_EQ(tapped[0].As<int64_t>(), middleCard->skinID);
  EXPECT_EQ(tapped[0].As<int64_t>(), 105);
}

// A fan is not finished until its first fold or opening has run to the end.
TEST_F(Handbook, AFanCountsAsFinishedOnlyOnceAFoldHasEnded) {
  const Handle<IllustratedHeroListPanel> page = ui->OpenWindow<IllustratedHeroListPanel>();
  test::StepFrames();
  const Handle<FanList> fan = page->fanList;
  EXPECT_FALSE(fan->allFinish) << "before any fold";
  fan->open = false;
  fan->finishAction = nullptr;
  fan->openPoke();
  EXPECT_FALSE(fan->allFinish);
  EXPECT_TRUE(test::StepUntil([&] { return fan->allFinish; }, 5));
}

// Dealing an open fan shifts each card one slot inwards from where it stands: a card on the right keeps its angle as
// it starts to turn, where dealing a closed fan out of its stack turns a card read above 300 degrees back first.
TEST_F(Handbook, DealingAnOpenFanTurnsEachCardOnFromItsOwnAngle) {
  const Handle<IllustratedHeroListPanel> page = ui->OpenWindow<IllustratedHeroListPanel>();
  test::StepFrames();
  const Handle<FanList> fan = page->fanList;
  std::vector<int> series{101, 102, 103};
  fan->initSection(series, nullptr);
  fan->middle = false;
  fan->open = true;
  fan->openFan();
  const Handle<Transform> right = fan->transVarsList.back()->obj->GetTransform();
  EXPECT_NEAR(right->LocalEulerAngles().z, 360 - 32, 0.01f) << "turned the other way before it moved";
}

/// Only the first trait has rows: the weapons of the second lack theirs.
class HandbookWeapons : public testing::Test {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
  bool provided = (test::ProvideRows("WeaponTrait", "id,level,name\n1,1,item_hammer_plain"), true);
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(HandbookWeapons, AWeaponWithoutATraitRowClearsThePreviousWeaponsTrait) {
  const Handle<IllustratedWeaponPanel> page = ui->OpenWindow<IllustratedWeaponPanel>();
  test::StepFrames();
  // 40022 has the first trait, 40012 the second.
  page->Fresh(WeaponConfig::_()->GetData(40022));
  ASSERT_NE(page->txtTraitName->GetText(), "");
  page->Fresh(WeaponConfig::_()->GetData(40012));
  EXPECT_TRUE(page->soul->IsActiveSelf());
  EXPECT_EQ(page->txtTraitName->GetText(), "");
  EXPECT_EQ(page->traitDes->GetText(), "");
}

}  // namespace
}  // namespace vorda
