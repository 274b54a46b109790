/*
 * Puts the mask components on small UI trees and reads back the materials, shader properties and
 * clip rectangles that their graphics end up with. Most cases share a strip whose parts differ in
 * kind, name and material, because these decide how a mask treats them. The settings are filled in
 * first; then the mask is applied by a direct call, by its first frame or by a request flag served
 * in a later frame. What matters throughout is whether a graphic receives a copy, the authored
 * material itself, or new values in the material it already has. The rectangles do not share one
 * layout, so each expectation builds the form its mask writes.
 */
#include "ui/widgets/effects/ui_masks.h"

#include <gmock/gmock.h>

#include "engine/particles/particle_system.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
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

// Makes a new material on every call, so two materials of the same shader can still be told apart
// by identity.
Owned<Material> MaterialOf(std::string_view shader) { return MakeOwned<Material>(engine::Shader::Find(shader)); }

class UiMasksTest : public testing::Test {
 protected:
  template <class T = engine::Graphic>
  Handle<T> Part(std::string_view path) const {
    return test::Find<T>(strip, path);
  }

  /// The strip's world rectangle as the mask materials read it: left, bottom, height, width.
  Vector4 WorldRect() const {
    // Corner 0 is the bottom left and corner 2 the top right. The strip measures 400 by 200, so
    // the last two components are 200 and then 400, height before width.
    const auto corners = RectTransform::Of(strip)->WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].y - corners[0].y, corners[2].x - corners[0].x};
  }

  Handle<GameObject> strip = test::ShowUiFrom(kStrip);
  Owned<Material> softMask = MaterialOf("SoftMask");
  Owned<Material> custom = MaterialOf("SoftMask");
  Owned<Material> shared = MaterialOf("RectMask");
};

void ExpectNear(Vector4 actual, Vector4 expected) {
  // Compares one component at a time with a tolerance, since world corners come from float
  // arithmetic, and names the component that is off.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "component " << i;
}

TEST_F(UiMasksTest, ImageMaskHandsItsCopyToPlainGraphicsAndItsSettingsToCustomOnes) {
  // This has to come before SetMat, which goes by the material a graphic already has: one without
  // any gets the mask's copy, and one with its own keeps it and receives the settings.
  Part("custom")->SetMaterial(custom);
  const auto renderer = strip->FindChild("figure")->AddComponent<engine::SpriteRenderer>();
  renderer->SetSharedMaterial(shared);
  const auto mask = strip->AddComponent<UIImageMask>();
  mask->maskMat = softMask;
  mask->effectLeft = false;
  mask->effectBlack = true;
  mask->effectStyle = 2;
  // Applies the mask at once, without a frame in between, so the settings above must be in place
  // by now.
  mask->SetMat();

  const Handle<Material> copy = mask->MaskMaterial();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, Handle<Material>(softMask)) << "the template's material stays as authored";
  // The settings went into the copy; had they been written to the authored material, this property
  // would exist on it.
  EXPECT_FALSE(softMask->HasProperty("_UseMask"));
  ExpectNear(mask->offset, WorldRect());
  ExpectNear(copy->GetVector("_UVOffsetRect"), WorldRect());
  EXPECT_EQ(copy->GetFloat("_EffectStyle"), 2);
  EXPECT_EQ(copy->GetFloat("_ColorMask"), 15);

  EXPECT_EQ(Part("plain")->GetMaterial(), copy);
  EXPECT_EQ(Part("label")->GetMaterial(), copy);
  EXPECT_EQ(Part("ignorMask_label")->GetMaterial(), copy) << "texts are not spared by name";
  EXPECT_FALSE(Part("ignorMask_badge")->GetMaterial()) << "spared by name";

  // The switches reach the shader as numbers, false as 0 and true as 1, in the copy, in the custom
  // material and in the one the renderer now holds.
  for (const Handle<Material> material : {copy, Part("custom")->GetMaterial(), renderer->SharedMaterial()}) {
    EXPECT_EQ(material->GetFloat("_EffectLeft"), 0);
    EXPECT_EQ(material->GetFloat("_IsBlack"), 1);
    ExpectNear(material->GetVector("_UVOffsetRect"), WorldRect());
  }
  EXPECT_EQ(Part("custom")->GetMaterial(), Handle<Material>(custom)) << "a custom material is changed in place";
  EXPECT_EQ(custom->GetFloat("_OpenClip"), 1);
  // The renderer received its settings in a material apart from the shared one, so other users of
  // the shared one are not affected.
  EXPECT_FALSE(shared->HasProperty("_EffectStyle"));
}

