#include "ui/displays/portraits.h"

#include <gmock/gmock.h>

#include "design/heroes/painting_config.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "support/player.h"

namespace vorda {
namespace {

constexpr int kAkariPainting = 101;
/// Where the portrait rig puts "headtop": 1146 of its units, at 100 to a world unit.
constexpr float kHeadtop = 11.46f;

class Portraits : public testing::Test {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(Portraits, APortraitPutsTheTopOfItsHeadAtTheAskedHeight) {
  const auto content = GameObject::Create<RectTransform>("content", ui->Root()->GetTransform());
  content->GetComponent<RectTransform>()->SetSizeDelta({400, 600});
  std::string started;
  UtilGame::SetCharater(content->GetTransform(), kAkariPainting, 0.5f, 0.9f);
  const Handle<GameObject> portrait =
      UtilGame::SetCharater(content->GetTransform(), kAkariPainting, 0.5f, 0.9f, "", SceneType::Normal,
                            [&](Handle<engine::SkeletonGraphic> graphic) { started = graphic->animationName; });
  ASSERT_TRUE(portrait);
  test::StepFrames();
  EXPECT_EQ(content->GetTransform()->Children().size(), 1u);
  EXPECT_NEAR(portrait->GetTransform()->LocalPosition().y, 540 - 300 - 100 * kHeadtop * 0.5f, 0.5f);
  EXPECT_EQ(portrait->GetTransform()->LocalScale(), Vector3(0.5f));
  EXPECT_EQ(started, "base_01");
  test::StepFrames(5);
  test::Picture("portrait");
  EXPECT_FALSE(UtilGame::SetCharater(content->GetTransform(), 999999, 1));
  EXPECT_TRUE(content->GetTransform()->Children().empty());
}

}  // namespace
}  // namespace vorda
