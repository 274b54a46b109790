#include "ui/widgets/effects/ui_masks.h"

#include <gmock/gmock.h>

#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "support/frames.h"
#include "support/pictures.h"
#include "support/ui.h"

namespace vorda {
namespace {

// A strip with its pivot at the top-left corner, where the measured rectangle is its own.
constexpr char kStrip[] = R"(
{size: [400, 200], pivot: [0, 1], position: [-200, 100], children: [
  {name: plain, anchor: stretch, color: "#d04040"},
  {name: custom, size: 50, color: "#40d040"},
  {name: ignorMask_badge, size: 50, color: "#4040d0"},
  {name: label, size: [200, 40], text: masked},
  {name: ignorMask_label, size: [200, 40], text: spared},
  {name: figure}]}
)";

Owned<Material> MaterialOf(std::string_view shader) { return MakeOwned<Material>(engine::Shader::Find(shader)); }

class UiMasksTest : public testing::Test {
 protected:
  template <class T = engine::Graphic>
  Handle<T> Part(std::string_view path) const {
    return test::Find<T>(strip, path);
  }

  /// The strip's world rectangle as the mask materials read it: left, bottom, height, width.
  Vector4 WorldRect() const {
    const auto corners = RectTransform::Of(strip)->WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].y - corners[0].y, corners[2].x - corners[0].x};
  }

  Handle<GameObject> strip = test::ShowUiFrom(kStrip);
  Owned<Material> softMask = MaterialOf("SoftMask");
  Owned<Material> custom = MaterialOf("SoftMask");
  Owned<Material> shared = MaterialOf("RectMask");
};

void ExpectNear(Vector4 actual, Vector4 expected) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "component " << i;
}

TEST_F(UiMasksTest, ImageMaskHandsItsCopyToPlainGraphicsAndItsSettingsToCustomOnes) {
  Part("custom")->SetMaterial(custom);
  const auto renderer = strip->FindChild("figure")->AddComponent<engine::SpriteRenderer>();
  renderer->SetSharedMaterial(shared);
  const auto mask = strip->AddComponent<UIImageMask>();
  mask->maskMat = softMask;
  mask->effectLeft = false;
  mask->effectBlack = true;
  mask->effectStyle = 2;
  mask->SetMat();

  const Handle<Material> copy = mask->MaskMaterial();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, Handle<Material>(softMask)) << "the template's material stays as authored";
  EXPECT_FALSE(softMask->HasProperty("_UseMask"));
  ExpectNear(mask->offset, WorldRect());
  ExpectNear(copy->GetVector("_UVOffsetRect"), WorldRect());
  EXPECT_EQ(copy->GetFloat("_EffectStyle"), 2);
  EXPECT_EQ(copy->GetFloat("_ColorMask"), 15);

  EXPECT_EQ(Part("plain")->GetMaterial(), copy);
  EXPECT_EQ(Part("label")->GetMaterial(), copy);
  EXPECT_EQ(Part("ignorMask_label")->GetMaterial(), copy) << "texts are not spared by name";
  EXPECT_FALSE(Part("ignorMask_badge")->GetMaterial()) << "spared by name";

  for (const Handle<Material> material : {copy, Part("custom")->GetMaterial(), renderer->SharedMaterial()}) {
    EXPECT_EQ(material->GetFloat("_EffectLeft"), 0);
    EXPECT_EQ(material->GetFloat("_IsBlack"), 1);
    ExpectNear(material->GetVector("_UVOffsetRect"), WorldRect());
  }
  EXPECT_EQ(Part("custom")->GetMaterial(), Handle<Material>(custom)) << "a custom material is changed in place";
  EXPECT_EQ(custom->GetFloat("_OpenClip"), 1);
  EXPECT_FALSE(shared->HasProperty("_EffectStyle"));
}

TEST_F(UiMasksTest, ImageMaskAppliesOnRequestOnlyAndFadesTheEdges) {
  const auto mask = strip->AddComponent<UIImageMask>();
  mask->maskMat = softMask;
  mask->maskXOffset = 100;  // The overlay canvas measures the world in pixels.
  test::StepFrames(2);
  EXPECT_FALSE(mask->MaskMaterial()) << "nothing before it is asked";

  mask->updateMask = true;
  mask->updateMask = true;
  test::StepFrames();
  EXPECT_FALSE(mask->updateMask);
  ASSERT_EQ(Part("plain")->GetMaterial(), mask->MaskMaterial());

  test::StepFrames();
  const engine::Bitmap picture = test::Picture("ui_image_mask");
  const engine::Rect area = test::ScreenRectOf(RectTransform::Of(strip));
  const Vector2 middle = area.Center();
  EXPECT_TRUE(test::Shows(picture, middle + Vector2(0, 50), {0xd0, 0x40, 0x40, 0xff}, 8));
  const engine::Color32 nearLeft = test::PixelAt(picture, {area.x + 4, middle.y + 50});
  EXPECT_LT(nearLeft.r, 0x60) << "faded out at the left edge";
}

TEST_F(UiMasksTest, ClipMaskClipsEveryGraphicButTheSparedOnesInItsFirstFrame) {
  const auto renderer = strip->FindChild("figure")->AddComponent<engine::SpriteRenderer>();
  renderer->SetSharedMaterial(shared);
  const auto mask = strip->AddComponent<UIClipMask>();
  mask->ClipY = false;
  test::StepFrames();

  for (const char* path : {"plain", "custom", "label"}) {
    ASSERT_TRUE(Part(path)->ClipRect()) << path;
    EXPECT_EQ(Part(path)->ClipRect()->Size(), Vector2(400, 200)) << path;
  }
  for (const char* path : {"ignorMask_badge", "ignorMask_label"}) EXPECT_FALSE(Part(path)->ClipRect()) << path;
  ExpectNear(shared->GetVector("_ClipRect"), WorldRect());
  EXPECT_EQ(shared->GetFloat("_OpenClip"), 1);
  EXPECT_EQ(shared->GetFloat("_ClipY"), 0);
}

}  // namespace
}  // namespace vorda