TEST_F(UiMasksTest, ImageMaskAppliesOnRequestOnlyAndFadesTheEdges) {
  const auto mask = strip->AddComponent<UIImageMask>();
  mask->maskMat = softMask;
  mask->maskXOffset = 100;  // The overlay canvas measures the world in pixels.
  test::StepFrames(2);
  EXPECT_FALSE(mask->MaskMaterial()) << "nothing before it is asked";

  mask->updateMask = true;
  // Asking twice before a frame still counts as one request, and the frame that serves it sets the
  // flag back to false.
  mask->updateMask = true;
  test::StepFrames();
  EXPECT_FALSE(mask->updateMask);
  ASSERT_EQ(Part("plain")->GetMaterial(), mask->MaskMaterial());

  test::StepFrames();
  const engine::Bitmap picture = test::Picture("ui_image_mask");
  const engine::Rect area = test::ScreenRectOf(RectTransform::Of(strip));
  const Vector2 middle = area.Center();
  // Samples 50 pixels off the middle, where the colour of the plain background is expected
  // unfaded, within 8 per channel.
  EXPECT_TRUE(test::Shows(picture, middle + Vector2(0, 50), {0xd0, 0x40, 0x40, 0xff}, 8));
  const engine::Color32 nearLeft = test::PixelAt(picture, {area.x + 4, middle.y + 50});
  // Four pixels inside the edge lies well within the fade of 100, so red must have dropped from
  // 0xd0 to below 0x60.
  EXPECT_LT(nearLeft.r, 0x60) << "faded out at the left edge";
}

