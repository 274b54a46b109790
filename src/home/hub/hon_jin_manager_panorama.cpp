// The developer's tools that measure a location's panorama and draw it into one picture.
#include <cmath>

#include "core/text/text.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/object/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/transform.h"
#include "home/hub/hon_jin_manager.h"
#include "home/scene/architecture_cfg_list.h"

namespace vorda {
namespace {

/// The width of the panorama's picture, in pixels.
constexpr int kPanoramaWidth = 5000;

/// The view's height in pixels of the reference screen, at 100 to a world unit.
float ViewHeight(const engine::Camera& camera) { return camera.orthographicSize * 2 * 100; }

float WidthOfView(float height) { return height / 750 * 1334; }

}  // namespace

ArchitectureCfg* HonJinManager::FindPanorama(const std::string& hjname) {
  _PanoramicCamera = ArchitectureCfgList::_() ? ArchitectureCfgList::_()->Get(hjname) : nullptr;
  if (!_PanoramicCamera) engine::Log::Error("ArchitectureCfg = null in {}", hjname);
  return _PanoramicCamera;
}

bool HonJinManager::IsRefreshArchitectureCfg(const std::string& hjname) {
  ArchitectureCfg* record = FindPanorama(hjname);
  const Handle<engine::Camera> camera = _CameraController ? _CameraController->GameCamera() : nullptr;
  if (!record || !camera) return false;
  const float height = ViewHeight(*camera);
  const float width = WidthOfView(height) / 100;
  const float hori = camera->GetTransform()->Position().y;
  if (record->scene_orph_width == width && record->scene_orph_height == height / 100 &&
      record->bake_camera_hori == hori) {
    return false;
  }
  record->scene_orph_width = width;
  record->scene_orph_height = height / 100;
  record->bake_camera_hori = hori;
  return true;
}

void HonJinManager::Export(const std::string& hjname) {
  ArchitectureCfg* record = FindPanorama(hjname);
  const Handle<engine::Camera> camera = _CameraController ? _CameraController->GameCamera() : nullptr;
  if (!record || !camera) return;
  const float height = ViewHeight(*camera);
  const float width = WidthOfView(height);
  Standed(hjname, record->bake_camera_left, record->bake_camera_right, static_cast<int>(height),
          static_cast<int>(width), _CameraController->GetTransform()->Position(), camera);
  record->scene_orph_width = width / 100;
  record->scene_orph_height = height / 100;
  record->bake_camera_hori = camera->GetTransform()->Position().y;
}

void HonJinManager::Standed(const std::string& hjname, float minX, float maxX, int HEIGHT, int WIDTH, Vector3 p,
                            Handle<engine::Camera> camera) {
  engine::Bitmap picture(kPanoramaWidth, HEIGHT);
  const int views = static_cast<int>(std::ceil(static_cast<float>(kPanoramaWidth) / WIDTH));
  for (int i = 0; i < views && minX <= maxX; ++i) {
    const float x = minX + static_cast<float>(i) * WIDTH / 100;
    engine::Log::Info("{} {} {} {}", x, 750.0f / HEIGHT, WIDTH, HEIGHT);
    camera->GetTransform()->SetPosition(Vector3(x, p.y, p.z));
    // The last view may reach past the picture's edge, where nothing of it is kept.
    picture.Paste(engine::Graphics::CaptureCamera(*camera, WIDTH, HEIGHT), i * WIDTH, 0);
    if (x > maxX) break;
  }
  // Beside the player's folder, where the application's data folder would be: here that is the installed package,
  // which is read-only, so the picture could not be written there.
  const std::string folder = engine::Folders::Persistent() + "/../ConfigData/Xlsm/TiledMap";
  // The folder is made where it is missing, or the picture would be lost.
  engine::Directory::Create(folder);
  engine::File::WriteAllBytes(folder + "/BG_" + ToLower(hjname) + ".png", picture.EncodePng());
}

}  // namespace vorda
