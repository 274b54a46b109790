#include "engine/render/detail/gl_device.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <limits>
#include <span>
#include <string_view>

#include "engine/io/bytes.h"
#include "engine/object/log.h"

namespace engine {
namespace {

// Never freed: by the time that statics are destroyed, the driver may have been unloaded.
constinit GlDevice* current = nullptr;
constinit bool hasFailedToOpen = false;

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// Binds the one vertex buffer and the one index buffer for good.
void CreateBuffers() {
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

void Upload(const Mesh& mesh) {
  glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), GL_STREAM_DRAW);
}

/// Light that is added or multiplied leaves the opacity alone, so that it also works within a transparent picture.
void SetBlending(BlendMode mode) {
  switch (mode) {
    case BlendMode::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Additive: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    case BlendMode::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    case BlendMode::Screen: return glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE);
    case BlendMode::Replace: return glBlendFunc(GL_ONE, GL_ZERO);
  }
}

/// The pixels of the target that the clip leaves to be drawn, as the scissor test takes them.
std::pair<glm::ivec2, glm::ivec2> ClipPixels(const DrawList::Clip& clip, const Matrix4& viewProjection,
                                             Vector2 targetSize) {
  const auto toPixel = [&](Vector3 corner) {
    const Vector4 projected = viewProjection * Vector4(corner, 1);
    return glm::ivec2(glm::round(glm::clamp(Vector2(projected) / projected.w * 0.5f + 0.5f, 0.0f, 1.0f) * targetSize));
  };
  return {glm::min(toPixel(clip.min), toPixel(clip.max)), glm::max(toPixel(clip.min), toPixel(clip.max))};
}

void EnableClip(const DrawList::Clip& clip, const Matrix4& viewProjection, Vector2 targetSize) {
  const auto [min, max] = ClipPixels(clip, viewProjection, targetSize);
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

/// Whether any of the batch's triangles may touch a pixel of the target that its clip leaves. One that touches none is
/// not drawn, so that a picture drawn off the screen, or outside its clip, needs no copy on the device. A batch
/// with a vertex behind the camera is taken as seen.
bool MayBeSeen(const Mesh& geometry, const DrawList::Batch& batch, const Matrix4& viewProjection, Vector2 targetSize) {
  Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
  for (const std::uint32_t index : std::span(geometry.indices).subspan(batch.firstIndex, batch.indexCount)) {
    const Vector4 projected = viewProjection * Vector4(geometry.vertices[index].position, 1);
    if (projected.w <= 0) return true;
    const Vector2 pixel = (Vector2(projected) / projected.w * 0.5f + 0.5f) * targetSize;
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  Rect visible{0, 0, targetSize.x, targetSize.y};
  if (batch.state.clip) {
    const auto [clipMin, clipMax] = ClipPixels(*batch.state.clip, viewProjection, targetSize);
    visible = Rect::FromMinMax(clipMin, clipMax);
  }
  return visible.Overlaps(Rect::FromMinMax(min, max));
}

void EnableMasking(DrawList::Purpose purpose, int depth) {
  const bool paints = purpose == DrawList::Purpose::Paint;
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, depth, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : purpose == DrawList::Purpose::RaiseMask ? GL_INCR : GL_DECR);
  glColorMask(paints, paints, paints, paints);
}

void DisableClipAndMasking() {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glColorMask(true, true, true, true);
}

}  // namespace

GlDevice* GlDevice::Current() { return current; }

GlDevice* GlDevice::Open(const GlContext::Options& options) {
  if (current || hasFailedToOpen) return current;
  try {
    current = new GlDevice(options);
  } catch (const IoError& error) {
    hasFailedToOpen = true;
    Log::Error("Nothing can be drawn, because OpenGL ES 3 is not available: {}", error.what());
  }
  return current;
}

GlDevice::GlDevice(const GlContext::Options& options) : context(options) {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  keepsPicturesInScenes = renderer && std::string_view(renderer).starts_with("llvmpipe");
  CreateBuffers();
  glEnable(GL_BLEND);
  glDisable(GL_DITHER);
}

void GlDevice::Clear(const RenderTexture& target, Color color) {
  DrawInto(textures.FramebufferOf(target));
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlDevice::Draw(const DrawList& list, const Matrix4& viewProjection, const RenderTexture& target) {
  if (list.Batches().empty()) return;
  const GLuint framebuffer = textures.FramebufferOf(target);
  DrawInto(framebuffer);
  glViewport(0, 0, target.Width(), target.Height());
  Upload(list.Geometry());

  for (const DrawList::Batch& batch : list.Batches()) {
    const auto& [state, firstIndex, indexCount, drawer] = batch;
    if (!MayBeSeen(list.Geometry(), batch, viewProjection, target.Size())) continue;
    textures.CreditTo(drawer);
    if (!UseBrush(state, viewProjection)) continue;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (state.clip) EnableClip(*state.clip, viewProjection, target.Size());
    if (state.maskDepth > 0 || state.purpose != DrawList::Purpose::Paint) EnableMasking(state.purpose, state.maskDepth);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)));
    DisableClipAndMasking();
  }
  textures.CreditTo(nullptr);
}

Bitmap GlDevice::Read(const RenderTexture& target) { return textures.Read(target); }

void GlDevice::Present(const RenderTexture& picture) {
  const glm::ivec2 size = context.DrawableSize();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, textures.FramebufferOf(picture));
  DrawInto(0);
  glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  context.SwapBuffers();
}

// The software renderer draws into one frame buffer at a time, each time in a scene of its own, which holds the
// pictures that it drew with until the scene is used again. A scene begun while the one before is still being drawn is
// a new one, and the scenes made in such a rush are seldom used again, so that pictures which the device had deleted
// stayed in memory. Waiting for the drawing into one frame buffer to end before another is drawn into keeps it to the
// scene that it uses every time. Other drivers let go of a picture once its drawing is done, and are not kept waiting.
void GlDevice::DrawInto(unsigned framebuffer) {
  if (keepsPicturesInScenes && framebuffer != drawnInto) glFinish();
  drawnInto = framebuffer;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
}

void GlDevice::ReleaseUnused() {
  textures.ReleaseUnused();
  std::erase_if(programsByShader, [](const auto& entry) { return entry.first.first.IsFreed(); });
}

void GlDevice::LetGoOfPicturesOf(std::span<const Handle<Drawable>> drawers) { textures.LetGoOfThoseDrawnBy(drawers); }

void GlDevice::EndFrame() { textures.EndFrame(); }

bool GlDevice::UseBrush(const DrawList::State& state, const Matrix4& viewProjection) {
  const Brush& brush = state.brush;
  const Material& material = brush.material ? *brush.material : defaultMaterial;
  const Handle<Shader> shader = material.GetShader();
  const GlProgram& program = ProgramFor(shader, state.purpose != DrawList::Purpose::Paint);
  if (!program.IsValid()) return false;

  program.Use(material, viewProjection, textures);
  textures.Bind(brush.texture ? brush.texture : material.GetTexture().Get(), 0);
  SetBlending(brush.blend != BlendMode::Normal ? brush.blend : shader->Blend());
  return true;
}

const GlProgram& GlDevice::ProgramFor(Handle<Shader> shader, bool cutsOut) {
  const GlProgram*& known = programsByShader[{shader, cutsOut}];
  if (!known) known = &programs.try_emplace({shader->Code(), cutsOut}, *shader, cutsOut).first->second;
  return *known;
}

}  // namespace engine
