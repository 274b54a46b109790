#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/coverage_texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/blur_effect.h"
#include "engine/render/effects/motion_blur_effect.h"
#include "engine/render/effects/screen_shock_waves.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/pictures.h"

namespace engine {
namespace {

using test::Picture;
using test::PictureInAFile;
using test::Shows;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Vector2 kMiddle{50, 50};

/// Draws whatever the test tells it to, over every camera.
class Sketch : public Drawable {
 public:
  void Draw(DrawList& list, const Camera*) override { draw(list); }
  bool IsSeenBy(const Camera* camera) const override { return !camera; }

  Action<DrawList&> draw;
};

Mesh RectMesh(Rect area, Color color = Color::kWhite) {
  Mesh mesh;
  mesh.AddRect(area, {0, 0, 1, 1}, color);
  return mesh;
}

/// A screen of 100 by 100 pixels, and a camera for which a world unit is a pixel.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    Screen::Resize(100, 100);
    square.pixelsPerUnit = 1;
  }

  static Handle<Camera> AddCamera() {
    const Handle<Camera> added = GameObject::Create("Camera")->AddComponent<Camera>();
    added->GetTransform()->SetPosition({kMiddle, -10});
    added->orthographicSize = 50;
    return added;
  }

  Handle<SpriteRenderer> AddSquare(Color color, Vector3 position = {kMiddle, 0}) {
    const Handle<SpriteRenderer> renderer = GameObject::Create("Square")->AddComponent<SpriteRenderer>();
    renderer->GetTransform()->SetPosition(position);
    renderer->sprite = &square;
    renderer->color = color;
    return renderer;
  }

  Sprite square{Bitmap(20, 20, Color::kWhite)};
  Handle<Camera> camera = AddCamera();
};

TEST_F(Drawing, SortsByLayerThenOrderThenDistanceInOneDrawCall) {
  const auto red = AddSquare(kRed);
  const auto green = AddSquare(kGreen);
  EXPECT_TRUE(Shows(Picture("sort_tie"), kMiddle, kGreen));
  green->GetTransform()->SetPosition({kMiddle, 1});
  EXPECT_TRUE(Shows(Picture("sort_distance"), kMiddle, kRed));
  green->sortingOrder = 1;
  EXPECT_TRUE(Shows(Picture("sort_order"), kMiddle, kGreen));
  red->sortingLayer = SortingLayer::GuideButton;
  EXPECT_TRUE(Shows(Picture("sort_layer"), kMiddle, kRed));
  EXPECT_EQ(Graphics::DrawCalls(), 1);
}

TEST_F(Drawing, ShowsATextureUprightAndFollowsItsChanges) {
  const auto renderer = AddSquare(Color::kWhite);
  Picture("texture_before");
  square.texture->Paste(Bitmap(10, 10, kRed), 0, 0);
  EXPECT_TRUE(Shows(Picture("texture_after"), {45, 55}, kRed));
  renderer->flipX = true;
  EXPECT_TRUE(Shows(Picture("texture_flipped"), {55, 55}, kRed));
  square.uv = square.texture->UvOf(0, 0, 10, 10);
  EXPECT_TRUE(Shows(Picture("texture_part"), {45, 45}, kRed));
}

TEST_F(Drawing, CamerasStackByDepthAndSeeOnlyTheirLayers) {
  AddSquare(kRed)->sortingOrder = 5;
  AddSquare(kGreen, {55, 50, 0})->GetGameObject()->SetLayer(Layers::kUi);
  camera->depth = 1;
  camera->clears = false;
  camera->cullingMask = Layers::Mask("UI");
  const Handle<Camera> world = AddCamera();
  world->backgroundColor = kBlue;
  world->cullingMask = Layers::Mask("Default");

  const Bitmap picture = Picture("cameras");
  EXPECT_TRUE(Shows(picture, {42, 50}, kRed));
  EXPECT_TRUE(Shows(picture, kMiddle, kGreen));
  EXPECT_TRUE(Shows(picture, {5, 5}, kBlue));
}

TEST_F(Drawing, MaterialsColourAndBlend) {
  camera->backgroundColor = kBlue;
  const auto renderer = AddSquare(kRed.WithAlpha(0.5f));
  const std::pair<const char*, Color32> cases[] = {{"Default", {128, 0, 127}},
                                                   {"Additive", {128, 0, 255}},
                                                   {"Gray", {38, 38, 165}},
                                                   {"SoftMask", {128, 0, 127}},
                                                   {"RectMask", {128, 0, 127}}};
  for (const auto& [shader, expected] : cases) {
    renderer->OwnMaterial()->SetShader(Shader::Find(shader));
    EXPECT_TRUE(Shows(Picture(shader), kMiddle, expected)) << shader;
  }
}

