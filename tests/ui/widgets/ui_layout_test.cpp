/*
 * Checks the static UI helpers that measure positions, clamp points, fill counters and show or
 * hide platform marks. The cases build bare objects in code, call a helper and read the result
 * straight from the objects, without stepping frames. The stamina counter also depends on the
 * logged-in player's store, which must be filled before the call.
 */
#include "ui/widgets/screen/ui_layout.h"

#include <gmock/gmock.h>

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "net/session/login_user_data.h"
#include "player/player_resources.h"
#include "support/player.h"
#include "ui/displays/resource_counters.h"

namespace vorda {
namespace {

// Position and scale are set after parenting and are relative to the parent. A null parent makes a
// top-level object.
Handle<Transform> Make(const std::string& name, Handle<Transform> parent, Vector3 position, float scale) {
  const Handle<Transform> made = GameObject::Create<RectTransform>(name, parent)->GetTransform();
  made->SetLocalPosition(position);
  made->SetLocalScale(Vector3(scale));
  return made;
}

TEST(UiLayout, APositionIsMeasuredUpToTheUiRootAndSurvivesAZeroScale) {
  const Handle<Transform> root = Make("GameUIRoot", nullptr, {500, 500, 0}, 7);
  const Handle<Transform> parent = Make("Panel", root, {100, 0, 0}, 1);
  const Handle<Transform> child = Make("Btn", parent, {10, 20, 0}, 2);
  // The child's offset is divided by its own scale of 2: 100 + 10 / 2 = 105 and 0 + 20 / 2 = 10.
  // The root's position and scale do not enter.
  EXPECT_EQ(UtilGame::GetPosition(child), Vector3(105, 10, 0));
  parent->SetLocalScale(Vector3(0));
  EXPECT_EQ(UtilGame::GetPosition(child), Vector3(105, 10, 0)) << "an opening panel has scale 0";
  EXPECT_EQ(UtilGame::GetFullName(child), "GameUIRoot/Panel/Btn");
  UtilGame::ChangeLayerRecursively(parent, 5);
  EXPECT_EQ(child->GetGameObject()->Layer(), 5);
  // The search begins at the object itself, so its own component wins over the parent's.
  EXPECT_EQ(UtilGame::FindComponetInParent<RectTransform>(child), child->GetComponent<RectTransform>());
}

TEST(UiLayout, ClampKeepsAPointInABoxAroundZero) {
  Vector2 point{300, -50};
  // The second argument is the full size of the box, so the limits are ±200 and ±30. The point is
  // changed in place.
  UtilGame::Clamp(point, {400, 60});
  EXPECT_EQ(point, Vector2(200, -30));
}

TEST(UiLayout, CountersReadCurrentOfMaximum) {
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  store->Stamina = 35;
  store->_LimitData.MaxStamina = 120;
  const auto label = GameObject::Create<RectTransform>("count")->AddComponent<engine::Text>();
  // The label is the sole argument; both numbers come from the store that the login set up.
  UtilGame::ShowStamina(label);
  EXPECT_EQ(label->GetText(), "35/120");
}

TEST(UiLayout, APlatformWithoutStartGiftOrDisabledLookHidesTheGameCentre) {
  const auto platform = GameObject::Create<RectTransform>("platform")->AddComponent<engine::Button>();
  for (const char* mark : {"vip", "svip", "wx"}) GameObject::Create<RectTransform>(mark, platform->GetTransform());
  const auto center = GameObject::Create<RectTransform>("center")->AddComponent<engine::Button>();
  // Level 2 shows svip and hides vip. The marks are children found by name, so they must exist
  // before the call.
  UtilGame::ShowYorvaneInfo(platform, center, PlatformEnum::ZR, false, 2);
  EXPECT_FALSE(center->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(platform->GetGameObject()->FindInTree("svip")->IsActiveSelf());
  EXPECT_FALSE(platform->GetGameObject()->FindInTree("vip")->IsActiveSelf());
  UtilGame::ShowYorvaneInfo(platform, center, PlatformEnum::None, true, 0);
  EXPECT_FALSE(platform->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace vorda
