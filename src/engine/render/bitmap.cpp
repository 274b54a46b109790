#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <ranges>

#include "engine/io/bytes.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface that shares the bitmap's pixels.
Surface Wrap(const Bitmap& bitmap) {
  if (bitmap.Empty()) throw std::invalid_argument("An empty bitmap cannot be encoded");
  auto* pixels = const_cast<Color32*>(bitmap.Row(0).data());
  const int pitch = bitmap.Width() * sizeof(Color32);
  return {
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.Width(), bitmap.Height(), 32, pitch, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface};
}

/// Collects what `save` writes to the stream it is given.
template <class Save>
Bytes Encode(Save save) {
  Bytes file;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &file;
  stream.seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
    return static_cast<Bytes*>(self->hidden.unknown.data1)->size();
  };
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    auto& file = *static_cast<Bytes*>(self->hidden.unknown.data1);
    const auto* bytes = static_cast<const uint8_t*>(data);
    file.insert(file.end(), bytes, bytes + size * count);
    return count;
  };
  if (save(&stream) != 0) throw IoError(fmt::format("The image cannot be encoded: {}", IMG_GetError()));
  return file;
}

Surface Load(ByteView file) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromConstMem(file.data(), file.size()),
                                                                  SDL_RWclose);
  if (stream && IMG_isPNG(stream.get())) return {IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface};
  if (stream && IMG_isJPG(stream.get())) return {IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
  throw ParseError("The image is neither a PNG nor a JPEG file");
}

void CheckSize(uint32_t width, uint32_t height) {
  if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kMaxSide) {
    throw ParseError(fmt::format("The image is {}x{}, but a side must be 1 to {}", width, height, Bitmap::kMaxSide));
  }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height), pixels(width * height, fill) {}

// A decoded file comes as four bytes a pixel when it has opacity, and as three when it has none. Both are taken as they
// are, each pixel written once: a converted copy of the whole surface, and a bitmap filled before the pixels were
// copied into it, took half as long again as the decoding. Any other form, or three bytes with a transparent colour, is
// converted first.
Bitmap Bitmap::Decode(ByteView file) {
  Surface surface = Load(file);
  const auto format = [&] { return surface->format->format; };
  const bool opaque = surface && format() == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get());
  if (surface && !opaque && format() != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw ParseError(fmt::format("The image is damaged: {}", IMG_GetError()));
  CheckSize(surface->w, surface->h);

  Bitmap bitmap;
  bitmap.width = surface->w;
  bitmap.height = surface->h;
  bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    if (opaque) {
      const auto pixel = [row](int x) { return Color32(row[3 * x], row[3 * x + 1], row[3 * x + 2]); };
      const auto pixels = std::views::iota(0, bitmap.width) | std::views::transform(pixel);
      bitmap.pixels.insert(bitmap.pixels.end(), pixels.begin(), pixels.end());
    } else {
      const auto* pixels = reinterpret_cast<const Color32*>(row);
      bitmap.pixels.insert(bitmap.pixels.end(), pixels, pixels + bitmap.width);
    }
  }
  return bitmap;
}

glm::ivec2 Bitmap::MeasurePng(ByteView file) {
  // The signature, then the length and name of the header chunk, which begins with the size.
  constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  uint32_t size[2];
  if (!AsText(file).starts_with(kStart) || file.size() < kStart.size() + sizeof size) {
    throw ParseError("The image is not a PNG file");
  }
  std::memcpy(size, &file[kStart.size()], sizeof size);
  for (uint32_t& side : size) side = SDL_SwapBE32(side);
  CheckSize(size[0], size[1]);
  return {size[0], size[1]};
}

Bytes Bitmap::EncodePng() const {
  return Encode([&](SDL_RWops* stream) { return IMG_SavePNG_RW(Wrap(*this).get(), stream, false); });
}

Bytes Bitmap::EncodeJpeg(int quality) const {
  return Encode([&](SDL_RWops* stream) { return IMG_SaveJPG_RW(Wrap(*this).get(), stream, false, quality); });
}

Bitmap Bitmap::Halved() const {
  Bitmap half(std::max(1, width / 2), std::max(1, height / 2));
  for (int y = 0; y < half.height; ++y) {
    const std::span<const Color32> lower = Row(2 * y), upper = Row(std::min(2 * y + 1, height - 1));
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x, right = std::min(2 * x + 1, width - 1);
      const auto mean = [&](std::uint8_t Color32::*channel) {
        return static_cast<std::uint8_t>(
            (lower[left].*channel + lower[right].*channel + upper[left].*channel + upper[right].*channel + 2) / 4);
      };
      half.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
    }
  }
  return half;
}

void Bitmap::Paste(const Bitmap& source, int left, int top) {
  const int right = std::min(left + source.width, width);
  const int bottom = std::min(top + source.height, height);
  for (int y = std::max(top, 0); y < bottom; ++y) {
    for (int x = std::max(left, 0); x < right; ++x) At(x, y) = source.At(x - left, y - top);
  }
}

}  // namespace engine
