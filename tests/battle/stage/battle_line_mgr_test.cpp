// The pre-battle scene: the stage it loads and its preloading of the heroines' voices.
#include "battle/stage/battle_line_mgr.h"

#include <gmock/gmock.h>

#include "battle/engine/festra_debug.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/team_prefs.h"
#include "design/cards/card_config.h"
#include "design/stages/stage_config.h"
#include "engine/scene/game_object.h"
#include "player/card.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"

namespace vorda {
namespace {

/// The veteran's team of three cards, and one she has never filled.
constexpr int kTeam = 1;
constexpr int kEmptyTeam = 9;

TEST(BattleLineMgrTest, TheTeamsVoicesComeFirstAndTheFixedTeamsOnlyWithoutOne) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  // A stage fought with a fixed team of three.
  StageConfig& stage = *StageConfig::_()->GetData(101);
  stage.battleScene = "lesson";
  stage.ClearCombatData();

  TeamPrefs::_()->TeamID = kTeam;
  std::vector<std::string> lineup;
  for (const std::shared_ptr<Card>& card : TeamPrefs::_()->curTeam()->heroList) {
    lineup.push_back(card->config->IntrinsicPinyinName());
  }
  ASSERT_EQ(lineup.size(), 3u);
  EXPECT_EQ(BattleLineMgr::VoiceNames(&stage), lineup) << "the lineup, whatever the stage";

  TeamPrefs::_()->TeamID = kEmptyTeam;
  std::vector<std::string> fixed;
  for (const int id : {20012, 20022, 20032}) fixed.push_back(CardConfig::_()->GetData(id)->IntrinsicPinyinName());
  EXPECT_EQ(BattleLineMgr::VoiceNames(&stage), fixed);
  EXPECT_THAT(BattleLineMgr::VoiceNames(StageConfig::_()->GetData(102)), testing::IsEmpty());
}

TEST(BattleLineMgrTest, ATestSceneLoadsTheStageThatItsTestComponentNames) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  test::StartUi();
  const Handle<GameObject> scene = GameObject::Create("BattleLine");
  scene->AddComponent<BattleSceneTest>()->ID = 102;
  scene->AddComponent<BattleLineMgr>();
  test::StepFrames();
  EXPECT_EQ(StageLoading::Instance()->StageConfig, StageConfig::_()->GetData(102));
}

}  // namespace
}  // namespace vorda
