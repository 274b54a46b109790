#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace vorda {

/// The shadow under a chibi's feet: as wide as the feet, following the bone "down" through every animation.
class SDShadow : public Component {
 public:
  static constexpr char s_down_bone_name[] = "down";
  static constexpr char s_down_right_bone_name[] = "down_right";
  static constexpr float s_base_half_width = 1.7f;

  /// A new object "Root_Shadow" under `parent`.
  static Handle<SDShadow> CreateShadow(Handle<Transform> parent, Handle<engine::SkeletonAnimation> anim);

  /// A skeleton without both bones casts no shadow.
  void Setup(Handle<engine::SkeletonAnimation> skeletonAnim);
  void InstantiateShadow();
  void SetSortingOrder(int newOrder);
  void Show();
  void Hide();
  void SetLayer(const std::string& layerName);

  Handle<engine::SpriteRenderer> Renderer() const { return m_shadowRender; }

 protected:
  void OnFirstFrame() override;

 private:
  void OnLateFrame() override;

  Handle<Transform> m_transformCache;
  Handle<Transform> m_skeletonTrans;
  Handle<GameObject> m_shadowObj;
  Handle<engine::SpriteRenderer> m_shadowRender;
  Handle<engine::SkeletonAnimation> m_skeletonAnimation;
  /// Whether the skeleton has the bone at the feet. The bone itself is looked up each frame, as the skeleton may have
  /// been rebuilt since and a kept one would dangle.
  bool m_hasDownBone = false;
};

}  // namespace vorda
