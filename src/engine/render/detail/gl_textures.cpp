/*
 * Gives each texture a copy on the device and brings it up to date when its revision changes.
 * `Bind`, `FramebufferOf` and `Read` all pass through `UpToDateCopy`, which notes the time and the
 * drawer of each use. Copies go in two ways: `ReleaseUnused` drops them by age, while
 * `LetGoOfThoseDrawnBy` lists them, a later use takes them off the list, and `EndFrame` frees the
 * rest.
 */
#include "engine/render/detail/gl_textures.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/render/coverage_texture.h"

namespace engine {
namespace {

/// Any smaller, and the neighbours in an atlas would run into each other.
constexpr int kLastMipLevel = 2;

/// How long a copy outlives its last use. Long enough that going back and forth between two screens does not make
/// their pictures again.
constexpr double kIdleSeconds = 10;

Color32 Premultiply(Color32 color) { return color * Color32(color.a, color.a, color.a); }

// Adding half the opacity rounds to the nearest: 64 at opacity 128 gives (16320 + 64) / 128 = 128.
// Additive light can leave a channel above the opacity, as 200 at 100, which would give 510 and is
// held at 255.
Color32 Unpremultiply(Color32 color) {
  if (color.a == 0 || color.a == 255) return color;
  const auto restore = [&](int channel) -> std::uint8_t {
    return std::min(255, (channel * 255 + color.a / 2) / color.a);
  };
  return {restore(color.r), restore(color.g), restore(color.b), color.a};
}

/// Turns the bitmap upside down and converts each pixel: the way to the device's form, and the way back.
template <Color32 (*convert)(Color32)>
void FlipAndConvert(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.Height() / 2; ++y)
    std::ranges::swap_ranges(bitmap.Row(y), bitmap.Row(bitmap.Height() - 1 - y));
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (Color32& pixel : bitmap.Row(y)) pixel = convert(pixel);
  }
}

}  // namespace

GlTextures::Copy::Copy() { glGenTextures(1, &texture); }

// GL ignores the name 0, so a copy that never became a target needs no check.
GlTextures::Copy::~Copy() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &stencil);
  glDeleteTextures(1, &texture);
}

void GlTextures::Copy::Upload(const Texture& source) {
  Bitmap pixels;
  Guarded(source.Name(), [&] { pixels = source.ReadPixelsForDevice(); });
  // With no pixels to be had, a single one stands in. The revision is already noted, so the read
  // is not tried again until it changes.
  if (pixels.Empty()) pixels = Bitmap(1, 1);
  FlipAndConvert<Premultiply>(pixels);
  const int lastLevel = source.HasMipmaps() ? kLastMipLevel : 0;
  // With a mipmap filter GL expects levels down to a single pixel unless told the last one, and a
  // texture that lacks some reads as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, lastLevel > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // The smaller copies are made here and not by the driver, which would draw each into the texture, a target of its
  // own, in the middle of the frame's drawing (see `GlDevice::DrawInto`).
  for (int level = 0; level <= lastLevel; ++level) {
    if (level > 0) pixels = pixels.Halved();
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Row(0).data());
  }
}

void GlTextures::Copy::UploadCoverage(const CoverageTexture& source) {
  // At the default of 4, a row 5 pixels wide would be read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, source.Width(), source.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               source.DeviceRows().data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // White with the coverage as its opacity, which multiplied in gives the coverage in every channel.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void GlTextures::Copy::MakeTarget(const RenderTexture& source) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.Width(), source.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Made once and kept when the target is set up anew; a nonzero `framebuffer` is also what
  // `IsTarget` goes by.
  if (!framebuffer) {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &stencil);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, source.Width(), source.Height());

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
  // The new storage holds undefined pixels until cleared, and the stencil must start at 0, the
  // depth outside all masks.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

GlTextures::GlTextures() : white(Bitmap(1, 1, Color::kWhite)) {}

void GlTextures::Bind(const Texture* texture, int unit) {
  // Must come first, because `UpToDateCopy` binds to whichever unit is active.
  glActiveTexture(GL_TEXTURE0 + unit);
  UpToDateCopy(texture ? *texture : white);
  // Set at each bind rather than with the upload, so a change of `wrap` needs no new revision.
  const GLint wrap = texture && texture->wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

unsigned GlTextures::FramebufferOf(const RenderTexture& target) { return UpToDateCopy(target).framebuffer; }

Bitmap GlTextures::Read(const RenderTexture& target) {
  Bitmap pixels(target.Width(), target.Height());
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
  glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Row(0).data());
  FlipAndConvert<Unpremultiply>(pixels);
  return pixels;
}

void GlTextures::ReleaseUnused() {
  const double now = Time::RealNow();
  std::erase_if(copies, [&](const auto& entry) {
    const auto& [texture, copy] = entry;
    // A copy last bound at second 100 goes at the first call after 110.
    return texture.IsFreed() || (!copy.IsTarget() && now - copy.lastBound > kIdleSeconds);
  });
}

void GlTextures::LetGoOfThoseDrawnBy(std::span<const Handle<Drawable>> drawers) {
  for (const auto& [texture, copy] : copies) {
    const auto drewIt = [&](Handle<Drawable> drawer) { return drawer == copy.lastDrawer; };
    // A copy without a drawer is passed over, so a null handle among `drawers` matches nothing.
    if (!copy.IsTarget() && copy.lastDrawer && std::ranges::any_of(drawers, drewIt)) lettingGo.insert(texture);
  }
}

void GlTextures::EndFrame() {
  for (const Handle<const Texture> texture : lettingGo) copies.erase(texture);
  lettingGo.clear();
}

GlTextures::Copy& GlTextures::UpToDateCopy(const Texture& texture) {
  Copy& copy = copies[&texture];
  copy.lastBound = Time::RealNow();
  copy.lastDrawer = drawing;
  lettingGo.erase(&texture);
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  // Stores the new revision and compares the one before it; a new copy starts at -1.
  if (std::exchange(copy.revision, texture.Revision()) == texture.Revision()) return copy;

  if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
    copy.MakeTarget(*target);
  } else if (const auto* coverage = dynamic_cast<const CoverageTexture*>(&texture)) {
    copy.UploadCoverage(*coverage);
  } else {
    copy.Upload(texture);
  }
  return copy;
}

}  // namespace engine
