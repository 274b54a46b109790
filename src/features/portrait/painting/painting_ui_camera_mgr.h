#pragma once

#include "core/singleton/singleton_mono.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace vorda {

/// The two cameras that draw portraits for screens into pictures of their own: the first sees the layer "PaintingUI1",
/// the second "PaintingUI2", and neither draws to the screen.
class PaintingUICameraMgr : public SingletonMono<PaintingUICameraMgr> {
 public:
  PaintingUICameraMgr();
  ~PaintingUICameraMgr() override;

  Handle<engine::Camera> paintingUICamera1() const { return camera1; }
  Handle<engine::Camera> paintingUICamera2() const { return camera2; }

  /// The size of the pictures that a camera without one is given: the reference screen.
  static constexpr int kPictureWidth = 1334;
  static constexpr int kPictureHeight = 750;

 protected:
  void OnAwake() override;

 private:
  Handle<engine::Camera> Prepare(const char* childName, Owned<engine::RenderTexture>& picture);

  Handle<engine::Camera> camera1;
  Handle<engine::Camera> camera2;
  Owned<engine::RenderTexture> picture1;
  Owned<engine::RenderTexture> picture2;
};

}  // namespace vorda
