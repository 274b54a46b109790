/*
 * Checks the effect that captures a camera's picture, blurs and darkens it, and keeps it as a
 * texture. CaptureScreen records a command list that lasts until the end of the frame, so the
 * tests read the recorded steps before stepping and the pixels after it. The fixture sets up a
 * small scene whose sizes and colours can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "support/frames.h"
#include "support/pictures.h"
#include "ui/effects/capture_screen_blured_effect.h"

namespace vorda {
namespace {

using Kind = engine::CommandList::Step::Kind;
using Rate = CaptureScreenBluredEffect::DesamplingRateType;

constexpr char kCopy[] = "BluredEffect_CopyID_Key";
constexpr char kOne[] = "BluredEffect_EffectID1_Key";
constexpr char kTwo[] = "BluredEffect_EffectID2_Key";

/// A camera of 160 by 80 pixels that sees a white square, 40 pixels wide, in the middle of a black field.
class CaptureScreenTest : public testing::Test {
 protected:
  CaptureScreenTest() {
    engine::Graphics::OpenDevice();
    engine::Screen::Resize(160, 80);
    camera->GetTransform()->SetPosition({0, 0, -10});
    // Half the view's height is 40 units on a screen 80 pixels high, so one unit is one pixel, and
    // at one pixel per unit the sprite covers 40 of them.
    camera->orthographicSize = 40;
    const auto square = GameObject::Create("Square")->AddComponent<engine::SpriteRenderer>();
    sprite.pixelsPerUnit = 1;
    // The renderer is given the address of the fixture's own sprite, which must therefore outlive
    // every frame that draws the square.
    square->sprite = &sprite;
    effect->m_camera = camera;
    effect->m_shader = engine::Shader::Find("Hidden/FastBlur");
    effect->m_blackFactor = 0.5f;
    effect->m_desamplingRate = Rate::Rate_2;
    effect->m_reductionRate = Rate::Rate_4;
  }

  /// The passes through the blur material, as (from, to, darkening, first pass).
  std::vector<std::tuple<std::string, std::string, float, float>> Passes() const {
    std::vector<std::tuple<std::string, std::string, float, float>> passes;
    Vector4 factor{0};
    for (const auto& step : effect->Commands()->Steps()) {
      // A vector stays set for the blits that follow it, so the last one seen is carried along in
      // step order. Blits without a material are plain copies and are left out.
      if (step.kind == Kind::SetVector) factor = step.value;
      if (step.kind == Kind::Blit && step.material) passes.emplace_back(step.source, step.target, factor.x, factor.y);
    }
    return passes;
  }

  // Finds the texture from which the final picture is copied, by the first blit that has an
  // output, or gives "none" if there is no such blit.
  std::string ResultSource() const {
    for (const auto& step : effect->Commands()->Steps()) {
      if (step.kind == Kind::Blit && step.output) return step.source;
    }
    return "none";
  }

  engine::Sprite sprite{engine::Bitmap(40, 40, Color::kWhite)};
  Handle<engine::Camera> camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
  Handle<CaptureScreenBluredEffect> effect = GameObject::Create("Capture")->AddComponent<CaptureScreenBluredEffect>();
};

TEST_F(CaptureScreenTest, SizesAreTheClosestPowersOfTwo) {
  engine::Screen::Resize(1920, 1080);
  // 1920 / 8 = 240 is closest to 256, and 1080 / 8 = 135 is closest to 128. Without a camera both
  // sizes are 0.
  EXPECT_EQ(CaptureScreenBluredEffect::GetDesamplingSize(camera, Rate::Rate_8), std::pair(256, 128));
  EXPECT_EQ(CaptureScreenBluredEffect::GetDesamplingSize(camera, Rate::Rate_1), std::pair(2048, 1024));
  EXPECT_EQ(CaptureScreenBluredEffect::GetDesamplingSize(nullptr, Rate::Rate_1), std::pair(0, 0));
}

TEST_F(CaptureScreenTest, OnlyTheLastPassDarkensAndThePassesAlternate) {
  using Pass = std::tuple<std::string, std::string, float, float>;
  const struct {
    int count;
    std::vector<Pass> passes;
    std::string result;
  } cases[] = {
      {1, {{kCopy, kOne, 0.5f, 1}}, kOne},
      {2, {{kCopy, kOne, 1, 1}, {kOne, kTwo, 0.5f, 0}}, kTwo},
      {3, {{kCopy, kOne, 1, 1}, {kOne, kTwo, 1, 0}, {kTwo, kOne, 0.5f, 0}}, kOne},
  };
  for (const auto& [count, passes, result] : cases) {
    effect->m_interationCount = count;
    effect->CaptureScreen();
    EXPECT_EQ(Passes(), passes) << count;
    EXPECT_EQ(ResultSource(), result) << count;
    test::StepFrames();
    EXPECT_FALSE(effect->Commands()) << "detached at the end of the frame";
  }
}

TEST_F(CaptureScreenTest, TheCaptureIsTakenOnceAndKeptUntilReleased) {
  effect->CaptureScreen();
  test::StepFrames();
  ASSERT_TRUE(effect->Result());
  // At Rate_2 the screen of 160 by 80 becomes 80 by 40, whose closest powers of two are 64 and 32.
  EXPECT_EQ(effect->Result()->Width(), 64);
  EXPECT_EQ(effect->Result()->Height(), 32);
  const engine::Bitmap still = effect->Result()->ReadPixels();
  test::Picture("capture_scene");

  // The square takes a quarter of the width, 16 of 64 columns from 24 to 39, so column 40 is the
  // first one past its edge and is lit by the blur alone.
  const engine::Color32 middle = still.At(32, 16);
  EXPECT_NEAR(middle.r, 128, 20) << "darkened by half in the last pass";
  EXPECT_GT(still.At(40, 16).r, 8) << "spread past the square's edge";
  EXPECT_LT(still.At(2, 2).r, 8);

  const Handle<engine::RenderTexture> kept = effect->Result();
  effect->CaptureScreen();
  EXPECT_EQ(effect->Result(), kept) << "the same size reuses the texture";
  test::StepFrames();
  engine::Screen::Resize(320, 160);
  effect->CaptureScreen();
  // A width of 320 halves to 160, which is closer to 128 than to 256, so the kept texture no
  // longer fits and another is made.
  EXPECT_EQ(effect->Result()->Width(), 128);

  // Deactivating the object is what releases the texture here.
  effect->GetGameObject()->SetActive(false);
  EXPECT_FALSE(effect->Result());
  effect->CaptureScreen();
  EXPECT_FALSE(effect->Result()) << "an inactive object captures nothing";
  EXPECT_FALSE(effect->Commands());
}

}  // namespace
}  // namespace vorda
