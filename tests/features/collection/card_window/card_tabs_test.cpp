#include <gmock/gmock.h>

#include <algorithm>

#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/cards/skill_config.h"
#include "design/cards/star_levels.h"
#include "design/global_design_config.h"
#include "design/growth/warrior_road_configs.h"
#include "engine/anim/animator.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "features/collection/card_window/card_break_out.h"
#include "features/collection/card_window/card_property.h"
#include "features/collection/card_window/card_skill.h"
#include "features/collection/card_window/card_skill_up.h"
#include "features/collection/card_window/card_star_up.h"
#include "features/collection/card_window/card_star_up_display.h"
#include "features/collection/card_window/card_weapon.h"
#include "features/collection/card_window/grow_road_detail_panel.h"
#include "features/collection/card_window/hero_attributes_display_panel.h"
#include "features/collection/card_window/hero_property.h"
#include "features/collection/hero_list_panel.h"
#include "features/growth/grow_road_mgr.h"
#include "net/commands/client_cmds.h"
#include "net/transport/simple_rpc.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "script/vorda_lua.h"
#include "support/contrast.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/framework/bridges/entry_bridges.h"
#include "ui/widgets/choices/button_group.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CardTabs : public testing::Test {
 protected:
  CardTabs() {
    CardFilter::InitFilters(HeroListPanel::_saveFilter);
    cards = HeroListPanel::FilteredCards();
    window = ui->OpenWindow<GrowRoadDetailPanel>();
    test::StepFrames();
  }

  /// Shows the card of that design on the tab.
  std::shared_ptr<Card> Show(int cardID, int tab) {
    const auto found = std::ranges::find(cards, cardID, [](const auto& card) { return card->config->CardId; });
    window->Fresh(cards, static_cast<int>(found - cards.begin()), nullptr);
    window->ShowProperty(tab);
    test::StepFrames();
    return window->card();
  }

  std::vector<std::string> Types(const std::vector<CardSkill::SkillInfo>& entries) {
    std::vector<std::string> types;
    for (const CardSkill::SkillInfo& entry : entries) types.push_back(entry.Type);
    return types;
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  std::vector<std::shared_ptr<Card>> cards;
  Handle<GrowRoadDetailPanel> window;
};

TEST_F(CardTabs, EachTabMakesItsViewsOnceAndTheSkillsTabShowsTwo) {
  Show(20012, 1);
  const Handle<HeroProperty> host = window->PropertyPanel;
  const Handle<CardSkill> skills = host->skillInfo();
  EXPECT_TRUE(skills->IsActive());
  EXPECT_TRUE(host->breakOut()->IsActive());
  host->OnBtnGroupClick(4);
  host->OnBtnGroupClick(1);
  EXPECT_EQ(host->skillInfo(), skills) << "made once";
  host->OnBtnGroupClick(0);
  EXPECT_FALSE(skills->IsActive());
  EXPECT_FALSE(host->breakOut()->IsActive());
  EXPECT_TRUE(host->propertyInfo()->IsActive());
}

TEST_F(CardTabs, TheWeaponTabShowsTheWeaponThatTheCardHolds) {
  const std::shared_ptr<Card> card = Show(20012, 0);
  const Handle<HeroProperty> host = window->PropertyPanel;
  test::TapOn(host->btnGroup->Item(HeroProperty::kWeaponTab)->GetTransform());
  test::StepFrames();
  EXPECT_EQ(host->TabIndex(), HeroProperty::kWeaponTab);
  EXPECT_FALSE(host->propertyInfo()->IsActive());
  const Handle<CardWeapon> tab = host->weaponInfo();
  EXPECT_TRUE(tab->IsActive());
  EXPECT_TRUE(tab->weaponDetail->IsActiveSelf());
  EXPECT_TRUE(tab->isFold) << "she holds a weapon, so the list waits folded";
  EXPECT_EQ(tab->gridWeapon->GetItem(0)->Data()->InstanceID, -1) << "taking it off comes first";
}

