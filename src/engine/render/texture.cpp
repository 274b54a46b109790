/*
 * Holds a picture as pixels or as the bytes of a PNG file, which are decoded afresh at each
 * reading. Replacing or pasting raises the revision, so that the device copies the picture again.
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/io/memory.h"

namespace engine {

Texture::Texture(Bitmap pixels) { SetPixels(std::move(pixels)); }

Texture::~Texture() { Memory::GiveBack(std::move(imageFile)); }

void Texture::ReadPayload(std::vector<std::uint8_t> png) {
  const glm::ivec2 size = Bitmap::MeasurePng(png);
  pixels = {};
  imageFile = std::move(png);
  // The old place belongs to the former file, so `KeepPayloadPart` has to come after this call.
  filePart.reset();
  SetSize(size.x, size.y);
}

void Texture::KeepPayloadPart(const File::Part& part) { filePart = part; }

Bitmap Texture::ReadPixels() const {
  // Both were checked as they were read: the bundle's file as it was opened, and a part of it as it is read again.
  if (!imageFile.empty()) return Bitmap::DecodeChecked(imageFile);
  return filePart ? Bitmap::DecodeChecked(File::ReadPart(*filePart)) : pixels;
}

Bitmap Texture::ReadPixelsForDevice() const {
  Bitmap read = ReadPixels();
  // Without a known place in a bundle these bytes are the only picture, so they stay.
  if (filePart) Memory::GiveBack(std::exchange(imageFile, {}));
  return read;
}

void Texture::SetPixels(Bitmap newPixels) {
  pixels = std::move(newPixels);
  imageFile = std::vector<std::uint8_t>();
  filePart.reset();
  SetSize(pixels.Width(), pixels.Height());
}

void Texture::Paste(const Bitmap& part, int left, int top) {
  // A picture still in its file is first decoded into `pixels`, which also ends its tie to the
  // file.
  if (FromFile()) SetPixels(ReadPixels());
  pixels.Paste(part, left, top);
  MarkChanged();
}

Rect Texture::UvOf(int left, int top, int blockWidth, int blockHeight) const {
  // Rows count from the top but texture coordinates from the bottom: at height 100, a block 20
  // high with its top at 10 starts at 70.
  const Vector2 min(left, height - top - blockHeight);
  return Rect::FromMinMax(min / Size(), (min + Vector2(blockWidth, blockHeight)) / Size());
}

void Texture::SetSize(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  MarkChanged();
}

}  // namespace engine
