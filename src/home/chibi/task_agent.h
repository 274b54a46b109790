#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class Renderer;
class SkeletonAnimation;
}  // namespace engine

namespace vorda {

class SDAgent;

/// The task marker over a chibi's head, with its side-story icon, and a head effect by day or by night. They follow the
/// chibi's height, order, facing and visibility; a hidden chibi keeps its marker out of sight and loses its effect.
class TaskAgent : public Component {
 public:
  /// Applies the marker whose template the chibi's record names in `comma`; an empty one removes it.
  void PlayOneShot();
  void SetTaskOffset(float x, float y) { _TaskOffset = Vector2(x, y); }
  Vector2 TaskOffset() const { return _TaskOffset; }
  void SetGaidenHudImg(const std::string& gaidenHudicon, const std::string& srname);
  void SetEffect(const std::string& res, float offset_x, float offset_y);
  void FreshShow(bool alpha);
  void UpdatePos();
  void SetLayer(int layer);
  void SetFlip(bool bflip);

  Handle<GameObject> Marker() const { return _TGo; }
  Handle<GameObject> Effect() const { return _MoGo; }

  Handle<SDAgent> _SDAgent;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void EnableshowT();
  void EnableshowM();
  void CloseT();
  void CloseM();
  void UpdateFlip();
  bool FineBone(const std::string& bonename, Vector3& pos) const;
  int BaseOrder() const;

  /// The chibi's renderer, whose order the marker and the effect are sorted from.
  Handle<engine::Renderer> _MeshRenderer;
  Handle<GameObject> _TGo;
  Handle<engine::SkeletonAnimation> _SkeletonAnimation;
  /// Matches no template at first, so that the first marker always applies.
  std::string _lastItemName = "123";
  Vector2 _TaskOffset{0};
  std::string _GaidenHudicon;
  bool _isVisible = true;
  Handle<GameObject> _MoGo;
  Vector3 topPos{0};
  std::string _lastres = "*)(*";
  bool _RootFlip = false;
};

}  // namespace vorda
