/*
 * Each frame projects the root through the home base's game camera to a screen point, then through
 * the interface camera back into the world, and moves the plate there.
 */
#include "features/outing/olla_b.h"

#include "engine/camera/camera_controller_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "home/chibi/sd_agent.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

void OllaB::Refresh(Handle<SDAgent> agent, Handle<Transform> root, const std::string& name) {
  _Sda = agent;
  _Root = root;
  if (_Name) _Name->SetText(name);
}

void OllaB::SetPos() {
  if (!_Root) return;
  const Handle<engine::CameraController2D> controller = engine::CameraController2D::Instance();
  const Handle<engine::Camera> camera = controller ? controller->GameCamera() : nullptr;
  const Handle<engine::Camera> ui = CBGameUIManager::Instance()->UICamera();
  // Without both cameras the plate keeps its last place.
  if (!camera || !ui) return;
  const Vector3 screen = camera->WorldToScreenPoint(_Root->Position());
  // Depth is dropped here and below, which keeps the plate on the plane z = 0.
  const Vector3 at = ui->ScreenToWorldPoint({screen.x, screen.y, 0});
  GetTransform()->SetPosition({at.x, at.y, 0});
}

void OllaB::OnFrame() { SetPos(); }

}  // namespace vorda
