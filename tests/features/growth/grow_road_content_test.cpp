#include "features/growth/grow_road_content.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/image.h"
#include "player/store_fixture.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/ui.h"

namespace vorda {
namespace {

constexpr int kSide = 100;
constexpr Vector2 kMiddle{667, 375};

/// Opaque but for the lower left quarter.
Owned<engine::Texture> Portrait() {
  engine::Bitmap pixels(kSide, kSide, engine::Color32(255, 255, 255, 255));
  for (int y = kSide / 2; y < kSide; ++y) {
    for (int x = 0; x < kSide / 2; ++x) pixels.At(x, y).a = 0;
  }
  return MakeOwned<engine::Texture>(std::move(pixels));
}

class GrowRoadBoard : public StoreTest {
 protected:
  GrowRoadBoard() {
    for (const char* hero : {"1", "999"}) {
      const Handle<RectTransform> slot =
          RectTransform::Of(GameObject::Create<RectTransform>(hero, board->GetTransform()));
      slot->SetSizeDelta({kSide, kSide});
      const auto image = slot->GetGameObject()->AddComponent<engine::Image>();
      image->SetSprite(sprite);
      // The hero without a growth road lies under the other, a little to the left.
      if (std::string(hero) == "999") slot->SetAnchoredPosition({-kSide / 2, 0});
    }
    board->GetTransform()->Child(0)->SetAsLastSibling();
    test::StepFrames();
    content->Load();
  }

  Handle<GameObject> board = test::MakeUiRoot();
  Owned<engine::Texture> texture = Portrait();
  Owned<engine::Sprite> sprite = MakeOwned<engine::Sprite>(texture);
  Handle<GrowRoadContent> content = board->AddComponent<GrowRoadContent>();
};

TEST_F(GrowRoadBoard, ShowsWhoHasARoadAndFindsThePressedHeroByHerOpaquePixels) {
  EXPECT_EQ(test::Find<engine::Image>(board, "1")->GetColor(), Color::kWhite);
  EXPECT_EQ(test::Find<engine::Image>(board, "999")->GetColor(), Color::kBlack);

  test::Tap(kMiddle + Vector2(10, 10));
  EXPECT_EQ(content->pressedHeroID, 1);
  // Her transparent corner lets the press through to the one below.
  test::Tap(kMiddle + Vector2(-20, -20));
  EXPECT_EQ(content->pressedHeroID, 999);
  // Asked of one image, as a script may.
  const Handle<engine::Image> upper = test::Find<engine::Image>(board, "1");
  EXPECT_FALSE(content->OnMouseMove(kMiddle + Vector2(-20, -20), upper));
  EXPECT_TRUE(content->OnMouseMove(kMiddle + Vector2(20, 20), upper));
  // The point is kept in the image's own coordinates even where the image has no picture to read.
  upper->SetSprite(nullptr);
  EXPECT_FALSE(content->OnMouseMove(kMiddle + Vector2(-20, -20), upper));
  EXPECT_EQ(content->end, Vector2(-20, -20));
  EXPECT_EQ(content->pressedHeroID, 1);
}

}  // namespace
}  // namespace vorda
