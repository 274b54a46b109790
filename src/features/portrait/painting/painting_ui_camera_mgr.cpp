/*
 * Finds the two portrait cameras among its children when it awakes, and gives a camera without a
 * target picture one of 1334 by 750, which it owns.
 */
#include "features/portrait/painting/painting_ui_camera_mgr.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

namespace vorda {

// Defined here because destroying the owned pictures needs the full RenderTexture type, which the
// header only declares.
PaintingUICameraMgr::PaintingUICameraMgr() = default;
PaintingUICameraMgr::~PaintingUICameraMgr() = default;

void PaintingUICameraMgr::OnAwake() {
  camera1 = Prepare("PaintingUICamera1", picture1);
  camera2 = Prepare("PaintingUICamera2", picture2);
}

Handle<engine::Camera> PaintingUICameraMgr::Prepare(const char* childName, Owned<engine::RenderTexture>& picture) {
  const auto child = GetGameObject()->FindChild(childName);
  const auto camera = child ? child->GetComponent<engine::Camera>() : nullptr;
  if (camera && !camera->targetTexture) {
    picture = MakeOwned<engine::RenderTexture>(kPictureWidth, kPictureHeight);
    camera->targetTexture = picture;
  }
  return camera;
}

}  // namespace vorda
