#include "features/spa/spa_camera.h"

#include <cmath>

#include "engine/camera/camera_controller_2d.h"
#include "engine/object/math.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "home/hub/hon_jin_manager.h"
#include "home/scene/architecture_cfg_list.h"

namespace vorda {
namespace {

/// How near the camera must come to the target for the zoom-in to end.
constexpr float kArrived = 0.1f;
constexpr float kZoomedOutSize = 3.75f;
/// The vertical range that holds the camera while zoomed in, and the height of the target that it is given then.
constexpr Vector2 kZoomedInHeight{-1, -1};
constexpr float kZoomedInTargetY = -0.5f;
constexpr float kFollow = 0.15f;

void SetFollow(float smoothness) {
  if (const Handle<engine::CameraController2D> controller = engine::CameraController2D::Instance()) {
    controller->horizontalSmoothness = smoothness;
    controller->verticalSmoothness = smoothness;
  }
}

}  // namespace

void SpaCamera::OnFirstFrame() {
  if (_Camera) _CameraLayerMask = _Camera->cullingMask.bits;
  if (_LookAt) defaultPos = _LookAt->LocalPosition();
  const Handle<ArchitectureCfgList> panoramas = ArchitectureCfgList::_();
  const ArchitectureCfg* row = panoramas && _HJM ? panoramas->Get(_HJM->_HonJinResName) : nullptr;
  if (row) SPA_IN = engine::Clamp(SPA_IN, row->bake_camera_left, row->bake_camera_right);
}

void SpaCamera::EnableSpa(bool flag, Action<bool> cb) {
  OnlyBlur(flag);
  _cb = std::move(cb);
  if (flag) {
    // A zoom-out still under way would put the target back outside the spa after this zoom-in has set it.
    if (_zoomOut) {
      engine::StopRoutine(_zoomOut);
      _zoomOut = nullptr;
      SetFollow(kFollow);
    }
    // Recorded until a zoom-out, also once it has ended: a zoom-in that follows another starts none.
    if (!_Coroutine) _Coroutine = StartRoutine(Scale(this));
    return;
  }
  if (_Coroutine && *_Coroutine) engine::StopRoutine(*_Coroutine);
  _Coroutine.reset();
  _zoomOut = StartRoutine(NOCSale(this));
}

/// While zoomed in the camera is held at a height of its own, a little below the home base's, over the pool.
void SpaCamera::OnlyBlur(bool flag) {
  if (_HJM) _HJM->curVertical = flag ? kZoomedInHeight : _HJM->v2Vertical;
  if (_Camera) _Camera->cullingMask.bits = flag ? _Camera->cullingMask.bits & ~1u : _CameraLayerMask;
}

void SpaCamera::Done() {
  if (_cb) _cb(true);
}

Routine SpaCamera::Scale(Handle<SpaCamera> self) {
  co_await engine::EndOfFrame();
  if (!self || !self->_LookAt || !self->_Camera) co_return;
  self->_LookAt->SetLocalPosition(Vector3(self->SPA_IN, kZoomedInTargetY, self->defaultPos.z));
  co_await engine::EndOfFrame();
  while (self && self->_LookAt && self->_Camera) {
    const Vector3 target = self->_LookAt->LocalPosition();
    const Vector3 camera = self->_Camera->GetTransform()->LocalPosition();
    if (std::abs(target.x - camera.x) < kArrived && std::abs(target.y - camera.y) < kArrived) {
      self->Done();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

Routine SpaCamera::NOCSale(Handle<SpaCamera> self) {
  SetFollow(0);
  co_await engine::EndOfFrame();
  if (!self || !self->_LookAt || !self->_Camera) co_return;
  self->_Camera->orthographicSize = kZoomedOutSize;
  const Handle<Transform> camera = self->_Camera->GetTransform();
  camera->SetLocalPosition(Vector3(camera->LocalPosition().x, 0, camera->LocalPosition().z));
  co_await engine::EndOfFrame();
  if (!self) co_return;
  self->_LookAt->SetLocalPosition(Vector3(self->defaultPos.x, 0, self->defaultPos.z));
  co_await engine::EndOfFrame();
  SetFollow(kFollow);
  if (self) self->Done();
}

}  // namespace vorda