TEST_F(Drawing, MaskMaterialsKeepTheirRectangle) {
  const Handle<Material> material = AddSquare(kRed)->OwnMaterial();
  material->SetVector("_UVOffsetRect", {45, 42, 16, 8});
  material->SetVector("_ClipRect", {45, 42, 53, 58});
  material->SetFloat("_UseClipRect", 1);
  for (const char* shader : {"SoftMask", "RectMask"}) {
    material->SetShader(Shader::Find(shader));
    const Bitmap picture = Picture(shader);
    EXPECT_TRUE(Shows(picture, {50, 56}, kRed)) << shader;
    EXPECT_TRUE(Shows(picture, {56, 50}, Color::kBlack)) << shader;
    EXPECT_TRUE(Shows(picture, {50, 59}, Color::kBlack)) << shader;
  }
}

// Glyphs are kept at one byte a pixel, and drawn with any material and tint, filtered as they are scaled, they look as
// they did when they were kept as white pictures with that opacity.
TEST_F(Drawing, ACoverageTextureDrawsAsAWhitePictureOfThatOpacity) {
  constexpr int kSide = 8;
  std::vector<std::uint8_t> values(kSide * kSide);
  Bitmap white(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      values[y * kSide + x] = (x * 29 + y * 67) % 256;
      white.At(x, y) = {255, 255, 255, values[y * kSide + x]};
    }
  }
  CoverageTexture coverage(kSide, kSide);
  coverage.Paste(values, kSide, 0, 0);
  EXPECT_EQ(coverage.ReadPixels(), white);

  Sprite asCoverage(&coverage);
  Sprite asWhite(white);
  const auto show = [&](Sprite& sprite, Vector2 position) {
    sprite.pixelsPerUnit = 1;
    const Handle<SpriteRenderer> shown = AddSquare(Color{1, 0.6f, 0.2f, 0.7f}, {position, 0});
    shown->sprite = &sprite;
    shown->GetTransform()->SetLocalScale(Vector3(3.3f));
    return shown->OwnMaterial();
  };
  // Side by side, the same fraction of a pixel off the grid, so that each is sampled as the other.
  const Handle<Material> materials[] = {show(asCoverage, {25.3f, 50.4f}), show(asWhite, {75.3f, 50.4f})};
  camera->backgroundColor = kBlue;
  for (const char* shader : {"Default", "Additive", "Gray", "SoftMask", "RectMask"}) {
    for (const Handle<Material>& material : materials) material->SetShader(Shader::Find(shader));
    const Bitmap picture = Picture(shader);
    Bitmap left(50, 100), right(50, 100);
    left.Paste(picture, 0, 0);
    right.Paste(picture, -50, 0);
    EXPECT_TRUE(left == right) << shader;
    EXPECT_GT(std::ranges::count_if(left.Row(50), [&](Color32 pixel) { return pixel != Color32(kBlue); }), 20)
        << shader;
  }
}

TEST_F(Drawing, ClipsAndMasksNestAndEnd) {
  Texture rightHalf(Bitmap(20, 20));
  rightHalf.Paste(Bitmap(10, 20, Color::kWhite), 10, 0);
  GameObject::Create("Sketch")->AddComponent<Sketch>()->draw = [&](DrawList& list) {
    list.PushClip({0, 0, 0}, {100, 60, 0});
    list.PushMask({&rightHalf}, RectMesh({0, 0, 100, 100}));
    list.Add({}, RectMesh({0, 0, 100, 100}, kRed));
    list.PushClip({0, 20, 0}, {100, 100, 0});
    list.PushMask({}, RectMesh({0, 0, 75, 100}));
    list.Add({}, RectMesh({0, 0, 100, 100}, kGreen));
    list.PopMask();
    list.PopClip();
    list.PopMask();
    list.PopClip();
    list.PushMask({}, RectMesh({0, 90, 100, 10}));
    list.Add({}, RectMesh({0, 0, 100, 100}, kBlue));
    list.PopMask();
  };

  const Bitmap picture = Picture("masks");
  const std::pair<Vector2, Color> expected[] = {{{25, 40}, Color::kBlack}, {{60, 40}, kGreen},
                                                {{90, 40}, kRed},          {{60, 10}, kRed},
                                                {{60, 70}, Color::kBlack}, {{25, 95}, kBlue}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(picture, point, color));
}