TEST_F(UiMasksTest, ImageMaskAskedFirstForAnotherTreeMakesItsCopyAndThenMasksThatTree) {
  const Handle<GameObject> elsewhere = test::ShowUiFrom(R"({size: 100, color: "#fff"})");
  const auto mask = strip->AddComponent<UIImageMask>();
  mask->maskMat = softMask;
  // No copy exists yet, so this call has to make one first. That also masks the strip itself, as
  // the plain part shows, before the other tree gets the same copy.
  mask->SetChildMat(elsewhere->GetTransform());
  ASSERT_TRUE(mask->MaskMaterial());
  EXPECT_EQ(Part("plain")->GetMaterial(), mask->MaskMaterial());
  EXPECT_EQ(elsewhere->GetComponentInChildren<engine::Image>(true)->GetMaterial(), mask->MaskMaterial());
}

TEST_F(UiMasksTest, ClipMaskClipsEveryGraphicButTheSparedOnesInItsFirstFrame) {
  const auto renderer = strip->FindChild("figure")->AddComponent<engine::SpriteRenderer>();
  renderer->SetSharedMaterial(shared);
  const auto mask = strip->AddComponent<UIClipMask>();
  // Set before the first frame, because that is when the clip mask applies itself.
  mask->ClipY = false;
  test::StepFrames();

  for (const char* path : {"plain", "custom", "label"}) {
    // The clip rectangle is optional, so its presence is asserted before its size is read.
    ASSERT_TRUE(Part(path)->ClipRect()) << path;
    EXPECT_EQ(Part(path)->ClipRect()->Size(), Vector2(400, 200)) << path;
  }
  // Here the name spares texts as well as images, unlike with the image mask.
  for (const char* path : {"ignorMask_badge", "ignorMask_label"}) EXPECT_FALSE(Part(path)->ClipRect()) << path;
  // The clip mask writes into the renderer's shared material itself, whereas the image mask leaves
  // that one alone.
  ExpectNear(shared->GetVector("_ClipRect"), WorldRect());
  EXPECT_EQ(shared->GetFloat("_OpenClip"), 1);
  EXPECT_EQ(shared->GetFloat("_ClipY"), 0);
}

TEST_F(UiMasksTest, ImageMaskGivesEachTextAStencilSwitchThatWritesIntoTheMaterialItDrawsWith) {
  const auto mask = strip->AddComponent<UIImageMask>();
  mask->maskMat = softMask;
  mask->SetMat();
  // SetMat has added this component to the label and pointed it back at the mask; the template
  // does not declare it.
  const Handle<UITextColor> stencil = Part("label")->GetComponent<UITextColor>();
  ASSERT_TRUE(stencil);
  EXPECT_EQ(stencil->mask, mask);

  stencil->id = 3;
  stencil->set = true;
  test::StepFrames();
  EXPECT_FALSE(stencil->set);
  EXPECT_EQ(Part("label")->GetMaterial(), mask->MaskMaterial()) << "the text still draws with the mask's material";
  // The id lands in the copy that the mask handed out, so it also applies to the other graphics
  // drawing with that copy.
  EXPECT_EQ(mask->MaskMaterial()->GetFloat("_Stencil"), 3);
}

TEST(UiMasks, TextColorOfATextOfTheDefaultLookLeavesTheDefaultAlone) {
  const Handle<GameObject> label = test::ShowUiFrom("{text: plain}");
  const auto stencil = label->AddComponent<UITextColor>();
  test::StepFrames();
  stencil->id = 2;
  stencil->set = true;
  test::StepFrames();
  const Handle<engine::Text> text = label->GetComponent<engine::Text>();
  // The label was given no material by its template, so the presence of one is asserted before its
  // stencil is read.
  ASSERT_TRUE(text->GetMaterial());
  EXPECT_EQ(text->GetMaterial()->GetFloat("_Stencil"), 2);
}

TEST_F(UiMasksTest, EasyMaskSharesItsOwnMaterialAndAppliesAgainWhenAsked) {
  Part("custom")->SetMaterial(custom);
  const auto mask = strip->AddComponent<EasyMask>();
  mask->mt = softMask;
  mask->rangeX = 0.2f;
  test::StepFrames();

  const auto corners = RectTransform::Of(strip)->WorldCorners();
  // Left, bottom, right, top: the last two are the far corner, not the height and width that
  // WorldRect returns.
  const Vector4 rect{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
  ExpectNear(softMask->GetVector("_ClipRect"), rect);
  ExpectNear(softMask->GetVector("_UVOffsetRect"), rect);
  EXPECT_EQ(softMask->GetFloat("_UseClipRect"), 1);
  for (const char* path : {"plain", "label", "ignorMask_label"}) {
    // The easy mask hands out the material it was given and makes no copy, so the settings show in
    // softMask itself.
    EXPECT_EQ(Part(path)->GetMaterial(), Handle<Material>(softMask)) << path;
  }
  EXPECT_FALSE(Part("ignorMask_badge")->GetMaterial());
  EXPECT_EQ(custom->GetFloat("_RangeX"), 0.2f);
  ExpectNear(custom->GetVector("_UVOffsetRect"), rect);

  // Moves the strip from x -200 to 0, a shift of 200 that the mask takes over only once its test
  // flag asks for a new measurement.
  RectTransform::Of(strip)->SetAnchoredPosition({0, 0});
  test::StepFrames();
  ExpectNear(softMask->GetVector("_ClipRect"), rect);  // Moving alone measures nothing.
  mask->test = true;
  test::StepFrames();
  EXPECT_FALSE(mask->test);
  EXPECT_NEAR(softMask->GetVector("_ClipRect").x, rect.x + 200, 1e-3f);
}

TEST(UiMasks, FadeAndInviteMasksGiveCopiesWithTheirRectangles) {
  const Handle<GameObject> root = test::ShowUiFrom(R"(
{size: [300, 100], children: [
  {name: fade, size: 50, color: "#fff"},
  {name: invite, size: [200, 80], children: [
    {name: shown, size: 10, color: "#fff"},
    {name: hidden, size: 10, color: "#fff", active: false}]}]}
)");
  const Owned<Material> look = MaterialOf("SoftMask");
  const auto fade = root->FindChild("fade")->AddComponent<UIFadeMask>();
  fade->mat = look;
  fade->maskRect = {0.1f, 0.2f, 0.3f, 0.4f};
  const auto invite = root->FindChild("invite")->AddComponent<UIInviteMask>();
  invite->mat = look;
  invite->color = Color(1, 0, 0, 1);
  // Remembered before the first frame, so that a write into the authored material by either mask
  // would show up later.
  const Vector4 authored = look->GetVector("_UVOffsetRect");
  test::StepFrames();

  const Handle<Material> faded = test::Find<engine::Image>(root, "fade")->GetMaterial();
  ASSERT_TRUE(faded);
  EXPECT_NE(faded, Handle<Material>(look));
  // The fade mask passes on the rectangle it was given, while the invite mask below measures its
  // own.
  ExpectNear(faded->GetVector("_UVOffsetRect"), fade->maskRect);

  const auto corners = RectTransform::Of(root->FindChild("invite"))->WorldCorners();
  // Yet another order: left and bottom, then the width of 200 and the height of 80.
  const Vector4 rect{corners[0].x, corners[0].y, 200, 80};
  ExpectNear(invite->maskRect, rect);
  const Handle<Material> invited = test::Find<engine::Image>(root, "invite/shown")->GetMaterial();
  ASSERT_TRUE(invited);
  ExpectNear(invited->GetVector("_UVOffsetRect"), rect);
  EXPECT_EQ(invited->GetColor("_Color"), Color(1, 0, 0, 1));
  EXPECT_FALSE(test::Find<engine::Image>(root, "invite/hidden")->GetMaterial()) << "only active images";
  EXPECT_EQ(look->GetVector("_UVOffsetRect"), authored) << "the template's material stays as authored";

  invite->update = true;
  fade->update = true;
  test::StepFrames();
  EXPECT_NE(test::Find<engine::Image>(root, "invite/shown")->GetMaterial(), invited) << "a new copy each time";
  EXPECT_TRUE(invited) << "the earlier copy lives on";
  EXPECT_NE(test::Find<engine::Image>(root, "fade")->GetMaterial(), faded);

  const Handle<Material> kept = test::Find<engine::Image>(root, "fade")->GetMaterial();
  fade->image = test::Find<engine::Image>(root, "invite/shown");
  fade->update = true;
  test::StepFrames();
  // The check for kept comes first, since two empty handles would compare equal and hide a lost
  // copy.
  EXPECT_TRUE(kept && test::Find<engine::Image>(root, "fade")->GetMaterial() == kept)
      << "an image that the fade mask has left keeps its copy";
}

TEST(UiMasks, ParticleMaskFollowsTheRectangleMaskAroundItAsItsListScrolls) {
  const Handle<GameObject> root = test::ShowUiFrom(R"(
{components: {Canvas: {}}, children: [
  {name: list, size: 400, components: {ScrollView: {content: Content, vertical: true}}, children: [
    {name: Viewport, anchor: stretch, components: {Mask: {}}, children: [
      {name: Content, anchor: top_left, size: [400, 1200], children: [
        {name: sparks, size: 10}]}]}]},
  {name: loose, size: 10}]}
)");
  for (const char* path : {"list/Viewport/Content/sparks", "loose"}) {
    root->FindChild(path)->AddComponent<engine::ParticleSystem>();
    // Added once the tree is complete, so the masks above the particles are already there to be
    // found.
    root->FindChild(path)->AddComponent<ParticleMask>();
  }
  test::StepFrames();

  const auto masked = test::Find<ParticleMask>(root, "sparks");
  ASSERT_TRUE(masked->mask);
  const auto viewport = RectTransform::Of(root->FindChild("list/Viewport"));
  const auto corners = viewport->WorldCorners();
  const Handle<Material> material = test::Find<engine::ParticleSystem>(root, "sparks")->SharedMaterial();
  EXPECT_EQ(masked->mt, material) << "the particles' own material";
  ExpectNear(material->GetVector("_ClipRect"), {corners[0].x, corners[0].y, corners[2].x, corners[2].y});
  EXPECT_EQ(material->GetFloat("_UseClipRect"), 1);

  // Scrolling moves the content but not the viewport, so the rectangle written again would equal
  // the old one. Clearing it first makes the second write visible.
  material->SetVector("_ClipRect", Vector4(0));
  test::Find<engine::ScrollView>(root, "list")->SetNormalizedPosition({0, 0.5f});
  test::StepFrames();
  EXPECT_NE(material->GetVector("_ClipRect"), Vector4(0)) << "applied again on the scroll";

  const auto loose = test::Find<ParticleMask>(root, "loose");
  EXPECT_FALSE(loose->mask);
  EXPECT_FALSE(loose->mt->HasProperty("_ClipRect")) << "no mask around it, nothing changes";
}

TEST(UiMasks, ReleaseMainTextureLetsGoOfThePictureWhenDisabled) {
  const Handle<GameObject> root = test::ShowUiFrom("{children: [{name: figure}, {name: bare}, {name: early}]}");
  const Owned<Material> shared = MaterialOf("RectMask");
  const Owned<engine::Texture> picture = MakeOwned<engine::Texture>();
  shared->SetTexture(Material::kMainTexture, picture);
  for (const char* path : {"figure", "early"}) {
    // Both renderers share one material, so whichever component lets go of the picture takes it
    // from the other as well.
    root->FindChild(path)->AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(shared);
  }
  root->FindChild("bare")->AddComponent<engine::SpriteRenderer>();
  for (const char* path : {"figure", "bare", "early"}) root->FindChild(path)->AddComponent<ReleaseMainTexture>();
  root->FindChild("early")->SetActive(false);
  EXPECT_TRUE(shared->GetTexture()) << "disabled before its first frame, it has not looked the property up";
  test::StepFrames();
  ASSERT_TRUE(shared->GetTexture());

  root->FindChild("bare")->SetActive(false);
  // The frame above let the component of figure look the property up, so disabling it now clears
  // the picture, which disabling early before that frame did not.
  root->FindChild("figure")->SetActive(false);
  EXPECT_FALSE(shared->GetTexture());
}

}  // namespace
}  // namespace vorda
