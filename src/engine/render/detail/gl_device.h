#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/render/detail/gl_context.h"
#include "engine/render/detail/gl_program.h"
#include "engine/render/detail/gl_textures.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Draws with OpenGL ES 3. It holds no game state and is slow to open, so it outlasts `ResetGlobals`.
class UNREFLECTED GlDevice {
 public:
  /// Null until one has been opened.
  static GlDevice* Current();
  /// Opens the process's one device. A failure is logged in one line, once, and gives null.
  static GlDevice* Open(const GlContext::Options& options);

  const GlContext& Context() const { return context; }

  void Clear(const RenderTexture& target, Color color);
  /// Leaves out the batches that touch no pixel of the target inside their clip, so that their pictures are not bound.
  void Draw(const DrawList& list, const Matrix4& viewProjection, const RenderTexture& target);
  Bitmap Read(const RenderTexture& target);
  /// Shows the picture in the window.
  void Present(const RenderTexture& picture);

  /// Frees what it kept for textures and shaders that are gone.
  void ReleaseUnused();
  /// Frees the copies of the pictures that the drawables drew last at the end of the next frame, unless that frame
  /// draws them.
  void LetGoOfPicturesOf(std::span<const Handle<Drawable>> drawers);
  /// Frees the copies let go of that the frame has not drawn.
  void EndFrame();

 private:
  explicit GlDevice(const GlContext::Options& options);

  /// Binds the frame buffer for drawing, first waiting for the drawing into another to end where the driver needs it.
  void DrawInto(unsigned framebuffer);
  /// Makes the state's program, textures and blending current. False when its shader does not compile.
  bool UseBrush(const DrawList::State& state, const Matrix4& viewProjection);
  const GlProgram& ProgramFor(Handle<Shader> shader, bool cutsOut);

  GlContext context;
  /// Whether the driver is the software renderer, which keeps pictures in its scenes (see `DrawInto`).
  bool keepsPicturesInScenes = false;
  /// The frame buffer drawn into last.
  unsigned drawnInto = 0;
  GlTextures textures;
  Material defaultMaterial;
  /// By code, so that a shader whose bundle comes and goes is compiled once.
  std::map<std::pair<std::string, bool>, GlProgram> programs;
  std::map<std::pair<Handle<Shader>, bool>, const GlProgram*> programsByShader;
};

}  // namespace engine
