/*
 * Puts the guide's touch restriction on a panel and takes it off again, reading from the canvas
 * groups whether an object would take hits at each stage. The fixture opens a probe panel for each
 * test and keeps its button as the forced target. A restriction runs from StartSpecialTouch to
 * EndSpecialTouch, with RestoreSpecialUITouch as the half step between them, and the last test
 * drives the lookup of a recorded group directly.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas/canvas_group.h"
#include "features/guide/guide_manager.h"
#include "ui/framework/panel_fixture.h"

namespace vorda {
namespace {

using engine::CanvasGroup;

class GuideTouch : public test::PanelFixture {
 protected:
  GuideTouch() {
    Start();
    probe = ui->OpenWindow<test::ProbePanel>();
    button = probe->btnGo->Source();
  }

  static bool TakesHits(Handle<GameObject> object) { return CanvasGroup::EffectOn(object).blocksRaycasts; }

  Handle<test::ProbePanel> probe;
  Handle<GameObject> button;
};

TEST_F(GuideTouch, AForcedTapLeavesOnlyItsTargetTakingHitsAndTheEndPutsEverythingBack) {
  GuideManager::StartSpecialTouch(button);
  EXPECT_TRUE(TakesHits(button));
  EXPECT_FALSE(TakesHits(probe->icon->GetGameObject()));
  EXPECT_FALSE(TakesHits(probe->Source()));

  GuideManager::EndSpecialTouch();
  EXPECT_TRUE(TakesHits(button));
  EXPECT_TRUE(TakesHits(probe->icon->GetGameObject()));
  EXPECT_FALSE(button->GetComponent<CanvasGroup>()) << "the group that the guide added is gone";
  EXPECT_FALSE(probe->Source()->GetComponent<CanvasGroup>());
}

TEST_F(GuideTouch, AGroupOfItsOwnGetsItsStateBackAndASecondForcedTapOnTheTargetIsExemptedAgain) {
  const Handle<CanvasGroup> own = button->AddComponent<CanvasGroup>();
  // Switched off beforehand, so that the end must give back this value and not a default.
  own->interactable = false;
  GuideManager::StartSpecialTouch(button);
  EXPECT_TRUE(own->ignoreParentGroups && own->blocksRaycasts);

  // The tap gives the exemption up while the rest stays switched off, until the next forced sub-step.
  GuideManager::RestoreSpecialUITouch();
  EXPECT_FALSE(own->ignoreParentGroups);
  EXPECT_FALSE(TakesHits(button));
  GuideManager::StartSpecialTouch(button);
  EXPECT_TRUE(TakesHits(button));

  GuideManager::EndSpecialTouch();
  EXPECT_FALSE(own->interactable);
  EXPECT_TRUE(own->blocksRaycasts);
  EXPECT_FALSE(own->ignoreParentGroups);
  EXPECT_TRUE(TakesHits(probe->icon->GetGameObject()));
}

TEST_F(GuideTouch, AGroupLostWithItsPanelIsFoundAgainInThePoolWhenNoneStandsAtItsPath) {
  const Handle<Transform> root = ui->Root()->GetTransform();
  // This one stands at the recorded path but has no group, so the search has to go on to the pool.
  GameObject::Create<RectTransform>("Spot", root);
  const Handle<GameObject> pool =
      root->Find("UIPool") ? root->Find("UIPool")->GetGameObject() : GameObject::Create<RectTransform>("UIPool", root);
  const Handle<CanvasGroup> parked =
      GameObject::Create<RectTransform>("Spot", pool->GetTransform())->AddComponent<CanvasGroup>();
  parked->blocksRaycasts = false;
  // The recorded state names BlocksRaycasts alone: restoring it turns blocksRaycasts on and leaves
  // interactable off.
  GuideManager::AddCanvasGroupInfo(nullptr, "Spot", GuideManager::CanvasGroupStatus::BlocksRaycasts);

  GuideManager::EnableUITouch();
  EXPECT_TRUE(parked->blocksRaycasts);
  EXPECT_FALSE(parked->interactable);
}

}  // namespace
}  // namespace vorda
