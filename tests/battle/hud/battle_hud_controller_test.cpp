/*
 * Plays pop-up numbers through the controller and checks their position, life, drawing order,
 * colour and reuse. The controller keeps its pop-ups as children, and one that has finished is
 * moved to a hiding place and handed out again, so the tests tell living ones apart by IsPlaying.
 * The colour tests take a view straight from a template and call its OnUpdate themselves, which
 * gives them exact ages without the controller's stepping. The remaining checks use reflection to
 * confirm what scripts can reach by name.
 */
#include "battle/hud/battle_hud_controller.h"

#include <gmock/gmock.h>

#include "engine/object/reflection.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "support/bundles.h"
#include "support/frames.h"

namespace vorda {
namespace {

class BattleHUDControllerTest : public testing::Test {
 protected:
  BattleHUDControllerTest() {
    test::StartBundles();
    hud = BattleHUDController::Create(GameObject::Create("Game"), true);
  }

  /// The one pop-up that plays.
  Handle<BattleHUDView> Living() const {
    // Finished pop-ups stay among the children, and a child need not be a pop-up, so both are
    // passed over. With several playing, the first in child order is returned.
    for (const Handle<Transform> child : hud->GetTransform()->Children()) {
      const Handle<BattleHUDView> view = child->GetGameObject()->GetComponent<BattleHUDView>();
      if (view && view->IsPlaying()) return view;
    }
    return nullptr;
  }

  // A text has no order of its own here; it draws with the nearest canvas above it.
  static int Order(const Handle<engine::Text>& text) {
    return engine::Canvas::Above(text->GetGameObject())->SortingOrder();
  }

  Handle<BattleHUDController> hud;
};

TEST_F(BattleHUDControllerTest, APopUpLivesForItsDurationAndIsThenReused) {
  hud->Play("-91", "", "hit", {1, 2, 0}, nullptr, false);
  const Handle<BattleHUDView> view = Living();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->NumberText->GetText(), "-91");
  EXPECT_EQ(view->GetTransform()->Position(), Vector3(1, 2, 0));
  test::StepSeconds(0.4f);
  // The pop-up has risen from its start at 2 while it still counts as living.
  EXPECT_GT(view->GetTransform()->Position().y, 2.1f);
  EXPECT_EQ(hud->LivingCount(), 1);

  test::StepSeconds(0.5f);
  EXPECT_EQ(hud->LivingCount(), 0);
  // After 0.4 + 0.5 = 0.9 seconds the view has been parked, not destroyed, so the handle taken
  // earlier remains usable and the next play returns the same view.
  EXPECT_EQ(view->GetTransform()->Position(), BattleHUDView::HIDE_POS);
  hud->Play("-7", "", "hit", {0, 0, 0}, nullptr, false);
  EXPECT_EQ(Living(), view);
}

// Scripts move a pop-up by the node that it keeps.
TEST_F(BattleHUDControllerTest, APopUpGivesTheNodeItKeeps) {
  const auto members = engine::ClassOf<BattleHUDView>().FindMethods("TransformCache").methods;
  // Exactly one method, without parameters, so a script's call by name has a single overload to
  // land on.
  ASSERT_EQ(members.size(), 1u);
  EXPECT_TRUE(members[0]->Parameters().empty());
  hud->Play("-3", "", "hit", {0, 0, 0}, nullptr, false);
  const Handle<BattleHUDView> view = Living();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->TransformCache(), view->GetTransform());
}

TEST_F(BattleHUDControllerTest, AnUnknownKindShowsNothingAndANewerPopUpDrawsAbove) {
  hud->Play("1", "", "poison", {0, 0, 0}, nullptr, false);
  EXPECT_EQ(hud->LivingCount(), 0);

  hud->Play("-1", "", "hit", {0, 0, 0}, nullptr, false);
  const Handle<BattleHUDView> first = Living();
  hud->Play("-2", "", "hit", {0, 0, 0}, nullptr, false);
  EXPECT_EQ(hud->LivingCount(), 2);
  Handle<BattleHUDView> second;
  // Living() would stop at the first playing child, so the other one is searched for by leaving
  // out the view already known.
  for (const Handle<Transform> child : hud->GetTransform()->Children()) {
    const Handle<BattleHUDView> view = child->GetGameObject()->GetComponent<BattleHUDView>();
    if (view && view->IsPlaying() && view != first) second = view;
  }
  ASSERT_TRUE(second);
  EXPECT_EQ(Order(second->NumberText), Order(first->NumberText) + 1);
  // Orders count up from 20000, and the unknown kind played before used none of them.
  EXPECT_EQ(Order(first->NumberText), 20000);
}

