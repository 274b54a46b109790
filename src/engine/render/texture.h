#pragma once

#include <vector>

#include "engine/object/asset.h"
#include "engine/render/bitmap.h"

namespace engine {

enum class TextureWrap { Clamp, Repeat };

/// A picture to draw with. Texture coordinates run from (0, 0) at its lower-left corner to (1, 1).
///
/// A texture knows nothing of the graphics device: the device copies it when it is first drawn, and again when its
/// revision changes.
class Texture : public Asset {
 public:
  Texture() = default;
  explicit Texture(Bitmap pixels);

  /// Takes a PNG file, and decodes it only when the pixels are needed.
  void ReadPayload(std::vector<std::uint8_t> png) override;

  int Width() const { return width; }
  int Height() const { return height; }
  Vector2 Size() const { return {width, height}; }

  /// A copy of the picture.
  virtual Bitmap ReadPixels() const;
  /// Replaces the picture, and with it the size.
  void SetPixels(Bitmap pixels);
  /// Overwrites a part of the picture; `left` and `top` count from its top-left corner.
  void Paste(const Bitmap& part, int left, int top);

  /// The texture coordinates of a block of pixels, given as for `Paste`.
  Rect UvOf(int left, int top, int blockWidth, int blockHeight) const;

  int Revision() const { return revision; }
  /// Whether the device keeps smaller copies, for drawing it at less than half its size. Pictures from files have them
  /// unless `mipmaps` is off; those that the game paints change too often.
  bool HasMipmaps() const { return mipmaps && !imageFile.empty(); }

  TextureWrap wrap = TextureWrap::Clamp;
  /// Off for a picture that no screen draws at much less than its size, such as a backdrop: its smaller copies would
  /// only take up a third as much memory again.
  bool mipmaps = true;

 protected:
  void SetSize(int newWidth, int newHeight);

 private:
  SERIALIZED int width = 0;
  SERIALIZED int height = 0;
  int revision = 0;
  /// At most one of the two holds the picture.
  Bitmap pixels;
  std::vector<std::uint8_t> imageFile;
};

}  // namespace engine
