#pragma once

#include "engine/object/handle.h"
#include "engine/render/bitmap.h"

namespace engine {

class Camera;
class GameObject;
class Material;
class RenderTexture;
class Texture;

/// Turns the scene into pixels. Until a graphics device is open nothing is drawn, and nothing else is the worse for it.
namespace Graphics {

/// Opens a device that draws off screen, unless a window has brought one. Logs one line when that is not possible.
bool OpenDevice();
bool HasDevice();

/// Draws every camera and then the overlays. The result is the screen's picture.
Handle<RenderTexture> DrawScreen();
/// Draws one camera, enabled or not, into `target`.
void DrawCamera(Camera& camera, RenderTexture& target);

/// Stretches `source` over the whole of `target`, through the material when there is one.
void Blit(const Texture& source, RenderTexture& target, const Material* material = nullptr);

/// These open a device when there is none. If that fails, the picture is transparent.
Bitmap CaptureScreen();
Bitmap CaptureCamera(Camera& camera, int width, int height);

/// How many draw calls the latest `DrawScreen` made for cameras and overlays.
int DrawCalls();

/// Tells the device that the tree is leaving the screen for good, as a screen does that closes: the copies of the
/// pictures that its drawables were the last to draw are freed once the next frame has been drawn, unless that frame
/// draws them too. The device keeps the copy of any other picture for ten seconds after it was last drawn, since it
/// cannot tell a screen that has closed from one that another covers for a while.
void LetGoOfPicturesOf(const GameObject& tree);

namespace detail {
/// Without a window a frame is drawn only on request. This draws one when a camera's `postRender` has a listener.
void DrawIfAwaited();
}  // namespace detail

}  // namespace Graphics
}  // namespace engine
