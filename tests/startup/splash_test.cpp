/*
 * Steps the splash screens frame by frame against a start-up scene parsed from inline JSON, and
 * follows the fade states to the point where that scene replaces them. The fixture builds a 1334
 * by 750 canvas, configures the component and then activates it, so its tests begin with an active
 * splash. The other cases do without the fixture: one runs on a scratch package folder, the other
 * only reads reflection data.
 */
#include <gmock/gmock.h>

#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/object/reflection.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "startup/splash/rw_splash_screens.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace vorda {
namespace {

using Status = RWSplashScreens::FadeStatus;

class Splash : public testing::Test {
 protected:
  Splash() {
    // The lambda reads startup through this; the member is already loaded, because member
    // initialisers run before the constructor body. Any other scene name yields null.
    engine::Scenes::SetSource([this](std::string_view name) -> Handle<engine::Template> {
      return name == RWSplashScreens::kStartupScene ? startup.get() : nullptr;
    });
    const Handle<GameObject> canvas = GameObject::Create<engine::RectTransform>("SplashCanvas");
    // The object stays inactive until the canvas, the level and the timings are set, so activation
    // finds them all in place.
    canvas->SetActive(false);
    canvas->AddComponent<engine::Canvas>();
    const Handle<engine::RectTransform> rect = engine::RectTransform::Of(canvas);
    rect->SetSizeDelta({1334, 750});
    splash = canvas->AddComponent<RWSplashScreens>();
    splash->canvasRT = rect;
    splash->levelToLoad = RWSplashScreens::kStartupScene;
    splash->m_waitTime = 1;
    splash->m_fadeSpeed = 0.5f;
    canvas->SetActive(true);
  }

  // The object of this name is a child in the start-up template, so finding it shows that the
  // scene was activated.
  bool Arrived() const { return static_cast<bool>(engine::Scenes::FindObject("Arrived")); }

  engine::Owned<engine::Template> startup =
      engine::Template::Load("StartupScene", engine::Json::Parse(R"({"children": [{"name": "Arrived"}]})"));
  Handle<RWSplashScreens> splash;
};

TEST_F(Splash, HoldsTheStartUpSceneUntilTheLastPictureBeginsToFade) {
  test::StepFrames(1, 0.1);
  ASSERT_EQ(splash->imgList.size(), 2u);
  // The first path is on top and fades first; the second waits opaque beneath it.
  EXPECT_EQ(splash->imgList[1]->GetGameObject()->Name(), "splashImage/splash");
  EXPECT_EQ(splash->imgIndex, 1);
  for (const Handle<engine::Image>& image : splash->imgList) {
    ASSERT_TRUE(image->GetMaterial());
    EXPECT_EQ(image->GetMaterial()->GetColor(), engine::Color::kWhite);
  }
  ASSERT_TRUE(splash->asyncOperation);
  EXPECT_FALSE(splash->asyncOperation->allowActivation);

  std::vector<Status> seen;
  // The handle is tested before each read because the scene change destroys the component. A
  // hundred steps of 0.1 s cap the wait at ten seconds.
  while (splash && splash->m_status != Status::FadeFinish && seen.size() < 100) {
    test::StepFrames(1, 0.1);
    // Only changes are recorded, so a state that lasts many frames appears once in the sequence.
    if (splash && (seen.empty() || seen.back() != splash->m_status)) seen.push_back(splash->m_status);
    if (splash && splash->m_status != Status::FadeFinish) EXPECT_FALSE(splash->asyncOperation->allowActivation);
  }
  EXPECT_THAT(seen, testing::ElementsAre(Status::FadeIn, Status::FadeOut, Status::FadeWaiting, Status::FadeIn,
                                         Status::FadeOut, Status::FadeFinish));
  EXPECT_TRUE(splash->asyncOperation->allowActivation);
  test::StepFrames(2, 0.1);
  EXPECT_TRUE(Arrived());
  EXPECT_FALSE(splash);
}

TEST_F(Splash, CoversTheCanvasInTheProportionsOfThePicturesTexture) {
  // A sprite of an atlas may be shaped otherwise than the texture that the fit reads.
  engine::Texture wide(engine::Bitmap(200, 100));
  Sprite sprite(&wide);
  sprite.size = {100, 100};
  const Handle<engine::Image> image =
      GameObject::Create<engine::RectTransform>("Picture")->AddComponent<engine::Image>();
  image->SetSprite(&sprite);
  // The texture is 2:1, so filling the height of 750 gives a width of 1500, which covers 1334.
  // Fitting the width instead would give a height of 667 and leave a gap, and the square sprite
  // size would give a square result.
  splash->ProcessBgImg_for_android(image);
  EXPECT_EQ(image->GetRectTransform()->SizeDelta(), engine::Vector2(1500, 750));
}

TEST(SplashScenes, APackageWithoutTheTwoScenesIsNamedAndTheStartUpSceneIsStillLoaded) {
  engine::Folders::UsePackage(test::ScratchFolder());
  // Both errors are announced before the canvas is activated, since the component reports them
  // once it runs.
  test::ExpectError("Built-in resources");
  test::ExpectError("Invalid levelToLoad value.");
  const Handle<GameObject> canvas = GameObject::Create<engine::RectTransform>("SplashCanvas");
  canvas->SetActive(false);
  const Handle<RWSplashScreens> splash = canvas->AddComponent<RWSplashScreens>();
  splash->levelToLoad = RWSplashScreens::kStartupScene;
  canvas->SetActive(true);
  test::StepFrames(2);
  EXPECT_TRUE(splash->asyncOperation);
}

TEST(SplashMovie, ItsEndIsHandedThePlayerThatReachedIt) {
  const auto end = engine::ClassOf<RWSplashScreens>().FindMethods("EndReached").methods;
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(end[0]->Parameters().size(), 1u);
}

}  // namespace
}  // namespace vorda