TEST_F(CardTabs, TheSkillListFollowsTheCardsStarsAndRecords) {
  const std::shared_ptr<Card> card = Show(20012, 1);
  const Handle<CardSkill> skills = window->PropertyPanel->skillInfo();
  std::vector<CardSkill::SkillInfo> entries = skills->GetSkillList();
  EXPECT_THAT(Types(entries), ElementsAre("Block skill", "Special skill", "Passive", "Soul skill"));
  EXPECT_FALSE(entries[1].UnlockTips) << "her special skill is in force";

  // A special skill that is not in force keeps its record's level, and shows the lock with the star tip.
  for (Game::SkillData& record : card->SkillDataList) {
    if (record.SkillID == card->config->defaultSpSkillid) record.SkillInvalid = 1;
  }
  entries = skills->GetSkillList();
  ASSERT_TRUE(entries[1].UnlockTips);
  EXPECT_THAT(*entries[1].UnlockTips, HasSubstr("star "));
  EXPECT_EQ(entries[1].Exp, 0);

  // The soul skill's caption changes at the step of the second one.
  card->StarLevel = GlobalDesignConfig::SiHunSkill2Unlock();
  EXPECT_EQ(Types(skills->GetSkillList()).back(), "Awakened soul skill");
}

// The skills tab names a skill's kind by its own keys, the star steps and the tips by the skill's row: one kind, one
// name.
TEST_F(CardTabs, ASkillsKindReadsTheSameOnTheSkillsTabAsOnItsRow) {
  const std::shared_ptr<Card> card = Show(20012, 1);
  card->StarLevel = GlobalDesignConfig::SiHunSkill2Unlock();
  for (Game::SkillData& record : card->SkillDataList) record.SkillInvalid = 0;
  for (const CardSkill::SkillInfo& entry : window->PropertyPanel->skillInfo()->GetSkillList()) {
    const SkillConfig* row = SkillConfig::_()->GetData(entry.SkillId);
    ASSERT_TRUE(row) << entry.Name;
    EXPECT_EQ(entry.Type, row->Kind()) << entry.Name;
  }
}

TEST_F(CardTabs, TheLevelsOfASkillAreGreenUpToItsOwn) {
  Show(20012, 1);
  const Handle<CardSkill> skills = window->PropertyPanel->skillInfo();
  ASSERT_GT(skills->srvSkill->GetItemList().size(), 0u);
  const Handle<CardSkill::SkillItem> square = skills->srvSkill->GetItemList()[0];
  CardSkill::SkillInfo entry = square->Data();
  entry.Level = 3;
  entry.maxLevel = 5;
  square->SetData(entry, 0, 0);
  skills->SetSquareSkill(square);
  const std::string levels = skills->spSkillList->txtSquareSkillUpdateDesc->GetText();
  EXPECT_THAT(levels, HasSubstr("<color=#ADF076FF>Lv.2:"));
  EXPECT_THAT(levels, HasSubstr("<color=#ADF076FF>Lv.3:"));
  EXPECT_THAT(levels, HasSubstr("<color=#a8a7a7ff>Lv.4:"));
  EXPECT_THAT(levels, HasSubstr("<color=#a8a7a7ff>Lv.5:"));
  EXPECT_THAT(levels, testing::Not(HasSubstr("Lv.1:")));
}

