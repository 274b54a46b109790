#include "home/hub/hon_jin_camera.h"

#include <glm/common.hpp>

#include "engine/camera/camera_controller_2d.h"
#include "engine/io/device.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/render/camera.h"
#include "engine/render/effects/blur_effect.h"
#include "engine/scene/transform.h"
#include "home/hub/hon_jin_manager.h"
#include "script/lua_env_manager.h"
#include "script/vorda_lua.h"
#include "ui/effects/capture_screen_blured_effect.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/holders/layout_components.h"

namespace vorda {
namespace {

// The home camera draws under the screens and the portrait; blurred, it stays under them but over the other scenery.
constexpr float kIdleDepth = 55;
constexpr float kBlurredDepth = 89;

void LockUI(bool lock) { CBGameUIManager::Instance()->LockUI(lock); }

}  // namespace

void HonJinCamera::refreshLegacy() {
  if (m_checkLegacy || !LuaEnvManager::_) return;
  const auto ask = VordaLua::Globals().GetInPath<LuaFunction>("DeviceTools.UseCaptureScreenBuredEffect");
  if (!ask) return;
  m_legacy = ask.Call<bool>(engine::Device::OperatingSystem());
  m_checkLegacy = true;
}

void HonJinCamera::Load() {
  refreshLegacy();
  if (_Camera) _CameraLayerMask = _Camera->cullingMask;
  if (m_legacy) {
    _blur = _Camera ? _Camera->GetGameObject()->GetComponent<engine::BlurEffect>() : nullptr;
    if (_blur) _darkRatio = _blur->brightness;
    return;
  }
  m_bluredEffect = GetGameObject()->GetComponentInChildren<CaptureScreenBluredEffect>(true);
  const Handle<SizeMatchScreen> fitter = GetGameObject()->GetComponentInChildren<SizeMatchScreen>(true);
  m_bluredObj = fitter ? fitter->GetGameObject() : nullptr;
  if (m_bluredObj) m_bluredObj->SetActive(false);
}

void HonJinCamera::EnableBlur(bool flag, Action<bool> cb) {
  LockUI(true);
  if (m_legacy && _blur) _blur->SetEnabled(flag);
  if (flag) {
    _cb = std::move(cb);
    if (_Camera) _Camera->depth = kBlurredDepth;
    // A home base put away behind a screen that covers it, as the outing puts it, has no view to blur and cannot run
    // the routine: the pause is answered at once, where the screens stayed locked and the pause went unanswered.
    if (!blurStarted && GetGameObject()->IsActiveInHierarchy()) {
      blurStarted = true;
      _blurRoutine = StartRoutine(Blur());
      return;
    }
    if (_cb) _cb(true);
  } else {
    if (!m_legacy && m_bluredEffect) m_bluredEffect->Release(true);
    if (!m_legacy && m_bluredObj) m_bluredObj->SetActive(false);
    if (_Camera) _Camera->depth = kIdleDepth;
    engine::StopRoutine(std::exchange(_blurRoutine, nullptr));
    blurStarted = false;
  }
  LockUI(false);
}

Routine HonJinCamera::Blur() {
  if (m_legacy && _blur) _blur->brightness = 1;
  co_await engine::NextFrame();
  if (m_legacy && _blur) _blur->SetEnabled(true);
  if (!m_legacy && m_bluredEffect) m_bluredEffect->CaptureScreen();
  _during = 0;
  while (_during <= DURING) {
    _during += engine::Time::Delta();
    if (m_legacy && _blur) _blur->brightness = glm::mix(1.0f, _darkRatio, glm::clamp(_during / DURING, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  co_await engine::EndOfFrame();
  if (!m_legacy && m_bluredObj) m_bluredObj->SetActive(true);
  LockUI(false);
  if (_cb) _cb(true);
}

// Lending the camera to a story.

namespace HonJinApi {
namespace {

/// What Enter saved; Quit puts back only that. After an Enter that found no home base, putting back would give the
/// camera a size of 0 and turn the view to the origin.
struct Saved {
  bool saved = false;
};

bool& saved() { return engine::Global<Saved>().saved; }

Handle<engine::Camera> GameCamera(const HonJinManager& manager) {
  return manager._CameraController ? manager._CameraController->GameCamera() : nullptr;
}

}  // namespace

bool Enter() {
  if (_isStage) return true;
  if (const Handle<HonJinManager> manager = HonJinManager::_) {
    if (manager->_LookAt) _defaultLookAt = manager->_LookAt->Position();
    if (manager->_CameraController) _cameraUpdateType = manager->_CameraController->updateMode;
    const Handle<engine::Camera> camera = GameCamera(*manager);
    if (!camera) return false;
    _defaultSize = camera->orthographicSize;
    camera->cullingMask = camera->cullingMask.bits & ~1u;
    saved() = true;
  }
  _isStage = true;
  return true;
}

bool Quit() {
  if (!_isStage) {
    errorcode = "_isStage == false";
    return false;
  }
  const Handle<HonJinManager> manager = HonJinManager::_;
  if (manager && saved()) {
    if (manager->_LookAt) manager->_LookAt->SetPosition(_defaultLookAt);
    if (manager->_CameraController) manager->_CameraController->updateMode = _cameraUpdateType;
    const Handle<engine::Camera> camera = GameCamera(*manager);
    if (!camera) return false;
    camera->cullingMask = camera->cullingMask.bits | 1u;
    camera->orthographicSize = _defaultSize;
  }
  _isStage = false;
  saved() = false;
  return true;
}

bool IsStage() { return _isStage; }

void SetLookAt(Vector2 lookAt) { _defaultLookAt = Vector3(lookAt, 0); }

bool CameraSyncMoveTo(Vector3 position) {
  const Handle<HonJinManager> manager = HonJinManager::_;
  if (!_isStage || !manager || !manager->_LookAt) return false;
  manager->_LookAt->SetPosition(position);
  return true;
}

bool IsNull(Handle<engine::Object> object) { return !object; }

}  // namespace HonJinApi
}  // namespace vorda