TEST_F(Drawing, ARenderTextureIsDrawnFirstAndKeepsItsTransparency) {
  RenderTexture texture(100, 100);
  const Handle<Camera> offScreen = AddCamera();
  offScreen->depth = 9;
  offScreen->targetTexture = &texture;
  offScreen->backgroundColor = Color::kClear;
  offScreen->cullingMask = Layers::Mask("UI");
  AddSquare(kRed.WithAlpha(0.5f), {50, 80, 0})->GetGameObject()->SetLayer(Layers::kUi);

  camera->backgroundColor = kBlue;
  camera->cullingMask = Layers::Mask("Default");
  const auto quad = GameObject::Create("Quad")->AddComponent<MeshRenderer>();
  quad->GetTransform()->SetPosition({kMiddle, 0});
  quad->GetTransform()->SetLocalScale(Vector3(100));
  quad->OwnMaterial()->SetTexture("_MainTex", &texture);

  EXPECT_TRUE(Shows(Picture("render_texture"), {50, 80}, {128, 0, 127}));
  EXPECT_TRUE(Shows(texture.ReadPixels(), {50, 80}, kRed.WithAlpha(0.5f)));
  EXPECT_TRUE(Shows(Graphics::CaptureCamera(*offScreen, 40, 10), {20, 8}, kRed.WithAlpha(0.5f)));
  EXPECT_EQ(offScreen->targetTexture, &texture);
}

// The device lets go of the copies of pictures that have not been drawn for a while, but not of a render target's,
// whose picture is nowhere else.
TEST_F(Drawing, PicturesLongUnseenAreDrawnAgainAndRenderTargetsKeepTheirs) {
  RenderTexture texture(100, 100);
  const Handle<Camera> offScreen = AddCamera();
  offScreen->targetTexture = &texture;
  offScreen->cullingMask = Layers::Mask("UI");
  AddSquare(kRed, {50, 80, 0})->GetGameObject()->SetLayer(Layers::kUi);
  camera->cullingMask = Layers::Mask("Default");
  const auto quad = GameObject::Create("Quad")->AddComponent<MeshRenderer>();
  quad->GetTransform()->SetPosition({kMiddle, 0});
  quad->GetTransform()->SetLocalScale(Vector3(100));
  quad->OwnMaterial()->SetTexture("_MainTex", &texture);
  const auto green = AddSquare(kGreen, {20, 20, 0});
  EXPECT_TRUE(Shows(Picture("unseen_before"), {50, 80}, kRed));

  offScreen->GetGameObject()->SetActive(false);
  quad->GetGameObject()->SetActive(false);
  green->GetGameObject()->SetActive(false);
  Picture("unseen_hidden");
  test::StepSeconds(60);
  Picture("unseen_later");

  quad->GetGameObject()->SetActive(true);
  green->GetGameObject()->SetActive(true);
  const Bitmap again = Picture("unseen_again");
  EXPECT_TRUE(Shows(again, {50, 80}, kRed));
  EXPECT_TRUE(Shows(again, {20, 20}, kGreen));
}

// A picture's smaller copies are drawn from only once it is drawn at half its size or less, so that one made for a
// larger screen keeps its detail on a smaller one.
TEST_F(Drawing, APictureKeepsItsDetailUntilItIsDrawnAtHalfItsSize) {
  Bitmap stripes(64, 64, Color::kBlack);
  for (int y = 0; y < stripes.Height(); ++y) {
    for (int x = 1; x < stripes.Width(); x += 2) stripes.At(x, y) = Color::kWhite;
  }
  Texture texture;
  texture.ReadPayload(stripes.EncodePng());
  Sprite sprite(&texture);
  sprite.pixelsPerUnit = 1;
  const Handle<SpriteRenderer> square = AddSquare(kRed);
  square->sprite = &sprite;
  // How far apart the lightest and the darkest pixel across the middle of the picture are.
  const auto contrast = [&](float reduction) {
    square->GetTransform()->SetLocalScale(Vector3(1 / reduction));
    const Bitmap shown = Picture("stripes");
    const auto row = shown.Row(50).subspan(40, 20);
    const auto [darkest, lightest] = std::ranges::minmax(row, {}, &Color32::r);
    return lightest.r - darkest.r;
  };
  EXPECT_GT(contrast(1.6f), 60);
  EXPECT_LT(contrast(2.5f), 10);
}

