/*
 * Checks the helpers that place, colour, order and capture things on screen. Part of the tests
 * compare numbers such as corners and positions, the others draw a frame and look at single
 * pixels. MakeRect builds the bare interface objects, and MakeSquare puts a red image in a canvas
 * as something to see. Camera, root and grey material come from shared ports, which a test fills
 * before it calls the helper.
 */
#include <gmock/gmock.h>

#include "core/ports.h"
#include "core/singleton/singleton_ui.h"
#include "core/visuals/capture.h"
#include "core/visuals/looks.h"
#include "core/visuals/rects.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/text/text.h"
#include "support/content.h"
#include "support/frames.h"
#include "support/pictures.h"

namespace vorda {
namespace {

using namespace ExtentionNorra;
using engine::Color32;

constexpr Color kRed{1, 0, 0, 1};

Handle<RectTransform> MakeRect(const char* name, Handle<Transform> parent = nullptr) {
  return RectTransform::Of(GameObject::Create<RectTransform>(name, parent));
}

/// A red square of 100 pixels in the middle of the screen.
Handle<engine::Image> MakeSquare() {
  const Handle<RectTransform> canvas = MakeRect("canvas");
  canvas->GetGameObject()->AddComponent<engine::Canvas>();
  const auto image = MakeRect("square", canvas)->GetGameObject()->AddComponent<engine::Image>();
  image->SetColor(kRed);
  // The canvas needs a frame before the square is laid out and can be drawn.
  test::StepFrames();
  return image;
}

struct Overlay : SingletonUI<Overlay> {};

TEST(VisualHelpers, AUiManagerMovesUnderTheRoot) {
  const Handle<RectTransform> root = MakeRect("GameUIRoot"), own = MakeRect("Overlay");
  root->SetSizeDelta({800, 600});
  root->SetLocalScale(Vector3(0.5f));
  // Anchored to the whole parent, it matches the root's corners only if it takes over the root's
  // half scale and keeps no offset of its own.
  own->SetAnchors({0, 0}, {1, 1});
  own->GetGameObject()->AddComponent<Overlay>();
  EXPECT_EQ(own->WorldCorners(), root->WorldCorners());
}

TEST(VisualHelpers, TheUiRootIsFoundOnceAndKeptWhileItLasts) {
  const Handle<RectTransform> first = MakeRect("GameUIRoot");
  EXPECT_TRUE(Overlay::UIRoot() == first);
  // A search by name would now find the second object, so getting the first one proves that it was
  // remembered.
  first->GetGameObject()->SetName("renamed");
  const Handle<RectTransform> second = MakeRect("GameUIRoot");
  EXPECT_TRUE(Overlay::UIRoot() == first);
  // Once the remembered root is gone, its handle reads as null and the search by name runs again.
  engine::DestroyNow(first->GetGameObject());
  EXPECT_TRUE(Overlay::UIRoot() == second);
}

TEST(VisualHelpers, WorldCornersSpanTheTreeAndTheOrigin) {
  const Handle<RectTransform> parent = MakeRect("parent");
  SetSize(parent, 2, 2);
  SetPosition(parent, Vector2(2, 2));
  const Handle<RectTransform> child = UtilNorra::GetOrCreateChildRect(parent, "child");
  SetSize(child, 1, 1);
  // Asks for the same name again: the existing child must be widened to 4, not a second one made.
  SetSizeWidth(UtilNorra::GetOrCreateChildRect(parent, "child"), 4);
  SetPositionX(child, 5);
  // The parent covers 1 to 3 both ways. The child, 4 wide, has its centre at 2 + 5 = 7 and reaches
  // from 5 to 9. The origin is included, so the span starts at 0 and not at 1.
  EXPECT_THAT(GetWorldCorners(parent),
              testing::ElementsAre(Vector2(0, 0), Vector2(0, 3), Vector2(9, 3), Vector2(9, 0)));
}

TEST(VisualHelpers, AWorldPointMapsToTheUiRootsUnits) {
  const auto world = GameObject::Create("world")->AddComponent<Camera>();
  const auto ui = GameObject::Create("ui")->AddComponent<Camera>();
  ui->orthographicSize = 2 * world->orthographicSize;
  const Handle<GameObject> root = GameObject::Create("root");
  root->GetTransform()->SetLocalScale(Vector3(0.01f));
  engine::Global<UiPort>() = {.root = [=] { return root; }, .uiCamera = [=] { return ui; }};
  // The interface camera shows twice the height, so the same screen point lies at (2, -4) in its
  // world; divided by the root's scale of 0.01 that is (200, -400).
  EXPECT_LT(glm::distance(GetUIPosition(world, {1, -2, 5}), Vector2(200, -400)), 0.01f);
  // The call also leaves the inverse of the root's scale, 1 / 0.01, in this shared variable.
  EXPECT_LT(glm::distance(ExtentionNorra::_tempSize, Vector2(100)), 0.01f);
}

TEST(VisualHelpers, GreyComesAndGoes) {
  engine::Global<PlayerPort>().grayMaterial = [] { return test::LoadAsset<Material>("Materials/Gray"); };
  const auto square = MakeSquare();
  SetUIGrey(ParrentRect(square), true);
  const Color32 grey = test::PixelAt(test::Picture("grey_square"), Screen::Size() / 2.0f);
  // Equal channels alone would also pass for black, hence the check that something was drawn.
  EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b && grey.r > 0);
  SetUIGrey(ParrentRect(square), false);
  EXPECT_TRUE(test::Shows(test::Picture("red_square"), Screen::Size() / 2.0f, kRed));
}

TEST(VisualHelpers, AComponentOrdersTheFirstRendererOfItsObject) {
  const auto figure = GameObject::Create("figure");
  const auto first = figure->AddComponent<engine::SpriteRenderer>();
  const auto second = figure->AddComponent<engine::SpriteRenderer>();
  // Passed as a plain Component, the renderer only leads to its object, whose first renderer gets
  // the order. Passed under its own type, as further down, it is ordered itself.
  SetOrder(Handle<Component>(second), 5);
  EXPECT_EQ(first->sortingOrder, 5);
  EXPECT_EQ(second->sortingOrder, 0);
  SetOrder(second, 7);
  EXPECT_EQ(second->sortingOrder, 7);
  EXPECT_EQ(first->sortingOrder, 5);
}

TEST(VisualHelpers, ColouringReachesTheActiveTreeAndTheObjectsOwnImage) {
  const Handle<RectTransform> root = MakeRect("root");
  const auto own = root->GetGameObject()->AddComponent<engine::Image>();
  const auto inner = MakeRect("inner", root)->GetGameObject()->AddComponent<engine::Image>();
  const auto label = MakeRect("label", root)->GetGameObject()->AddComponent<engine::Text>();
  const auto hidden = MakeRect("hidden", root)->GetGameObject()->AddComponent<engine::Image>();
  hidden->GetGameObject()->SetActive(false);
  UtilGame::SetColor(root->GetGameObject(), kRed);
  EXPECT_EQ(own->GetColor(), kRed);
  EXPECT_EQ(inner->GetColor(), kRed);
  EXPECT_EQ(label->GetColor(), kRed);
  // An inactive child is passed over and keeps its default white.
  EXPECT_EQ(hidden->GetColor(), Color::kWhite);
  // A hidden object has no active tree below it: only its own image takes the colour.
  root->GetGameObject()->SetActive(false);
  const Color blue{0, 0, 1, 1};
  UtilGame::SetColor(root->GetGameObject(), blue);
  EXPECT_EQ(own->GetColor(), blue);
  EXPECT_EQ(inner->GetColor(), kRed);
  EXPECT_EQ(label->GetColor(), kRed);
}

TEST(VisualHelpers, AScreenshotCountsFromTheLowerLeft) {
  SetPosition(MakeSquare()->GetRectTransform(), Vector2(0, 100));
  // The square is centred 100 pixels above the middle and reaches 50 to each side, which puts its
  // upper right corner here.
  const Vector2 corner = Screen::Size() / 2.0f + Vector2(50, 150);
  // Starts 10 pixels left of and below that corner, so red fills only the lowest 10 by 10 pixels
  // of the shot: (8, 8) is inside, (12, 8) and (8, 12) are not.
  const auto shot = UtilNorra::CaptureScreenshot2({corner.x - 10, corner.y - 10, 30, 40});
  // The capture also writes its picture to the cache folder, and file and returned texture must
  // match.
  const auto saved = engine::Bitmap::Decode(engine::File::ReadAllBytes(engine::Folders::Cache() + "/Screenshot.png"));
  EXPECT_TRUE(saved == shot->ReadPixels());
  EXPECT_TRUE(test::Shows(saved, {8, 8}, kRed));
  EXPECT_FALSE(test::Shows(saved, {12, 8}, kRed) || test::Shows(saved, {8, 12}, kRed));
}

TEST(VisualHelpers, ACapturedImageKeepsItsPicture) {
  // Drawing into a render texture needs a graphics device.
  ASSERT_TRUE(engine::Graphics::OpenDevice());
  const auto camera = GameObject::Create("camera")->AddComponent<Camera>();
  const auto target = MakeOwned<engine::RenderTexture>(4, 4);
  const auto image = MakeRect("view")->GetGameObject()->AddComponent<engine::RawImage>();
  image->SetTexture(target);
  // The first round captures red; the second paints the same target white. The image must stay
  // red, so after a capture it no longer shows the live target.
  for (const Color background : {kRed, Color::kWhite}) {
    camera->backgroundColor = background;
    engine::Graphics::DrawCamera(*camera, *target);
    _CaptureTexture(image);
    // Gives the capture a frame to finish before the target is painted again.
    test::StepFrames();
  }
  EXPECT_TRUE(test::Shows(image->MainTexture()->ReadPixels(), {1, 1}, kRed));
}

}  // namespace
}  // namespace vorda