TEST_F(CardTabs, TheSkillAdvanceResultCountsAMissingOldLevelAsOne) {
  const std::shared_ptr<Card> card = Show(20012, 1);
  const Handle<CardSkillUp> result = ui->OpenWindow<CardSkillUp>();
  test::StepFrames();
  const int square = card->config->squareskillid;
  const int sp = card->config->defaultSpSkillid;
  const int squareNow = card->GetSkillData(square)->SkillLevel;
  const int spNow = card->GetSkillData(sp)->SkillLevel;

  // The level before reads on its row, whether it rose or stayed: its gold on the warm row by its outline.
  const auto expectOldLevelsRead = [&] {
    test::StepFrames();
    for (const auto row : result->srvSkill->GetItemList()) {
      const engine::Text& level = *row->txtLevelMaxNow;
      const Color edge = level.OutlineWidth() > 0 ? level.OutlineColor() : level.GetColor();
      EXPECT_GT(
          std::max(test::Contrast(level.GetColor(), row->bg1->GetColor()), test::Contrast(edge, row->bg1->GetColor())),
          4.5)
          << level.GetText();
    }
  };
  result->ShowCardSkillUp(
      card, {{.SkillID = square, .SkillAdvanceLevel = squareNow}, {.SkillID = sp, .SkillAdvanceLevel = spNow}});
  EXPECT_FALSE(result->txt_success->GetGameObject()->IsActiveSelf()) << "nothing rose";
  EXPECT_TRUE(result->txt_fail->GetGameObject()->IsActiveSelf());
  expectOldLevelsRead();

  for (Game::SkillData& record : card->SkillDataList) {
    if (record.SkillID == square) record.SkillLevel = 2;
  }
  result->ShowCardSkillUp(card, {{.SkillID = sp, .SkillAdvanceLevel = spNow}});
  EXPECT_TRUE(result->txt_success->GetGameObject()->IsActiveSelf()) << "the block skill rose from 1";
  expectOldLevelsRead();
}

TEST_F(CardTabs, TheSkillAdvancePushIsAFieldThatTheAdvancesScriptReads) {
  const std::shared_ptr<Card> card = Show(20012, 1);
  SimpleRPC rpc{"test", engine::Bytes(8)};
  ClientCmds pushes{rpc};
  Packet body;
  Command cmd{0, 0, body};
  const int sp = card->config->defaultSpSkillid;
  pushes.SkillAdvancdResultNtf(cmd, {{{.SkillID = sp, .SkillAdvanceLevel = 1}}});

  EXPECT_EQ(VordaLua::DoString("return vorda.CardSkill.BreakOutSkillResult.Data[1].SkillID").at(0).Get<int>(), sp);
  const Handle<CardSkill> skills = window->PropertyPanel->skillInfo();
  EXPECT_EQ(skills->targetSkillTrans(0), skills->srvSkill->GetItemList()[1]->GetRectTransform());
  CardSkill::BreakOutSkillResult = {};
}

// A second level-up while the effect is still under way lets the effect run on, as the animator plays a state that it
// is in already.
TEST_F(CardTabs, ASecondLevelUpDuringTheEffectLetsItRunOn) {
  const std::shared_ptr<Card> card = Show(20012, 1);
  CardSkill::BreakOutSkillResult = {{{.SkillID = card->config->defaultSpSkillid, .SkillAdvanceLevel = 1}}};
  const Handle<CardSkill> skills = window->PropertyPanel->skillInfo();
  skills->LevelUpPerformance(0);
  test::StepSeconds(0.3);
  const Handle<engine::Animator> effect = skills->skillLevelUp;
  const float under = effect->CurrentState().normalizedTime;
  ASSERT_EQ(effect->CurrentState().name, "cardskilllevelup");
  ASSERT_GT(under, 0.1f);

  skills->LevelUpPerformance(0);
  test::StepFrames();
  EXPECT_GE(effect->CurrentState().normalizedTime, under);
  CardSkill::BreakOutSkillResult = {};
}

// Each big star's cell tells the level cap from the step before that big star to the big star itself, whatever step the
// card stands on now: her first big star's cap is not the cap that she has reached since.
TEST_F(CardTabs, EachBigStarsCellRaisesTheCapOfTheStepBeforeIt) {
  const std::shared_ptr<Card> card = Show(20012, 2);
  ASSERT_GE(card->StarLevel, 2) << "a card past her first big star";
  const Handle<CardStarUp> tab = ui->GetPanel<CardStarUp>();
  ASSERT_TRUE(tab);
  const auto cap = [&](int step) {
    return std::to_string(CardStarUpgradeConfig::_()->GetItem(card->config->CardId, step)->levelMax);
  };
  int cells = 0;
  for (const Handle<CardStarUp::SkillItem>& cell : tab->srvSkill->GetItemList()) {
    if (!cell->HasData()) continue;
    const int star = cell->Data().star;
    EXPECT_EQ(cell->txtLevelMaxNow->GetText() + " > " + cell->txtLevelMaxNext->GetText(),
              cap(star - 1) + " > " + cap(star))
        << "big star at step " << star;
    ++cells;
  }
  EXPECT_GT(cells, 0);
}

