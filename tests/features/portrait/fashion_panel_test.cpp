/*
 * Drives the fashion panel over two chibi figures and checks that its weapon button gives the
 * first one the weapon attachment of the other clothes skin. The figures are built and stepped
 * before the panel opens, then taps go through the panel's real buttons. The result is read from
 * the first figure's skeleton and from the stored preferences.
 */
#include "features/portrait/panel/fashion_panel.h"

#include <gtest/gtest.h>

#include "design/cards/card_config.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/widgets/button.h"
#include "features/portrait/chibis.h"
#include "features/portrait/skeleton/insight.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

constexpr int kAkari = 20011;

class FashionPanels : public testing::Test {
 protected:
  // CreateSD makes a figure without an Insight, so one is added here; the frame that the test
  // steps afterwards lets it start.
  Handle<GameObject> Chibi(const char* name, float x) {
    const Handle<SpineAnimationMono> chibi = UtilGame::CreateSD(*CardConfig::_()->GetData(kAkari), nullptr);
    chibi->GetGameObject()->SetName(name);
    chibi->GetTransform()->SetPosition({x, 0, 0});
    chibi->GetGameObject()->AddComponent<Insight>();
    return chibi->GetGameObject();
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(FashionPanels, TheWeaponButtonDressesTheFirstFiguresWeaponFromTheOtherClothes) {
  const auto camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
  camera->GetTransform()->SetPosition({0, 0.6f, -10});
  camera->orthographicSize = 1.8f;
  camera->depth = -1;
  camera->backgroundColor = engine::Color(0.55f, 0.6f, 0.65f, 1);
  const Handle<GameObject> figureA = Chibi("figure_a", -1.2f);
  Chibi("figure_b", 1.2f);
  test::StepFrames();

  const auto panel = ui->Open<FashionPanel>();
  ASSERT_TRUE(panel);
  test::StepFrames(2);
  const auto skeleton = figureA->GetComponent<engine::SkeletonAnimation>()->GetSkeleton();
  const int weaponSlot = skeleton->GetData().GetSlotIndex(Insight::attachment_slot);
  // This is read before the tap, and the check below makes sure that the slot does not hold it
  // yet; otherwise the later equality would prove nothing.
  const auto fromB = skeleton->GetData().GetSkin("Clothes_B").GetAttachment(weaponSlot, Insight::attachment_slot);
  EXPECT_NE(skeleton->FindSlot(Insight::attachment_slot)->attachment, fromB);

  test::TapOn(panel->WeaponButton->GetButton());
  test::StepFrames(2);
  EXPECT_EQ(skeleton->FindSlot(Insight::attachment_slot)->attachment, fromB);
  // The preference keeps the attachment's name, not the skin that it came from.
  EXPECT_EQ(engine::Preferences::GetString("slot201"), fromB->name);

  test::TapOn(panel->ExternalWeaponButton->GetButton());
  test::StepFrames(2);
  // The second button must leave the panel open.
  EXPECT_TRUE(panel->HasShow());
  test::Picture("fashion_panel");
}

}  // namespace
}  // namespace vorda
