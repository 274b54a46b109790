/*
 * Rescales a scene background, an avatar and a UI effect by comparing the screen's aspect with a
 * standard one.
 */
#include "ui/widgets/screen/adapters.h"

#include "engine/camera/camera_controller_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace vorda {
namespace {

using namespace ScreenShape;

/// From the camera to the background.
constexpr float kSceneDistance = 10;

void ScaleBy(Handle<Transform> transform, float factor) { transform->SetLocalScale(transform->LocalScale() * factor); }

}  // namespace

void SceneAdapter::OnCreate() { Adapter(); }

void SceneAdapter::Adapter() {
  const float viewWidth = GetComponent<CameraController2D>()->ScreenSizeInWorld(kSceneDistance).x;
  const float height = viewWidth * (StandardAspect / Aspect()) / Aspect();
  const float backgroundHeight = _Backgrand->GetComponent<SpriteRenderer>()->Bounds().height;
  // The background grows but is never shrunk: a height of 12 against 10 scales it by 1.2, while a
  // taller background is left alone.
  if (height >= backgroundHeight) ScaleBy(_Backgrand->GetTransform(), height / backgroundHeight);
  if (Camera& camera = *GetComponent<Camera>(); camera.orthographic) camera.orthographicSize = height / 2;
}

void AvatarAdapter::Adapter() { ScaleBy(GetTransform(), StandardAspect / Aspect()); }

void UIEffectAdjustor::OnCreate() { Adjust(); }

void UIEffectAdjustor::Adjust() {
  const float standard = standardWidth / standardHeight;
  // The scale is set outright, not multiplied, so repeated calls do not add up. An aspect of 1.5
  // against a standard of 2 gives 0.75.
  if (Aspect() < standard) GetTransform()->SetLocalScale(Vector3(Aspect() / standard));
}

}  // namespace vorda