// The preview of the next big star tells the card's level against the level of that big star's own row, which differs
// from the row of the step before it.
TEST_F(CardTabs, TheNextBigStarTellsTheLevelOfItsOwnRow) {
  const std::shared_ptr<Card> card = Show(20012, 2);
  const Handle<CardStarUp> tab = ui->GetPanel<CardStarUp>();
  ASSERT_TRUE(tab && card->IsLessStarMax());
  const int nextBig = UtilGame::GetLevelByBigStar(CoreUtils::GetStarLevel(card->StarLevel) + 1);
  const CardStarUpgradeConfig* own = CardStarUpgradeConfig::_()->GetItem(card->config->CardId, nextBig);
  const CardStarUpgradeConfig* before = CardStarUpgradeConfig::_()->GetItem(card->config->CardId, nextBig - 1);
  ASSERT_NE(own->Limitlevel, before->Limitlevel);
  EXPECT_EQ(tab->txtLv->GetText(), std::to_string(card->Level) + "/" + std::to_string(own->Limitlevel));
}

TEST_F(CardTabs, TheRevealTakesOneTapForEachThingAndClosesOnTheLast) {
  const std::shared_ptr<Card> card = Show(20012, 2);
  const Handle<CardStarUpDisplay> reveal = ui->OpenWindow<CardStarUpDisplay>();
  test::StepFrames();
  reveal->ShowCardStarUp(card, card->StarLevel, card->StarLevel - 1, -1, false, 0, false);
  // Her chibi stands just above the reveal, however its skeleton was ordered.
  test::StepFrames(5);
  ASSERT_EQ(reveal->effectSD->ChildCount(), 1);
  const Handle<GameObject> chibi = reveal->effectSD->Child(0)->GetGameObject();
  const auto renderers = chibi->GetComponentsInChildren<engine::Renderer>(true);
  ASSERT_FALSE(renderers.empty());
  const int lowest = std::ranges::min(renderers, {}, [](const auto& r) { return r->sortingOrder; })->sortingOrder;
  EXPECT_EQ(lowest, engine::Canvas::Above(chibi)->SortingOrder() + 1);
  // Her line begins after the painting has come out of the dark.
  test::StepSeconds(3.6);
  ASSERT_TRUE(reveal->ShowsDialog());
  reveal->OnBtnBlankClick();
  EXPECT_TRUE(reveal->ShowsDialog()) << "the first tap only finishes her line";
  reveal->OnBtnBlankClick();
  EXPECT_FALSE(reveal->ShowsDialog());
  // Petals fall at the scale of the UI, drawn just above the reveal's canvas.
  ASSERT_EQ(reveal->effectSakura->ChildCount(), 1);
  const Handle<GameObject> petals = reveal->effectSakura->Child(0)->GetGameObject();
  EXPECT_EQ(petals->GetTransform()->LocalScale(), Vector3(1));
  const auto petalRenderers = petals->GetComponentsInChildren<engine::Renderer>(true);
  ASSERT_FALSE(petalRenderers.empty());
  EXPECT_EQ(std::ranges::min(petalRenderers, {}, [](const auto& r) { return r->sortingOrder; })->sortingOrder,
            engine::Canvas::Above(petals)->SortingOrder() + 1);
  test::StepSeconds(10);
  EXPECT_TRUE(reveal->Finished()) << "nothing else to wait for";
  reveal->OnBtnBlankClick();
  test::StepFrames();
  EXPECT_FALSE(ui->GetPanel<CardStarUpDisplay>());
}

