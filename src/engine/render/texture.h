#pragma once

#include <optional>
#include <vector>

#include "engine/io/file.h"
#include "engine/object/asset.h"
#include "engine/render/bitmap.h"

namespace engine {

enum class TextureWrap { Clamp, Repeat };

/// A picture to draw with. Texture coordinates run from (0, 0) at its lower-left corner to (1, 1).
///
/// A texture knows nothing of the graphics device: the device copies it when it is first drawn, and again when its
/// revision changes. The device's copy is all that is drawn, so a picture from a bundle's file is let go of once the
/// device has it, and read from the file again when the device needs it again.
class Texture : public Asset {
 public:
  Texture() = default;
  explicit Texture(Bitmap pixels);
  /// A file that the device never took is given back, for the next reading of it.
  ~Texture() override;

  /// Takes a PNG file, and decodes it only when the pixels are needed.
  void ReadPayload(std::vector<std::uint8_t> png) override;
  void KeepPayloadPart(const File::Part& part) override;

  int Width() const { return width; }
  int Height() const { return height; }
  Vector2 Size() const { return {width, height}; }

  /// A copy of the picture. Raises ParseError or IoError where its file, read again, is damaged or gone.
  virtual Bitmap ReadPixels() const;
  /// The same, for the device's copy, letting go of the file's bytes where the file can give them again.
  Bitmap ReadPixelsForDevice() const;
  /// Replaces the picture, and with it the size.
  void SetPixels(Bitmap pixels);
  /// Overwrites a part of the picture; `left` and `top` count from its top-left corner.
  void Paste(const Bitmap& part, int left, int top);

  /// The texture coordinates of a block of pixels, given as for `Paste`.
  Rect UvOf(int left, int top, int blockWidth, int blockHeight) const;

  int Revision() const { return revision; }
  /// Whether the device keeps smaller copies, for drawing it at less than half its size: the shaders' bias keeps the
  /// full size until then, so that a picture made for a larger screen stays sharp on a smaller one. Pictures from files
  /// have them unless `mipmaps` is off; those that the game paints change too often.
  bool HasMipmaps() const { return mipmaps && FromFile(); }

  TextureWrap wrap = TextureWrap::Clamp;
  /// Off for a picture that no screen draws at much less than its size, such as a backdrop: its smaller copies would
  /// only take up a third as much memory again.
  bool mipmaps = true;

 protected:
  void SetSize(int newWidth, int newHeight);
  /// Tells the device that the picture has changed.
  void MarkChanged() { ++revision; }

 private:
  bool FromFile() const { return !imageFile.empty() || filePart; }

  SERIALIZED int width = 0;
  SERIALIZED int height = 0;
  int revision = 0;
  /// At most one of the two holds the picture, and neither does once the device has the picture of a file that it can
  /// be read from again.
  Bitmap pixels;
  mutable std::vector<std::uint8_t> imageFile;
  /// Where the file lies in its bundle, once it is known.
  std::optional<File::Part> filePart;
};

}  // namespace engine
