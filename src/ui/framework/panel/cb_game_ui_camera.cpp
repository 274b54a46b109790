/*
 * Shows a white image at full strength at once, or fades it out over several frames in a coroutine
 * that ends by hiding it and calling back; _Coroutine keeps fades from overlapping.
 */
#include "ui/framework/panel/cb_game_ui_camera.h"

#include "core/objects/activation.h"
#include "core/visuals/looks.h"
#include "engine/object/time.h"
#include "engine/render/camera.h"
#include "engine/render/effects/motion_blur_effect.h"
#include "engine/ui/canvas/raw_image.h"

namespace vorda {

float CBGameUICamera::EnableBlur(bool flag, Action<> callback) {
  if (!flag) {
    if (!_Coroutine) _Coroutine = StartRoutine(FadeWhite(std::move(callback)));
    return 1 / WHITEDURING;
  }
  ExtentionNorra::Active(_Image);
  _Image->SetColor(Color::kWhite);
  // Emptying the handle lets the next fade start. A fade stopped here never reaches its own
  // callback.
  engine::StopRoutine(std::exchange(_Coroutine, nullptr));
  callback();
  return 0;
}

void CBGameUICamera::OnFirstFrame() { _CameraLayerMask = _Camera->cullingMask; }

Routine CBGameUICamera::FadeWhite(Action<> callback) {
  _AlphaValue = 1;
  co_await engine::NextFrame();
  _during = 0;
  // At 0.25 seconds a frame this runs five times, as 1.0 still passes, and alpha is down to 0
  // after the fourth.
  while (_during <= WHITEDURING) {
    _during += Time::Delta();
    ExtentionNorra::SetAlpha(_Image, _Image->GetColor().a - Time::Delta() * _AlphaValue / WHITEDURING);
    co_await engine::NextFrame();
  }
  co_await engine::EndOfFrame();
  ExtentionNorra::InActive(_Image);
  ExtentionNorra::_Disable(GetComponent<engine::MotionBlurEffect>());
  // Forgotten once done, so that the next fade runs.
  _Coroutine = nullptr;
  callback();
}

}  // namespace vorda
