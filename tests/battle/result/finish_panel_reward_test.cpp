/*
 * Fills the reward section of the result screen from a prepared store and checks its cells, their
 * flight, the tutorial trigger and the fragment display. FirstClearRewards is the common path: it
 * puts the rewards into the store and a won result into the stage manager, shows the panel and
 * calls FillReward. Tests then start one effect, step frames and compare what the cells and texts
 * show.
 */
#include "battle/result/finish_panel_reward.h"

#include <gmock/gmock.h>

#include "battle/stage/stage_manager.h"
#include "core/events/world_event.h"
#include "core/text/format.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "features/guide/guide_manager.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"

namespace vorda {
namespace {

constexpr int kFirstStage = 101;
constexpr int kGold = 2;
constexpr int kStamina = 4;
constexpr int kCard = 20011;
/// Fragments of card 20011, which needs 20 of them.
constexpr int kFragment = 30011;

class FinishPanelRewardTest : public testing::Test {
 protected:
  void SetUp() override { engine::GameObject::Create("StageManager")->AddComponent<StageManager>(); }

  /// The reward section of the result screen, filled after a won first clear with these rewards.
  Handle<FinishPanelReward> FirstClearRewards(std::vector<Game::ItemData> firstRewards) {
    // The store and the battle result are set before the panel is shown, and FillReward comes
    // last, so it works from complete data. A test that wants ordinary drops sets DropList before
    // it calls this method.
    store->FirstWinDropList = std::move(firstRewards);
    store->_FirstReward = true;
    StageManager::Instance()->_PVEResult = Game::PvEBattleResult{.Result = true, .StageID = kFirstStage};
    const Handle<FinishPanelReward> reward =
        test::ShowUi("UIMain/Panels/FinishPanel")->GetComponentInChildren<FinishPanelReward>(true);
    reward->GetGameObject()->SetActive(true);
    reward->FillReward();
    return reward;
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(FinishPanelRewardTest, FindsAComponentByItsChildsPathAndNothingWithoutTheChildOrTheComponent) {
  const Handle<Transform> root = FirstClearRewards({})->GetTransform();
  EXPECT_TRUE(FinishPanelReward::FindAndGetComponent<engine::Text>(root, "Scroll View/txtAdditionTitle"));
  EXPECT_FALSE(FinishPanelReward::FindAndGetComponent<engine::Text>(root, "Scroll View/noSuchChild"));
  EXPECT_FALSE(FinishPanelReward::FindAndGetComponent<engine::Slider>(root, "Scroll View/txtAdditionTitle"));
  // A null root gives an empty handle too, just like a missing child or a child without the
  // component.
  EXPECT_FALSE(FinishPanelReward::FindAndGetComponent<engine::Text>(nullptr, "Scroll View/txtAdditionTitle"));
}

TEST_F(FinishPanelRewardTest, TheFlightEntranceGathersTheCellsAndSendsEachHomeBeforeItsEffect) {
  store->DropList = {{.ItemID = kGold, .Count = 150}, {.ItemID = kStamina, .Count = 2}};
  const Handle<FinishPanelReward> reward = FirstClearRewards({{.ItemID = kGold, .Count = 50}});
  // Taken before FlyReady moves the cells. The drops come first, so homes[1] is the stamina cell
  // and homes[2] the gold of the first clear; landed is filled in the same order, which lets the
  // two be compared by index.
  std::vector<Vector3> homes;
  for (const auto& cell : reward->DropCells()) homes.push_back(cell->Position());
  for (const auto& cell : reward->FirstRewardCells()) homes.push_back(cell->Position());
  reward->FlyReady();
  ASSERT_EQ(homes.size(), 3u);
  EXPECT_FALSE(reward->DropCells()[1]->GetGameObject()->IsActiveSelf()) << "hidden until its flight";
  EXPECT_NE(reward->DropCells()[1]->Position(), homes[1]) << "gathered at the centre";
  std::string order;
  reward->StartRoutine(reward->FlyOrder([&](bool) { order += "done "; }, [&] { order += "effect"; }));
  // The exact match fails if the effect has already run when the text is checked, so the flight
  // has to report its end in an earlier step than the effect, which then has 0.2 seconds to
  // follow.
  ASSERT_TRUE(test::StepUntil([&] { return order == "done "; }, 3));
  EXPECT_TRUE(test::StepUntil([&] { return order == "done effect"; }, 0.2));
  std::vector<Vector3> landed;
  for (const auto& cell : reward->DropCells()) landed.push_back(cell->Position());
  for (const auto& cell : reward->FirstRewardCells()) landed.push_back(cell->Position());
  for (size_t i = 0; i < homes.size(); ++i) {
    EXPECT_NEAR(glm::distance(landed[i], homes[i]), 0, 0.01) << i;
  }
}

TEST_F(FinishPanelRewardTest, TheTutorialHearsOfTheFirstCardAmongTheFirstClearRewards) {
  GuideManager::Init({}, false);
  std::vector<Handle<GameObject>> pointed;
  WorldEvent::RegisterEvent("guide_trigger_event", [&](const CBEvent& event) {
    // A body of another type leaves trigger empty, and the parameter picks the card's trigger out
    // from others under the same event name.
    const auto trigger = event.Body.As<GuideManager::GuideTrigger>();
    if (trigger && trigger->param == "FinishPanel_dropCard") pointed.push_back(trigger->paramGO);
  });
  const Handle<FinishPanelReward> reward =
      FirstClearRewards({{.ItemID = kGold, .Count = 50}, {.ItemID = kCard, .Count = 1}});
  // The gold at index 0 is passed over, since it is no card.
  EXPECT_EQ(reward->FirstRewardCardIndex(), 1);
  reward->FirstEffect();
  ASSERT_EQ(pointed.size(), 1u);
  // The tutorial is given the image inside the card's cell, not the cell itself.
  EXPECT_EQ(pointed[0], reward->FirstRewardCells()[1]->Find("Image")->GetGameObject());
}

TEST_F(FinishPanelRewardTest, AFirstClearOfFragmentsShowsHowFarTheirCardHasCome) {
  const int before = store->GetItemCount(kFragment);
  // The store already counts the five new fragments when the panel opens, as it would after the
  // reward has been granted.
  store->RefreshItem(kFragment, before + 5);
  const Handle<FinishPanelReward> reward = FirstClearRewards({{.ItemID = kFragment, .Count = 5}});
  reward->ShowFragment(nullptr);
  const Handle<GameObject> root = reward->GetTransform()->Find("cardfragment")->GetGameObject();
  ASSERT_TRUE(root->IsActiveSelf());
  EXPECT_FALSE(reward->GetTransform()->Find("FirstReward")->GetGameObject()->IsActiveSelf()) << "in its place";
  const auto value = test::Find<engine::Text>(root, "fragmentValue");
  // The card needs 20 fragments.
  EXPECT_EQ(value->GetText(), Format("{0}/20", before));
  test::StepSeconds(2.5);
  EXPECT_EQ(test::Find<engine::Text>(root, "txtAdd")->GetText(), "+5");
  // With 3 fragments before, the text would go from 3/20 to 8/20 and the slider would end at 0.4.
  EXPECT_FLOAT_EQ(test::Find<engine::Slider>(root, "fragmentSlider")->Value(), (before + 5) / 20.0f);
  // At the end the count is wrapped in a colour tag. The pattern asks for eight hex digits but
  // leaves the colour itself open.
  EXPECT_THAT(value->GetText(),
              testing::MatchesRegex("<color=#[0-9A-F]{8}>" + std::to_string(before + 5) + "</color>/20"));
}

}  // namespace
}  // namespace vorda