// The device's copy is all that is drawn, so the texture lets go of its file's bytes and reads them again when the copy
// has been freed; a file that has changed since is told, and nothing is drawn.
TEST_F(Drawing, APictureLetGoOfIsReadFromItsFileAgainAndAChangedFileIsTold) {
  PictureInAFile picture;
  Texture& texture = picture.texture;
  Sprite sprite(&texture);
  sprite.pixelsPerUnit = 1;
  const Handle<SpriteRenderer> square = AddSquare(Color::kWhite);
  square->sprite = &sprite;
  EXPECT_TRUE(Shows(Picture("file_first"), kMiddle, kGreen));

  const auto drawnAgain = [&] {
    square->GetGameObject()->SetActive(false);
    Picture("file_hidden");
    test::StepSeconds(60);
    Picture("file_later");
    square->GetGameObject()->SetActive(true);
    return Picture("file_again");
  };
  EXPECT_TRUE(Shows(drawnAgain(), kMiddle, kGreen));
  EXPECT_TRUE(Shows(texture.ReadPixels(), {1, 1}, kGreen));

  picture.Damage();
  test::ExpectError("damaged");
  EXPECT_TRUE(Shows(drawnAgain(), kMiddle, Color::kBlack));
}

// Triangles that fall wholly off the screen, or outside their clip, touch no pixel, so they are not drawn and their
// picture needs no copy on the device: here it would be read again from a file that has changed, which is told.
TEST_F(Drawing, APictureDrawnWhereNoPixelShowsItIsNotCopiedToTheDevice) {
  PictureInAFile picture;
  Sprite sprite(&picture.texture);
  sprite.pixelsPerUnit = 1;
  const Handle<SpriteRenderer> square = AddSquare(Color::kWhite);
  square->sprite = &sprite;
  EXPECT_TRUE(Shows(Picture("nowhere_first"), kMiddle, kGreen));
  square->GetGameObject()->SetActive(false);
  Picture("nowhere_hidden");
  test::StepSeconds(60);
  Picture("nowhere_later");
  picture.Damage();

  square->GetTransform()->SetPosition({115, 50, 0});
  square->GetGameObject()->SetActive(true);
  const Handle<Sketch> clipped = GameObject::Create("Sketch")->AddComponent<Sketch>();
  clipped->draw = [&](DrawList& list) {
    list.PushClip({0, 0, 0}, {50, 100, 0});
    list.Add({&picture.texture}, RectMesh({60, 40, 20, 20}));
    list.PopClip();
  };
  Picture("nowhere_off_the_screen");
  clipped->GetGameObject()->SetActive(false);

  // Half on the screen, it is drawn, and so copied.
  square->GetTransform()->SetPosition({105, 50, 0});
  test::ExpectError("damaged");
  EXPECT_TRUE(Shows(Picture("nowhere_half_on"), {98, 50}, Color::kBlack));
}

// A screen that closes tells the device what it drew: the copies of its pictures that the next frame does not draw are
// freed then, here to be read again from a file that has changed, which is told, and one that another drawable still
// draws is kept. Any other copy is kept for ten seconds after it was last drawn.
TEST_F(Drawing, TheCopiesOfAClosedTreesPicturesGoUnlessTheNextFrameDrawsThem) {
  PictureInAFile own("own"), shared("shared");
  Sprite ownSprite(&own.texture), sharedSprite(&shared.texture);
  ownSprite.pixelsPerUnit = sharedSprite.pixelsPerUnit = 1;
  const Handle<GameObject> screen = GameObject::Create("Screen");
  const auto place = [&](Sprite& sprite, Vector3 position, int order, Handle<GameObject> parent) {
    const Handle<SpriteRenderer> square = AddSquare(Color::kWhite, position);
    square->sprite = &sprite;
    square->sortingOrder = order;
    if (parent) square->GetTransform()->SetParent(parent->GetTransform());
  };
  // The screen's square of the shared picture is drawn after the other, so that it is the last to draw with it.
  place(sharedSprite, {70, 80, 0}, -1, nullptr);
  place(ownSprite, {30, 50, 0}, 0, screen);
  place(sharedSprite, {70, 50, 0}, 1, screen);
  Picture("closing_open");

  Graphics::LetGoOfPicturesOf(*screen);
  screen->SetActive(false);
  Picture("closing_closed");
  own.Damage();
  shared.Damage();

  screen->SetActive(true);
  test::ExpectError("damaged");
  const Bitmap again = Picture("closing_again");
  EXPECT_TRUE(Shows(again, {30, 50}, Color::kBlack));
  EXPECT_TRUE(Shows(again, {70, 50}, kGreen));
}

