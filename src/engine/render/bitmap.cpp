#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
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

Surface LoadJpeg(ByteView file) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromConstMem(file.data(), file.size()),
                                                                  SDL_RWclose);
  if (stream && IMG_isJPG(stream.get())) return {IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
  throw ParseError("The image is neither a PNG nor a JPEG file");
}

/// A PNG file that libpng reads, and the first error that it reports.
struct PngReading {
  ByteView file;
  std::size_t read = 0;
  char error[200] = "";
};

void ReadPngBytes(png_structp png, png_bytep into, std::size_t count) {
  auto& reading = *static_cast<PngReading*>(png_get_io_ptr(png));
  if (count > reading.file.size() - reading.read) png_error(png, "the file ends early");
  std::memcpy(into, reading.file.data() + reading.read, count);
  reading.read += count;
}

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  auto& reading = *static_cast<PngReading*>(png_get_error_ptr(png));
  std::snprintf(reading.error, sizeof reading.error, "%s", message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

/// Decodes the file into `rows`, four bytes a pixel, whatever form it holds them in; false, with the error in
/// `reading`, where it is damaged. `checked` leaves out the file's own checksums. libpng reports an error by a long
/// jump back into this function, past its own frames, so nothing here needs destroying but what libpng made.
bool ReadPng(PngReading& reading, bool checked, png_bytepp rows) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, OnPngError, OnPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    std::snprintf(reading.error, sizeof reading.error, "out of memory");
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &reading, ReadPngBytes);
  if (checked) {
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
  }
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

void CheckSize(uint32_t width, uint32_t height) {
  if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kMaxSide) {
    throw ParseError(fmt::format("The image is {}x{}, but a side must be 1 to {}", width, height, Bitmap::kMaxSide));
  }
}

bool IsPng(ByteView file) { return file.size() >= 8 && png_sig_cmp(file.data(), 0, 8) == 0; }

// libpng writes the rows straight into the bitmap, where the image library wrote them into a surface of its own, which
// was converted into another and copied again: half as long again as the decoding.
Bitmap DecodePng(ByteView file, bool checked) {
  const glm::ivec2 size = Bitmap::MeasurePng(file);
  Bitmap bitmap(size.x, size.y);
  std::vector<png_bytep> rows(bitmap.Height());
  for (int y = 0; y < bitmap.Height(); ++y) rows[y] = reinterpret_cast<png_bytep>(bitmap.Row(y).data());
  PngReading reading{file};
  if (!ReadPng(reading, checked, rows.data())) throw ParseError(fmt::format("The image is damaged: {}", reading.error));
  return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height), pixels(width * height, fill) {}

Bitmap Bitmap::Decode(ByteView file) { return IsPng(file) ? DecodePng(file, false) : DecodeJpeg(file); }

Bitmap Bitmap::DecodeChecked(ByteView file) { return IsPng(file) ? DecodePng(file, true) : DecodeJpeg(file); }

// A JPEG file decodes to three bytes a pixel, which are taken as they are, each pixel written once; any other form is
// converted first.
Bitmap Bitmap::DecodeJpeg(ByteView file) {
  Surface surface = LoadJpeg(file);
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