TEST_F(CardTabs, ThePaintingLightsUpAndTheBadgesSlideAtAnEvenPace) {
  const std::shared_ptr<Card> card = Show(20012, 2);
  const Handle<CardStarUpDisplay> reveal = ui->OpenWindow<CardStarUpDisplay>();
  test::StepFrames();
  reveal->ShowCardStarUp(card, card->StarLevel, card->StarLevel - 1, 0, true, 0, false);
  // The silhouette turns white over half a second from the third: halfway through, it is half grey.
  test::StepSeconds(3.25);
  EXPECT_NEAR(reveal->imgArtist->GetColor().r, 0.5f, 0.1f);
  // Her line has begun; a tap finishes it and the next lets it go.
  test::StepSeconds(0.5);
  reveal->OnBtnBlankClick();
  reveal->OnBtnBlankClick();
  // The head icon's tip; its badge then slides from the first place to the last, as the spa's comes after it.
  ASSERT_TRUE(test::StepUntil([&] { return reveal->WaitsForTap(); }, 20));
  reveal->OnBtnBlankClick();
  ASSERT_TRUE(test::StepUntil([&] { return reveal->unlock02->GetGameObject()->IsActiveSelf(); }));
  const float from = reveal->pos0->LocalPosition().x;
  const float to = reveal->pos2->LocalPosition().x;
  ASSERT_NE(from, to);
  test::StepSeconds(0.25);
  EXPECT_NEAR((reveal->unlock02->LocalPosition().x - from) / (to - from), 0.5f, 0.1f);
}

TEST_F(CardTabs, TheGrowthBonusesAreHersAloneAndNoneWhereHerLevelHasNone) {
  const std::shared_ptr<Card> card = Show(20012, 4);
  const Handle<HeroAttributesDisplayPanel> tab = window->PropertyPanel->HeroAttributesDisplay();
  Game::HeroData* record = GrowRoadMgr::Instance()->GetHeroData(card->config->HeroId);
  ASSERT_TRUE(record);
  // Four studied nodes give her the physical and magic defence of that level's row, which lists them here.
  WarriorRoadGrowthConfig& four = *WarriorRoadGrowthConfig::_()->GetData(4);
  four.Attributes.insert(four.Attributes.end(), {104, 105});
  four.Values.insert(four.Values.end(), {UnsafeFix64(0.03), UnsafeFix64(0.01)});
  record->WarriorRoad = {1, 2, 3, 4};
  tab->Fresh();
  EXPECT_EQ(tab->progressTxt->GetText().substr(0, 2), "4/");
  EXPECT_EQ(tab->txtPhyDefAdd->GetText(), "+ 3.00%");
  EXPECT_EQ(tab->txtMagDefAdd->GetText(), "+ 1.00%");
  // The row of one studied node has neither: they show none, not what four nodes gave.
  record->WarriorRoad = {1};
  tab->Fresh();
  EXPECT_EQ(tab->txtHPAdd->GetText(), "+ 2.00%");
  EXPECT_EQ(tab->txtPhyDefAdd->GetText(), "+ 0.00%");
  EXPECT_EQ(tab->txtMagDefAdd->GetText(), "+ 0.00%");
  EXPECT_EQ(tab->txtDmgIncrease->GetText(), "+ 0.00%");
}

TEST_F(CardTabs, ACardAtTheLastLevelWhichNeedsNoExperienceShowsAFullBar) {
  const std::shared_ptr<Card> card = Show(20012, 0);
  const Handle<CardProperty> tab = window->PropertyPanel->propertyInfo();
  card->Level = static_cast<int>(CardUpgradeConfig::_()->Rows().size());
  card->Exp = 0;
  ASSERT_EQ(card->ExpMax(), 0);
  tab->Fresh();
  EXPECT_EQ(tab->txtExp->GetText(), "0/0");
  EXPECT_FLOAT_EQ(tab->sliExp->Value(), 1);
}

TEST_F(CardTabs, EveryBonusReadsAfterAPlusEvenOneThatLowersAnAttribute) {
  Show(20051, 0);
  const Handle<CardProperty> tab = window->PropertyPanel->propertyInfo();
  // Her hammer slows her attacks.
  EXPECT_THAT(tab->txtAtkSpeedAdd->GetText(), testing::StartsWith("+-"));
  EXPECT_EQ(tab->txtAtkAdd->GetText(), "+0");
}

}  // namespace
}  // namespace vorda
