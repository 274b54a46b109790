// The tap effect, pages added to panels, effects kept at the UI's scale and how long animator clips run.
#include <gmock/gmock.h>

#include "assets/asset_bundle_manager.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/ui.h"
#include "ui/displays/effect_loading.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/effects/keep_scale.h"
#include "ui/widgets/screen/animator_times.h"
#include "ui/widgets/screen/ui_layout.h"

namespace vorda {
namespace {

TEST(UiHelpers, TheTapEffectPlaysUnderThePointerAtTheOrderAsked) {
  test::StartUi();
  const Handle<CBEffectPool> pool = CBEffectPool::Instance();
  const Vector2 pointer(300, 200);
  // The pointer has to be in place before the effect is asked for, because ShowClickEffect is
  // given an order but no position.
  test::MoveTo(pointer);
  UtilGame::ShowClickEffect(20000);

  // The pool plays a copy of a holder named after the effect, with the template's object as its first child.
  Handle<EffectGroup> group;
  // The effect is looked up in the scene by its holder's name. A group at the root has no parent,
  // so the holder is tested before its name is read.
  for (const Handle<EffectGroup> found : engine::Scenes::FindComponents<EffectGroup>()) {
    const Handle<Transform> holder = found->GetTransform()->Parent();
    if (holder && holder->GetGameObject()->Name() == "Effect/Prefabe/uieffect_dianji") group = found;
  }
  ASSERT_TRUE(group);
  const Handle<GameObject> effect = group->GetTransform()->Parent()->GetGameObject();
  // The expected place is the pointer seen through the effect camera at a depth of 10. Only x and
  // y are compared.
  const Vector3 expected = pool->EffectCamera()->ScreenToWorldPoint(Vector3(pointer, 10));
  EXPECT_NEAR(effect->GetTransform()->Position().x, expected.x, 1e-3f);
  EXPECT_NEAR(effect->GetTransform()->Position().y, expected.y, 1e-3f);
  const auto renderers = group->GetComponentsInChildren<engine::Renderer>();
  ASSERT_FALSE(renderers.empty());
  for (const Handle<engine::Renderer> renderer : renderers) {
    EXPECT_GT(renderer->sortingOrder, 20000) << renderer->GetGameObject()->Name();
  }
  // A little over the effect's one second. The holder is switched off and not destroyed, so its
  // handle can still be asked.
  test::StepSeconds(1.1);
  EXPECT_FALSE(effect->IsActiveSelf()) << "gone after its second";
}

TEST(UiHelpers, APageAddedToAPanelDrawsItsCanvasesOverThePanel) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<CBBridgePanelBase> panel = ui->OpenWindow("SampleLetterPanel");
  ASSERT_TRUE(panel);
  const Handle<GameObject> page = UtilGame::AddPanelSubObj("UIMain/Panels/StoryPanel", panel);
  ASSERT_TRUE(page);
  // A second copy, made straight from the prefab and never added to a panel, supplies the sorting
  // orders as authored to compare with.
  const Handle<GameObject> authored = AssetBundleManager::Instance()->InstantiatePrefab("UIMain/Panels/StoryPanel");
  const auto canvases = page->GetComponentsInChildren<engine::Canvas>(true);
  const auto asAuthored = authored->GetComponentsInChildren<engine::Canvas>(true);
  ASSERT_EQ(canvases.size(), asAuthored.size());
  ASSERT_FALSE(canvases.empty());
  // Every canvas, inactive ones too, moves by the panel's place among the others and keeps its order within the page.
  const int shift = canvases[0]->sortingOrder - asAuthored[0]->sortingOrder;
  // Without a shift the loop below would also pass for a page that was never raised. With a shift
  // of 100, for instance, canvases authored at 1 and 3 would have to stand at 101 and 103.
  EXPECT_NE(shift, 0);
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    EXPECT_EQ(canvases[i]->sortingOrder - asAuthored[i]->sortingOrder, shift) << canvases[i]->GetGameObject()->Name();
  }
  // A page that does not exist gives null, even with a valid panel.
  EXPECT_FALSE(UtilGame::AddPanelSubObj("UIMain/Panels/NoSuchPage", panel));
}

TEST(UiHelpers, AnEffectKeptAtTheUiScaleGetsOneScalerHoweverOftenItIsAsked) {
  test::StartUi();
  const auto parent = GameObject::Create<RectTransform>("holder");
  // The effect needs a parent here, since the scaler takes the parent's transform as its target.
  const auto effect = GameObject::Create<RectTransform>("effect", parent->GetTransform());
  UtilGame::RescaleObj(effect);
  UtilGame::RescaleObj(effect);
  EXPECT_EQ(effect->GetComponents<KeepScale>().size(), 1u);
  EXPECT_EQ(effect->GetComponent<KeepScale>()->target, parent->GetTransform());
}

TEST(UiHelpers, AnimatorTimesReadTheFirstLayersClip) {
  // Builds an animator with two states whose clips last until their final keys, 0.8 seconds for
  // open and 0.4 for close. No state is asked for, so the first one, open, is the one that plays.
  const Handle<GameObject> root = test::ShowUiFrom(R"(
{size: 100, components: {Animator: {machine: {states: [
  {name: open, tracks: [{property: RectTransform.anchoredPosition.x, keys: [[0, 0], [0.8, 10]]}]},
  {name: close, tracks: [{property: RectTransform.anchoredPosition.x, keys: [[0, 10], [0.4, 0]]}]}]}}}}
)");
  const auto animator = root->GetComponent<engine::Animator>();
  test::StepSeconds(0.2);
  // Without a name the length is that of the clip now playing; with a name it is that state's
  // clip, whether it plays or not.
  EXPECT_FLOAT_EQ(UtilGame::GetAnimatorTime(animator), 0.8f);
  EXPECT_FLOAT_EQ(UtilGame::GetAnimatorTime(animator, "close"), 0.4f);
  EXPECT_EQ(UtilGame::GetAnimatorTime(animator, "missing"), 0);
  // The play time is a share of the clip and not a number of seconds: 0.2 of 0.8 seconds is 0.25.
  // The tolerance of 0.05 allows for 0.04 seconds of frame timing.
  EXPECT_NEAR(UtilGame::GetAnimatorPlayTime(animator, "open"), 0.25f, 0.05f);
  EXPECT_EQ(UtilGame::GetAnimatorPlayTime(animator, "close"), 0) << "not the current state";
  // A null animator counts as having no clip and gives 0, as an unknown state does.
  EXPECT_EQ(UtilGame::GetAnimatorTime(nullptr), 0);
}

}  // namespace
}  // namespace vorda
