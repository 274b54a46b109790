#include "features/stage/fail_guide_panel.h"

#include <gmock/gmock.h>

#include <ranges>

#include "battle/stage/team_prefs.h"
#include "design/cards/card_config.h"
#include "design/stages/stage_result_configs.h"
#include "design/weapons/weapon_config.h"
#include "home/main_city/main_city.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/kitchen/food.h"
#include "player/weapon.h"
#include "script/vorda_lua.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"

namespace vorda {
namespace {

using testing::ElementsAreArray;

// The veteran's team is cards 4, 5 and 6: of three stars, below their top level but the first, armed with weapons of
// five, four and three stars and with their special skills; her heroines are far from their fondest, and she has food.
constexpr int kTeam = 1;
constexpr int kFourStarWeapon = 40042;

class TeamNarrowing : public testing::Test {
 protected:
  void SetUp() override { TeamPrefs::_()->TeamID = kTeam; }

  std::vector<std::shared_ptr<Card>>& Team() const { return TeamPrefs::_()->curTeam()->heroList; }

  /// At the top of every way to grow but the dojo, and with a meal to spare.
  void GrowToTheTop() const {
    std::shared_ptr<Weapon> armed;
    for (const std::shared_ptr<Weapon>& weapon : store->Weapons | std::views::values) {
      if (weapon->config->WeaponPrototypeId == kFourStarWeapon) armed = weapon;
    }
    for (const std::shared_ptr<Card>& card : Team()) {
      card->StarLevel = 6;
      card->Level = std::max(card->Level, Card::GetTopLevel(card->instanceID, card->StarLevel));
      card->Weapon = armed;
      card->SpSkillID = 1;
      store->GetHero(card->config->HeroId)->FavorLevel = 60;
    }
  }

  /// The guide ids left of the whole table.
  std::vector<int> Narrowed() const {
    const std::vector<FailGuideConfig*> rows = FailGuideConfig::_()->GetDataList();
    std::vector<const FailGuideConfig*> list(rows.begin(), rows.end());
    FailGuidePanel::ListFilter(list);
    std::vector<int> ids;
    for (const FailGuideConfig* row : list) ids.push_back(row->id);
    return ids;
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(TeamNarrowing, KeepsTheWaysThatTheTeamCanStillGrow) {
  // Her cards have their special skills; one without it, past her first star, could learn it.
  EXPECT_THAT(Narrowed(), ElementsAreArray({1, 2, 3, 7, 8}));
  Team()[0]->SpSkillID = 0;
  EXPECT_THAT(Narrowed(), ElementsAreArray({1, 2, 3, 6, 7, 8}));
}

TEST_F(TeamNarrowing, ATeamAtTheTopKeepsTheDojoAloneAndEachLackBringsItsGuideBack) {
  struct Lack {
    const char* what;
    std::function<void()> lack;
    std::vector<int> kept;
  };
  const auto heroine = [this](int member) { return store->GetHero(Team()[member]->config->HeroId); };
  const Lack lacks[] = {
      {"nothing", [] {}, {7}},
      {"a card below her top level", [this] { Team()[1]->Level -= 1; }, {1, 7}},
      {"a card of five stars", [this] { Team()[2]->StarLevel = 5; }, {2, 7}},
      {"an unarmed card", [this] { Team()[0]->Weapon = nullptr; }, {4, 7}},
      {"a heroine to feed", [&] { heroine(0)->FavorLevel = 59; }, {7, 8}},
      {"a heroine to feed and no food",
       [&] {
         heroine(0)->FavorLevel = 1;
         while (!store->GetAllFoods().empty()) store->DeleteFood(store->GetAllFoods().begin()->first);
       },
       {7, 9}},
  };
  for (const Lack& lack : lacks) {
    store = test::LogInAs(test::SampleSnapshot("veteran"));
    SetUp();
    GrowToTheTop();
    lack.lack();
    EXPECT_THAT(Narrowed(), ElementsAreArray(lack.kept)) << lack.what;
  }
}

TEST_F(TeamNarrowing, DropsOnlyTheFirstRowOfAGuide) {
  GrowToTheTop();
  const FailGuideConfig* equip = FailGuideConfig::_()->GetData(4);
  std::vector<const FailGuideConfig*> list{equip, FailGuideConfig::_()->GetData(7), equip};
  FailGuidePanel::ListFilter(list);
  EXPECT_THAT(list, testing::ElementsAre(FailGuideConfig::_()->GetData(7), equip));
}

TEST_F(TeamNarrowing, NoColumnFillsTheModelNameThatAGuideHandsItsScreen) {
  for (const FailGuideConfig* row : FailGuideConfig::_()->GetDataList()) EXPECT_EQ(row->modelName, "") << row->id;
}

TEST(DefeatGuide, AScriptCleansTheMainCityAsTheGuideDoesWhenItIsBuilt) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<MainCity> city = MainCity::Instance();
  ASSERT_TRUE(ui->OpenWindow("FailGuidePanel"));
  EXPECT_FALSE(city->GetGameObject()->IsActiveSelf()) << "built over a hidden main city";
  city->GetGameObject()->SetActive(true);
  VordaLua::DoString("vorda.CBGameUIManager.Instance():GetPanel('FailGuidePanel'):CleanMainCity()");
  EXPECT_FALSE(city->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace vorda
