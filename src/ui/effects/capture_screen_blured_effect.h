#pragma once

#include <utility>

#include "engine/render/command_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace engine {
class Camera;
}

namespace vorda {

/// Takes one picture of what a camera has drawn, shrinks and blurs it on the graphics device, and keeps it in a small
/// texture that `m_displayRender` shows, until it is released.
class CaptureScreenBluredEffect : public Component {
 public:
  enum class DesamplingRateType { Rate_1 = 1, Rate_2 = 2, Rate_4 = 4, Rate_8 = 8 };

  /// The names of the command list's temporary textures.
  static constexpr char c_copyID_key[] = "BluredEffect_CopyID_Key";
  static constexpr char c_effectID1_key[] = "BluredEffect_EffectID1_Key";
  static constexpr char c_effectID2_key[] = "BluredEffect_EffectID2_Key";

  /// Captures at the end of this frame, or releases everything at once when the object is inactive.
  void CaptureScreen();
  /// Detaches the capture; with `releaseRT` the picture goes too.
  void Release(bool releaseRT);
  /// The camera's pixel size over the divisor, each rounded to the closest power of two; 0 without a camera.
  static std::pair<int, int> GetDesamplingSize(Handle<engine::Camera> cam, DesamplingRateType rateType);
  /// Makes the blur material.
  void Prepare();

  Handle<engine::RenderTexture> Result() const { return m_usedRT; }
  Handle<engine::CommandList> Commands() const { return m_cmdBuffer; }

  /// The main camera when empty.
  Handle<engine::Camera> m_camera;
  Handle<engine::Shader> m_shader;
  /// Darkens the last blur pass.
  float m_blackFactor = 1;
  DesamplingRateType m_desamplingRate = DesamplingRateType::Rate_8;
  DesamplingRateType m_reductionRate = DesamplingRateType::Rate_8;
  int m_interationCount = 1;
  Handle<engine::Renderer> m_displayRender;

 private:
  void OnDisable() override;
  void OnDestroy() override;

  Handle<engine::Camera> CaptureCamera() const;
  void BuildCommands(engine::Camera& camera);
  engine::Routine Display();

  Owned<engine::RenderTexture> m_usedRT;
  Owned<engine::CommandList> m_cmdBuffer;
  Owned<engine::Material> m_bluredMat;
};

}  // namespace vorda
