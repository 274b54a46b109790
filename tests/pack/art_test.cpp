/*
 * Packs small sets of art files, loads the results and checks their sizes, textures, drawn pixels
 * and error messages. The first test inspects loaded assets, the second renders them through a
 * template and a shader, and the third expects packing to fail. The last leaves packing out and
 * tests the rectangle layout alone. The first two share one sheet, so a change to its sizes or
 * colours affects both.
 */
#include "engine/io/bytes.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "pack/images/shelves.h"
#include "support/content.h"
#include "support/pictures.h"

namespace pack {
namespace {

using namespace engine;
using test::Shows;

// The border on the outer drawing passes down to flag, which sets only a pivot, while leaf
// replaces it with four values of its own.
constexpr char kSheet[] = R"(
<svg data-sprite="border: 4">
  <defs><rect id="top" width="100%" height="50%"/></defs>
  <svg id="flag" x="90" width="40" height="20" data-sprite="pivot: [0.5, 0]">
    <rect width="40" height="20" fill="#00f"/><use href="#top" fill="#f00"/>
  </svg>
  <svg id="leaf" width="21" height="31" data-sprite="border: [1, 2, 3, 4]"><rect width="21" height="31" fill="#0f0"/></svg>
</svg>)";

TEST(Art, SmallPicturesShareAnAtlasAndLargeOnesDoNot) {
  test::PackContent(
      {{"art/Icons/all.svg", kSheet},
       {"art/Icons/dot.png", std::string(AsText(Bitmap(8, 6, Color::kWhite).EncodePng()))},
       {"art/Icons/_dot.yaml", "density: 2"},
       {"art/Icons/sky.svg", R"(<svg width="400" height="10" data-sprite="wrap: Repeat, mipmaps: false"/>)"}});
  const auto flag = test::LoadAsset<Sprite>("Icons/flag");
  const auto leaf = test::LoadAsset<Sprite>("Icons/leaf");
  const auto dot = test::LoadAsset<Sprite>("Icons/dot");
  const auto sky = test::LoadAsset<Sprite>("Icons/sky");

  EXPECT_EQ(flag->size, Vector2(40, 20));
  EXPECT_EQ(flag->pivot, Vector2(0.5f, 0));
  EXPECT_EQ(flag->border, Vector4(4));
  EXPECT_EQ(leaf->border, Vector4(1, 2, 3, 4));
  // The picture is 8 by 6 pixels with a density of 2, so the sprite's size is 4 by 3.
  EXPECT_EQ(dot->size, Vector2(4, 3));
  EXPECT_EQ(flag->texture, leaf->texture);
  EXPECT_EQ(flag->texture, dot->texture);
  EXPECT_EQ(sky->texture, test::LoadAsset<Texture>("Icons/sky"));
  // The drawing's 400 by 10 becomes 600 by 15, which is 1.5 pixels to each unit drawn.
  EXPECT_EQ(sky->texture->Size(), Vector2(600, 15));
  EXPECT_EQ(sky->texture->wrap, TextureWrap::Repeat);
  EXPECT_TRUE(flag->texture->HasMipmaps());
  EXPECT_FALSE(sky->texture->HasMipmaps());
}

TEST(Art, ATemplateShowsPackedSpritesToTheirEdgesAndThroughAPackedShader) {
  test::PackContent({{"art/Icons/all.svg", kSheet},
                     {"shaders/swap.glsl", "uniform float _Gain = 1.0;\nvec4 Shade() { return Base().grba * _Gain; }"},
                     {"data/Looks/swap.yaml", "{type: Material, shader: shaders/swap, floats: {_Gain: 0.5}}"},
                     {"templates/Stage/view.yaml", R"(
children:
  - {name: camera, position: [0, 0, -10], components: {Camera: {orthographicSize: 0.2, cullingMask: [Default]}}}
  - {name: flag, components: {SpriteRenderer: {sprite: Icons/flag}}}
  - {name: leaf, position: [0, -0.2, 0], components: {SpriteRenderer: {sprite: Icons/leaf, material: Looks/swap}}}
)"}});
  // An orthographic size of 0.2 shows 0.4 units over 200 pixels, so 500 pixels to a unit. Flag
  // stands on its bottom-centre pivot and fills the upper half; rows are counted from the bottom.
  Screen::Resize(200, 200);
  Instantiate(test::LoadAsset<Template>("Stage/view")->Root());

  const Bitmap picture = test::Picture("packed_art");
  EXPECT_TRUE(Shows(picture, {0, 199}, {255, 0, 0}));
  EXPECT_TRUE(Shows(picture, {199, 100}, {0, 0, 255}));
  EXPECT_TRUE(Shows(picture, {100, 99}, Color::kBlack));
  // The shader turns leaf's green into red, and the material's gain of 0.5 replaces the default
  // 1.0, giving 128 and not 255.
  EXPECT_TRUE(Shows(picture, {100, 20}, {128, 0, 0}));
}

TEST(Art, FaultsNameTheirFileAndLine) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"art/a/b.svg", "<svg>\n\n<g></svg>", "art/a/b.svg:3: "},
      {"art/a/b.svg", "<svg>\n<svg id='c' width='4'/></svg>", "art/a/b.svg:2: a drawing needs a width and a height"},
      {"art/a/b.svg", "<svg>\n<svg id='c' width='4' height='4' data-sprite='bodrer: 1'/></svg>", "art/a/b.svg:2: "},
      {"art/a/b.png", "not a picture", "art/a/b.png:1: "},
      {"shaders/b.glsl", "\nuniform mat4 _Twist;", "shaders/b.glsl:2: "},
  };
  // One matcher in ElementsAre means exactly one fault per case, so a second, follow-on error
  // would fail the test too.
  for (const auto& [file, text, error] : cases) {
    EXPECT_THAT(test::TryPackContent({{file, text}}), testing::ElementsAre(testing::StartsWith(error)));
  }
}

TEST(Art, ShelvesKeepRectanglesApartAndOnTheirPages) {
  std::vector<glm::ivec2> sizes;
  // Sides run from 5 to 44 and the sizes repeat after 40 rectangles. Their total area is more than
  // one page of 100 by 100 can hold, so several pages are needed.
  for (int i = 0; i < 60; ++i) sizes.emplace_back(5 + i * 7 % 40, 5 + i * 11 % 40);
  const Shelves shelves(sizes, 100);
  const auto area = [&](int i) {
    return Rect::FromMinMax(shelves.places[i].corner, shelves.places[i].corner + sizes[i]);
  };

  for (int i = 0; i < 60; ++i) {
    const glm::ivec2 page = shelves.pageSizes.at(shelves.places[i].page);
    EXPECT_LE(std::max(page.x, page.y), 100);
    // Clipping to the page leaves a rectangle unchanged only if it lies wholly inside.
    EXPECT_EQ(area(i).Intersection(Rect::FromMinMax({}, page)), area(i));
    for (int j = 0; j < i; ++j)
      EXPECT_FALSE(shelves.places[i].page == shelves.places[j].page && area(i).Overlaps(area(j)));
  }
}

}  // namespace
}  // namespace pack
