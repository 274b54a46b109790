/*
 * Draws the stock effects in one picture, at four ages each, and checks which of them can be seen.
 * Copies are made from the oldest row to the youngest with time passing in between, so a single
 * picture shows all ages. A cell counts as empty when every sampled point has the backdrop's
 * colour.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "support/content.h"
#include "support/frames.h"
#include "support/pictures.h"

namespace engine {
namespace {

// Serves both as the camera's background and as the colour that means nothing was drawn, so the
// two uses must stay the same.
constexpr Color kBackdrop{0.22f, 0.27f, 0.36f, 1};

/// Whether anything is drawn in the square of three units around a point of the world.
bool ShowsAnything(const Bitmap& picture, const Camera& camera, Vector3 center) {
  for (float x = -1.5f; x < 1.5f; x += 0.05f) {
    for (float y = -1.5f; y < 1.5f; y += 0.05f) {
      if (!test::Shows(picture, camera.WorldToScreenPoint(center + Vector3(x, y, 0)), kBackdrop)) return true;
    }
  }
  return false;
}

// Each effect stands in a column, with an older copy in each row further down.
TEST(StockEffects, AllShowAndOnlyTheLastingOnesStay) {
  struct Effect {
    const char* path;
    float height;
    bool lasts;
  };
  const Effect effects[] = {
      {"Battle/hit_spark", 0, false},       {"Battle/slash", 0, false}, {"Battle/heal", -1, false},
      {"Battle/shield", -1, true},          {"Battle/burn", -1, true},  {"Battle/stun", 0, true},
      {"Prefabe/uieffect_dianji", 0, false}};
  const double ages[] = {0.08, 0.16, 0.5, 2};
  // Cells are 3.3 by 3.2 units apart, just more than the three-unit square that is searched, so a
  // search does not reach into the next cell's square.
  const auto place = [](int column, int row) { return Vector3(3.3f * (column - 3), 3.2f * (1.5f - row), 0); };

  const auto camera = GameObject::Create("camera")->AddComponent<Camera>();
  camera->GetTransform()->SetPosition({0, 0, -10});
  camera->orthographicSize = 6.6f;
  camera->backgroundColor = kBackdrop;
  for (int row = 3; row >= 0; --row) {
    for (int column = 0; const Effect& effect : effects) {
      const auto copy = Instantiate(test::LoadAsset<Template>(std::string("Effect/") + effect.path)->Root());
      copy->GetTransform()->SetPosition(place(column++, row) + Vector3(0, effect.height, 0));
    }
    // Each wait is the difference to the next younger age: 1.5, 0.34, 0.08 and 0.08 seconds. The
    // row made first has then lived for 2 seconds and the last for 0.08.
    test::StepSeconds(ages[row] - (row > 0 ? ages[row - 1] : 0));
  }

  const Bitmap picture = test::Picture("stock_effects");
  for (int column = 0; const Effect& effect : effects) {
    EXPECT_TRUE(ShowsAnything(picture, *camera, place(column, 1))) << effect.path;
    // The column moves on only here, after both checks of the effect have used it.
    EXPECT_EQ(ShowsAnything(picture, *camera, place(column++, 3)), effect.lasts) << effect.path;
  }
}

}  // namespace
}  // namespace engine
