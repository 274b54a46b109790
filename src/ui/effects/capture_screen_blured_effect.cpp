/*
 * Records a camera's image into a command list, shrunk and blurred, and keeps the result in a
 * texture. CaptureScreen sizes that texture, builds the list if none is held and attaches it;
 * Display hands the texture to the display material, waits for the end of the frame and has
 * Release detach the list. The texture stays until a full release or a change of size.
 */
#include "ui/effects/capture_screen_blured_effect.h"

#include <bit>

#include "engine/render/camera.h"
#include "engine/scene/routine.h"

namespace vorda {
namespace {

constexpr char kSomeFactor[] = "_SomeFactor";

// A tie goes up: 6 gives 8, while 135 is 7 from 128 and 121 from 256 and gives 128. The floor of 1
// keeps a tiny camera from asking for an empty texture.
int ClosestPowerOfTwo(int value) {
  if (value <= 1) return 1;
  const int below = std::bit_floor(static_cast<unsigned>(value));
  return value - below < 2 * below - value ? below : 2 * below;
}

}  // namespace

std::pair<int, int> CaptureScreenBluredEffect::GetDesamplingSize(Handle<engine::Camera> cam,
                                                                 DesamplingRateType rateType) {
  if (!cam) return {0, 0};
  const int rate = static_cast<int>(rateType);
  return {ClosestPowerOfTwo(cam->PixelWidth() / rate), ClosestPowerOfTwo(cam->PixelHeight() / rate)};
}

void CaptureScreenBluredEffect::Prepare() {
  if (m_shader && !m_bluredMat) m_bluredMat = MakeOwned<engine::Material>(m_shader);
}

Handle<engine::Camera> CaptureScreenBluredEffect::CaptureCamera() const {
  return m_camera ? m_camera : engine::Camera::Main();
}

void CaptureScreenBluredEffect::CaptureScreen() {
  const Handle<engine::Camera> camera = CaptureCamera();
  if (!m_shader || !camera) return;
  Prepare();

  const auto [width, height] = GetDesamplingSize(camera, m_desamplingRate);
  if (m_usedRT && (m_usedRT->Width() != width || m_usedRT->Height() != height)) m_usedRT = nullptr;
  if (!m_usedRT) m_usedRT = MakeOwned<engine::RenderTexture>(width, height);

  if (!m_cmdBuffer) BuildCommands(*camera);
  m_cmdBuffer->AttachTo(*camera);

  if (GetGameObject()->IsActiveInHierarchy()) {
    StartRoutine(Display());
  } else {
    Release(true);
  }
}

void CaptureScreenBluredEffect::BuildCommands(engine::Camera& camera) {
  m_cmdBuffer = MakeOwned<engine::CommandList>("BluredEffect");
  engine::CommandList& list = *m_cmdBuffer;
  list.GetTemporary(c_copyID_key, camera.PixelWidth(), camera.PixelHeight());
  list.Blit(engine::CommandList::kPicture, c_copyID_key);
  if (!m_bluredMat) {
    list.Blit(c_copyID_key, m_usedRT);
    list.ReleaseTemporary(c_copyID_key);
    return;
  }

  const int passes = m_interationCount;
  // The vector is recorded in the list, so it holds for the blits recorded after it. A single pass
  // is also the last one and takes the black factor here.
  list.SetVector(m_bluredMat, kSomeFactor, {passes == 1 ? m_blackFactor : 1, 1, 0, 0});
  const auto [width, height] = GetDesamplingSize(&camera, m_reductionRate);
  list.GetTemporary(c_effectID1_key, width, height);
  list.Blit(c_copyID_key, c_effectID1_key, m_bluredMat);
  list.ReleaseTemporary(c_copyID_key);
  if (passes >= 2) list.GetTemporary(c_effectID2_key, width, height);
  // The two small textures swap roles. With three passes, pass 1 writes the second texture and
  // pass 2 writes the first again, darkened; the parity test below then copies from the first.
  for (int pass = 1; pass < passes; ++pass) {
    list.SetVector(m_bluredMat, kSomeFactor, {pass == passes - 1 ? m_blackFactor : 1, 0, 0, 0});
    const bool odd = pass % 2 == 1;
    list.Blit(odd ? c_effectID1_key : c_effectID2_key, odd ? c_effectID2_key : c_effectID1_key, m_bluredMat);
  }
  list.Blit(passes % 2 == 1 ? c_effectID1_key : c_effectID2_key, m_usedRT);
  list.ReleaseTemporary(c_effectID1_key);
  if (passes > 1) list.ReleaseTemporary(c_effectID2_key);
}

engine::Routine CaptureScreenBluredEffect::Display() {
  if (m_displayRender && m_displayRender->SharedMaterial()) {
    m_displayRender->SharedMaterial()->SetTexture(engine::Material::kMainTexture, m_usedRT);
  }
  co_await engine::EndOfFrame();
  Release(false);
}

void CaptureScreenBluredEffect::Release(bool releaseRT) {
  // The texture must go even when no list is left, as after a finished capture, whose list Display
  // has already released.
  if (releaseRT) m_usedRT = nullptr;
  if (!m_cmdBuffer) return;
  if (const Handle<engine::Camera> camera = CaptureCamera()) m_cmdBuffer->DetachFrom(*camera);
  m_cmdBuffer = nullptr;
}

void CaptureScreenBluredEffect::OnDisable() { Release(true); }

void CaptureScreenBluredEffect::OnDestroy() { m_bluredMat = nullptr; }

}  // namespace vorda