TEST_F(Drawing, ALoopedLineHasSquareCorners) {
  const auto line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->positions = {{20, 20, 0}, {80, 20, 0}, {80, 20, 0}, {80, 80, 0}, {20, 80, 0}};
  line->loop = true;
  line->startWidth = line->endWidth = 10;

  const Bitmap picture = Picture("line");
  for (const Vector2 point : {Vector2(16, 16), Vector2(83, 16), Vector2(16, 50)}) {
    EXPECT_TRUE(Shows(picture, point, Color::kWhite));
  }
  EXPECT_TRUE(Shows(picture, {27, 50}, Color::kBlack));
}

TEST_F(Drawing, ATrailFollowsItsObjectAndFades) {
  const auto trail = GameObject::Create("Trail")->AddComponent<TrailRenderer>();
  trail->startWidth = trail->endWidth = 4;
  test::StepFrames();
  trail->GetTransform()->SetPosition({100, 100, 0});
  test::StepFrames();
  EXPECT_TRUE(Shows(Picture("trail"), kMiddle, Color::kWhite));
  test::StepSeconds(1);
  EXPECT_TRUE(Shows(Picture("trail_gone"), kMiddle, Color::kBlack));
}

TEST_F(Drawing, BlurSpreadsAndDarkens) {
  AddSquare(Color::kWhite);
  const auto blur = camera->GetGameObject()->AddComponent<BlurEffect>();
  blur->blurSize = 2;
  blur->brightness = 0.5f;

  const Bitmap picture = Picture("blur");
  EXPECT_TRUE(Shows(picture, kMiddle, {128, 128, 128}));
  EXPECT_GT(test::PixelAt(picture, {62, 50}).r, 10);
  blur->SetEnabled(false);
  EXPECT_TRUE(Shows(Picture("blur_off"), {62, 50}, Color::kBlack));
}

TEST_F(Drawing, MotionBlurKeepsAShareOfTheLastFrame) {
  const auto renderer = AddSquare(kRed);
  camera->GetGameObject()->AddComponent<MotionBlurEffect>()->blurAmount = 0.5f;
  Picture("motion_first");
  renderer->color = kBlue;
  EXPECT_TRUE(Shows(Picture("motion_second"), kMiddle, {128, 0, 128}));
}

TEST_F(Drawing, AShockWaveBendsThePictureUntilItEnds) {
  AddSquare(Color::kWhite);
  const Bitmap calm = Picture("wave_before");
  camera->GetGameObject()->AddComponent<ScreenShockWaves>()->StartWave({});
  test::StepSeconds(0.1);
  EXPECT_FALSE(Picture("wave") == calm);
  test::StepSeconds(0.5);
  EXPECT_TRUE(Picture("wave_after") == calm);
}

TEST_F(Drawing, WithoutAWindowAFrameIsDrawnOnlyForAListener) {
  Graphics::OpenDevice();
  int frames = 0;
  camera->preRender.Add([&] { ++frames; });
  test::StepFrames();
  EXPECT_EQ(frames, 0);
  camera->postRender.Add([](RenderTexture&) {});
  test::StepFrames();
  EXPECT_EQ(frames, 1);
}

TEST_F(Drawing, BadShadersAndImagesAreReportedAndLeftOut) {
  test::ExpectError("The shader broken does not compile");
  Shader broken("broken", "vec4 Shade() { return nonsense; }");
  AddSquare(kRed)->OwnMaterial()->SetShader(&broken);

  test::ExpectError("The image is damaged");
  std::vector<std::uint8_t> png = Bitmap(20, 20, kGreen).EncodePng();
  png.resize(png.size() / 2);
  Texture damaged;
  damaged.ReadPayload(png);
  Sprite sprite(&damaged);
  sprite.pixelsPerUnit = 1;
  AddSquare(kGreen)->sprite = &sprite;

  EXPECT_TRUE(Shows(Picture("bad_input"), kMiddle, Color::kBlack));
}

}  // namespace
}  // namespace engine
