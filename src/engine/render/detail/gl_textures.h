#pragma once

#include <map>
#include <set>
#include <span>

#include "engine/render/drawable.h"
#include "engine/render/render_texture.h"

namespace engine {

class CoverageTexture;

/// The device's copies of textures, made when they are first used. A copy has the opacity multiplied in, so that
/// filtering draws no fringes, and its bottom row first; that of a `CoverageTexture` has one byte a pixel, which every
/// channel reads.
///
/// A texture keeps its picture, as pixels or where its file lies, so the copy of one that has not been drawn with for a
/// while is freed, and made again when it is next drawn: a screen that is hidden, or parked with its bundle loaded,
/// holds no device memory, and nor does a picture that is drawn where no pixel shows it (see `GlDevice::Draw`). The
/// copies of a closed screen's pictures go sooner, once a frame has been drawn without them. A render target's picture
/// is on the device alone, so its copy lives as long as it does.
class UNREFLECTED GlTextures {
 public:
  GlTextures();

  /// Null stands for plain white. May change the bound frame buffer, and needs the scissor test off.
  void Bind(const Texture* texture, int unit);
  /// The frame buffer that draws into the texture. May change the bound texture and frame buffer.
  unsigned FramebufferOf(const RenderTexture& target);
  Bitmap Read(const RenderTexture& target);

  /// Frees the copies of the textures that are gone, and of those that have not been drawn with for a while.
  void ReleaseUnused();
  /// The copies bound from now on are the drawable's, until another is named.
  void CreditTo(Handle<const Drawable> drawer) { drawing = drawer; }
  /// Frees the copies that one of the drawables drew with last at the end of the next frame, unless that frame draws
  /// with them.
  void LetGoOfThoseDrawnBy(std::span<const Handle<Drawable>> drawers);
  /// Frees the copies let go of that the frame has not drawn with.
  void EndFrame();

 private:
  struct Copy {
    Copy();
    Copy(const Copy&) = delete;
    ~Copy();

    void Upload(const Texture& source);
    void UploadCoverage(const CoverageTexture& source);
    void MakeTarget(const RenderTexture& source);

    bool IsTarget() const { return framebuffer != 0; }

    int revision = -1;
    /// In real seconds.
    double lastBound = 0;
    /// The drawable that drew with it last, if it was drawn for one.
    Handle<const Drawable> lastDrawer;
    unsigned texture = 0;
    unsigned framebuffer = 0;
    unsigned stencil = 0;
  };

  /// Leaves it bound to the active unit.
  Copy& UpToDateCopy(const Texture& texture);

  Texture white;
  std::map<Handle<const Texture>, Copy> copies;
  Handle<const Drawable> drawing;
  /// Those let go of, that have not been drawn with since.
  std::set<Handle<const Texture>> lettingGo;
};

}  // namespace engine