TEST_F(BattleHUDControllerTest, PopUpsStartWhereTheyAreToldEvenOverOneAnother) {
  for (const char* number : {"-1", "-22", "-333"}) hud->Play(number, "", "hit", {2, 1, 0}, nullptr, false);
  test::StepSeconds(0.1f);
  std::vector<float> heights;
  for (const Handle<Transform> child : hud->GetTransform()->Children()) {
    const Handle<BattleHUDView> view = child->GetGameObject()->GetComponent<BattleHUDView>();
    if (view && view->IsPlaying()) heights.push_back(view->GetTransform()->Position().y);
  }
  ASSERT_EQ(heights.size(), 3);
  // Exact equality holds because the three began at one point and took the same steps; any pushing
  // apart would show as a difference.
  EXPECT_EQ(heights[0], heights[1]);
  EXPECT_EQ(heights[1], heights[2]);
}

TEST_F(BattleHUDControllerTest, TheBirthOffsetIsAddedOnlyWhenAsked) {
  const Vector3 offset = hud->GetHUDEffect("crit")->BirthOffsetPos;
  hud->Play("250", "Critical", "crit", {0, 1, 0}, nullptr, true);
  EXPECT_EQ(Living()->GetTransform()->Position(), Vector3(0, 1, 0) + offset);
  EXPECT_EQ(Living()->TypeText->GetText(), "Critical");
  // An empty name falls back to the default effect, whereas the unknown name "poison" shows
  // nothing.
  EXPECT_EQ(hud->GetHUDEffect("")->EffectName, "default");
}

TEST_F(BattleHUDControllerTest, TheOverlayBlendsByItsAgeOverTheWindowsWidth) {
  const Handle<BattleHUDView> view = engine::Instantiate(hud->ListTemplates()[0].HUDView);
  HUDEffectDB effect = HUDEffectDB::GetDefaultDB();
  // A fully transparent overlay makes any share of it that is left visible as a loss of alpha and
  // red.
  effect.OverlayColor = {0, 0, 0, 0};
  effect.OverlayValidRange = {0.1f, 0.3f};
  effect.NumberEndAlpha = 0;
  view->SetColor({1, 1, 1, 1}, {1, 1, 1, 1});
  view->Play({0, 0, 0}, &effect, "5", "");
  // The blend is the age divided by the window's width, not the progress from the window's start:
  // 0.2 / (0.3 - 0.1) = 1, so the text already has its own colour. Progress from the start would
  // give 0.5.
  view->OnUpdate(0.2f);
  EXPECT_NEAR(view->NumberText->GetColor().a, 1, 1e-6);
  EXPECT_NEAR(view->NumberText->GetColor().r, 1, 1e-6);
  // Updates add up to an age of 0.2 + 0.3 = 0.5, past the window, so only the fade remains: from
  // alpha 1 towards the end alpha of 0 along the curve.
  view->OnUpdate(0.3f);
  EXPECT_FLOAT_EQ(view->NumberText->GetColor().a, 1 - effect.NumberAlphaCurve.Evaluate(0.5f));
}

TEST_F(BattleHUDControllerTest, APlayingPopUpsTextsAreOutlinedInBlackWhateverTheirTemplateSays) {
  const Handle<BattleHUDView> shown = hud->ListTemplates()[0].HUDView;
  // Red on the template, so a black outline on the copy can only have been set by playing it.
  shown->NumberText->SetOutline({1, 0, 0, 1}, shown->NumberText->OutlineWidth());
  const Handle<BattleHUDView> view = engine::Instantiate(shown);
  HUDEffectDB effect = HUDEffectDB::GetDefaultDB();
  view->Play({0, 0, 0}, &effect, "5", "");
  view->OnUpdate(0.1f);
  EXPECT_EQ(view->NumberText->OutlineColor(), engine::Color::kBlack);

  // Blended from a white overlay a quarter of the way back to black, in whole steps of a byte.
  effect.OverlayColor = engine::Color::kWhite;
  effect.OverlayValidRange = {0.1f, 0.3f};
  view->Play({0, 0, 0}, &effect, "5", "");
  view->OnUpdate(0.15f);
  // An age of 0.15 over a width of 0.2 is 0.75 of the way to black. A quarter of white is left,
  // 0.25 * 255 = 63.75, which rounds to 64.
  EXPECT_EQ(view->NumberText->OutlineColor(), engine::Color(64 / 255.0f, 64 / 255.0f, 64 / 255.0f, 1));
}

TEST(BattleHUDReflection, ScriptsReachTheHooksAroundSavingAndLoading) {
  for (const char* owner : {"BattleHUDController", "BattleHUDEffectDB"}) {
    for (const char* hook : {"OnBeforeSerialize", "OnAfterDeserialize"}) {
      EXPECT_THAT(engine::GetClass(owner).FindMethods(hook).methods, testing::SizeIs(1)) << owner << " " << hook;
    }
  }
}

}  // namespace
}  // namespace vorda
