/*
 * Turns pictures into Texture and Sprite assets. Convert writes a picture that stands alone at
 * once, and sets the others aside by folder until Finish, since a page can be laid out only when
 * all its pictures are known. Each folder is then divided among pages by Shelves, each page is
 * drawn through the cache, and its sprites refer to it by path and by the part of it that they
 * cover.
 */
#include <filesystem>
#include <map>

#include "engine/bundle/asset_path.h"
#include "engine/render/bitmap.h"
#include "pack/images/picture.h"
#include "pack/images/shelves.h"

namespace pack {
namespace {

using namespace engine;

constexpr int kPageSide = 2048;
/// Texels around each picture of an atlas that repeat its edge, so that filtering never reaches a neighbour.
constexpr int kMargin = 4;

/// A picture on a page. `corner` is the top-left one of its margin.
struct Placed {
  const Picture* picture;
  glm::ivec2 corner;
};

// A picture of 10 by 6 covers 18 by 14 texels of the page. Column -4 is clamped to column 0 and
// column 13 to column 9, so the margin repeats the nearest edge.
void PasteWithMargin(Bitmap& page, const Bitmap& picture, glm::ivec2 corner) {
  for (int y = -kMargin; y < picture.Height() + kMargin; ++y) {
    for (int x = -kMargin; x < picture.Width() + kMargin; ++x) {
      page.At(corner.x + kMargin + x, corner.y + kMargin + y) =
          picture.At(Clamp(x, 0, picture.Width() - 1), Clamp(y, 0, picture.Height() - 1));
    }
  }
}

Bytes DrawPage(glm::ivec2 size, const std::vector<Placed>& contents) {
  // The recipe and the input together must hold everything that shapes the page: its size, the
  // margin, the corners and the pictures' bytes. A change to the drawing code needs a new number
  // after "atlas", or old pages would still come from the cache.
  std::string recipe = fmt::format("atlas 1 {}x{} margin {}", size.x, size.y, kMargin);
  Bytes input;
  for (const auto& [picture, corner] : contents) {
    recipe += fmt::format(" {},{}", corner.x, corner.y);
    input.insert(input.end(), picture->png.begin(), picture->png.end());
  }
  return Cached(recipe, input, [&] {
    Bitmap page(size.x, size.y);
    for (const auto& [picture, corner] : contents) PasteWithMargin(page, Bitmap::Decode(picture->png), corner);
    return page.EncodePng();
  });
}

Data UvOnPage(const Placed& placed, Vector2 pageSize) {
  const Vector2 topLeft = Vector2(placed.corner + kMargin) / pageSize;
  const Vector2 size = Vector2(Bitmap::MeasurePng(placed.picture->png)) / pageSize;
  // Pages count rows from the top, but v runs from the bottom. On a page of 256 by 128, a picture
  // of 56 by 24 with its corner at 0,0 gets u 4/256 and v 1 - 4/128 - 24/128 = 0.78125.
  return Data::List{topLeft.x, 1 - topLeft.y - size.y, size.x, size.y};
}

/// The settings that are fields of the asset as they stand.
Data Pick(const Node& settings, std::initializer_list<std::string_view> keys) {
  Data fields = Data::Map{};
  for (const std::string_view key : keys) {
    if (const Node* value = settings.Find(key)) fields.Set(key, value->ToData());
  }
  return fields;
}

PackedAsset SpriteOf(const Picture& picture, const std::string& texturePath) {
  Data fields = Pick(picture.settings, {"border", "pivot", "pixelsPerUnit"});
  fields.Set("texture", texturePath);
  fields.Set("size", Data::List{picture.size.x, picture.size.y});
  return {.path = picture.path, .type = "Sprite", .fields = std::move(fields)};
}

void AddAlone(const Picture& picture, Output& output) {
  const Location& where = picture.settings.Where();
  // Texture and sprite share one path and differ in type. The sprite gets no `uv` field here,
  // unlike those on a page.
  output.AddAsset(where, {picture.path, "Texture", Pick(picture.settings, {"wrap", "mipmaps"}), picture.png});
  output.AddAsset(where, SpriteOf(picture, picture.path));
}

void AddPage(const std::string& path, glm::ivec2 size, const std::vector<Placed>& contents, Output& output) {
  // The page must hold at least one picture, as the first one's location stands for the whole
  // texture.
  output.AddAsset(contents.front().picture->settings.Where(),
                  {.path = path, .type = "Texture", .payload = DrawPage(size, contents), .sharesFolderBundle = true});
  for (const Placed& placed : contents) {
    PackedAsset sprite = SpriteOf(*placed.picture, path);
    sprite.fields.Set("uv", UvOnPage(placed, size));
    sprite.sharesFolderBundle = true;
    output.AddAsset(placed.picture->settings.Where(), std::move(sprite));
  }
}

void AddAtlas(const std::filesystem::path& folder, const std::vector<Picture>& pictures, Output& output) {
  std::vector<glm::ivec2> sizes;
  // Room for the margin on both sides: a picture of 100 by 50 asks for 108 by 58.
  for (const Picture& picture : pictures) sizes.push_back(Bitmap::MeasurePng(picture.png) + 2 * kMargin);
  const Shelves shelves(sizes, kPageSide);

  std::vector<std::vector<Placed>> pages(shelves.pageSizes.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // Places follow the order of `sizes`, and so of `pictures`. The pointers stay valid because
    // the vector is not changed while the pages are written.
    pages[shelves.places[i].page].push_back({&pictures[i], shelves.places[i].corner});
  }
  for (std::size_t i = 0; i < pages.size(); ++i) {
    AddPage(folder / fmt::format("_atlas{}", i), shelves.pageSizes[i], pages[i], output);
  }
}

/// Sprites: the small ones of a folder in an atlas, the others with a texture each.
class ArtConverter : public Converter {
  void Convert(const Source& source, Output& output) override {
    for (Picture& picture : ReadPictures(source)) {
      picture.settings.AllowOnly({"border", "pivot", "pixelsPerUnit", "density", "atlas", "wrap", "mipmaps"});
      if (picture.BelongsInAtlas()) {
        const std::string folder = AssetPath::Key(AssetPath::Folder(picture.path));
        atlases[folder].push_back(std::move(picture));
      } else {
        AddAlone(picture, output);
      }
    }
  }

  void Finish(Output& output) override {
    for (const auto& [folder, pictures] : atlases) AddAtlas(folder, pictures, output);
  }

  std::map<std::string, std::vector<Picture>> atlases;
};

const Registration<ArtConverter> kArt("art", {".svg", ".png"});

}  // namespace
}  // namespace pack
