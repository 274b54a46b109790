/*
 * Runs a frame on the current graphics device. `DrawScreen` goes through the cameras and then the
 * overlays; `DrawCamera` fills the scene list, draws it and applies the camera's image effects;
 * `Blit` draws a single textured rectangle, which is what those effects are built on. All share
 * one global `State`, whose scene list is refilled for every camera, so a list must be drawn
 * before the next one is filled.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/render/camera.h"
#include "engine/render/detail/gl_device.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/effects/image_effect.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"

namespace engine::Graphics {
namespace {

// The lists are separate because a `preRender` listener may call `Blit` when the scene list is
// filled but not yet drawn; with one list, that would wipe the scene.
struct State {
  RenderTexture screen;
  /// Kept for their memory.
  DrawList sceneList, blitList;
  Material copy{Shader::Find("Hidden/Copy")};
  int drawCalls = 0;
};

void FillSceneList(const Camera* camera) {
  State& state = Global<State>();
  state.sceneList.Clear();
  Drawable::DrawAll(state.sceneList, camera);
  state.drawCalls += state.sceneList.Batches().size();
}

/// A projection that shows the rectangle from (0, 0) to `size`, at any z.
Matrix4 Flat(Vector2 size) {
  Matrix4 projection = glm::ortho(0.0f, size.x, 0.0f, size.y);
  // `glm::ortho` without depth planes puts -1 here, which would clip anything whose z lies outside
  // -1 to 1.
  projection[2][2] = 0;
  return projection;
}

std::vector<Handle<Camera>> CamerasInDrawingOrder() {
  std::vector<Handle<Camera>> cameras = Camera::All();
  // False sorts before true, so cameras with a target texture come first, and a camera that draws
  // to the screen can show their pictures from this same frame. Within each group lower depths
  // come first, and equal depths keep the order of `Camera::All`.
  std::ranges::stable_sort(cameras, {},
                           [](Handle<Camera> camera) { return std::pair(!camera->targetTexture, camera->depth); });
  return cameras;
}

}  // namespace

bool OpenDevice() { return HasDevice() || GlDevice::Open({}); }

bool HasDevice() { return GlDevice::Current() != nullptr; }

Handle<RenderTexture> DrawScreen() {
  State& state = Global<State>();
  state.screen.Resize(Screen::Width(), Screen::Height());
  // Reset before the device check, so that the count is 0 when nothing can be drawn.
  state.drawCalls = 0;
  GlDevice* device = GlDevice::Current();
  if (!device) return &state.screen;

  device->ReleaseUnused();
  device->Clear(state.screen, Color::kBlack);
  for (const Handle<Camera> camera : CamerasInDrawingOrder()) {
    Guarded("Camera", [&] { DrawCamera(*camera, camera->targetTexture ? *camera->targetTexture : state.screen); });
  }
  FillSceneList(nullptr);
  device->Draw(state.sceneList, Flat(Screen::Size()), state.screen);
  device->EndFrame();
  return &state.screen;
}

void DrawCamera(Camera& camera, RenderTexture& target) {
  GlDevice* device = GlDevice::Current();
  if (!device) return;

  // The list is filled after `preCull`, so its listeners can still move or hide things for this
  // camera. By `preRender` the triangles are fixed, but the clearing, the background colour and
  // the matrices are read later and can still change.
  camera.preCull();
  FillSceneList(&camera);
  camera.preRender();
  if (camera.clears) device->Clear(target, camera.backgroundColor);
  device->Draw(Global<State>().sceneList, camera.ProjectionMatrix() * camera.ViewMatrix(), target);

  // Each effect works on what the one before it left in `target`, and `postRender` gets the
  // finished picture.
  for (const Handle<ImageEffect> effect : camera.GetGameObject()->GetComponents<ImageEffect>()) {
    if (effect->IsEnabled()) effect->Apply(target);
  }
  camera.postRender(target);
}

void Blit(const Texture& source, RenderTexture& target, const Material* material) {
  GlDevice* device = GlDevice::Current();
  if (!device) return;

  constexpr Rect kWhole{0, 0, 1, 1};
  State& state = Global<State>();
  state.blitList.Clear();
  // The rectangle and the projection both span 0 to 1, so the source fills the target whatever
  // their sizes. These draws are not added to `drawCalls`.
  state.blitList.AddRect({&source, material ? material : &state.copy}, kWhole, kWhole, Matrix4(1));
  device->Draw(state.blitList, Flat(kWhole.Size()), target);
}

Bitmap CaptureScreen() {
  OpenDevice();
  return DrawScreen()->ReadPixels();
}

Bitmap CaptureCamera(Camera& camera, int width, int height) {
  OpenDevice();
  RenderTexture picture(width, height);
  // As the camera's target, so that the projection takes the picture's shape.
  const Handle<RenderTexture> usualTarget = std::exchange(camera.targetTexture, &picture);
  Guarded("Camera", [&] { DrawCamera(camera, picture); });
  // `picture` is a local, so the camera must not keep it as its target after the return.
  camera.targetTexture = usualTarget;
  return picture.ReadPixels();
}

int DrawCalls() { return Global<State>().drawCalls; }

void LetGoOfPicturesOf(const GameObject& tree) {
  if (GlDevice* device = GlDevice::Current()) device->LetGoOfPicturesOf(tree.GetComponentsInChildren<Drawable>(true));
}

void detail::DrawIfAwaited() {
  const GlDevice* device = GlDevice::Current();
  if (!device || device->Context().IsShown()) return;
  if (std::ranges::any_of(Camera::All(), [](Handle<Camera> camera) { return !camera->postRender.Empty(); }))
    DrawScreen();
}

}  // namespace engine::Graphics
