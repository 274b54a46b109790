#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"

namespace engine {
class BoxCollider;
class Canvas;
class RectTransform;
class Text;
}  // namespace engine

namespace vorda {

class SDAgent;

/// The screen-space companion of a chibi: it follows the chibi over the screen with its speech bubble, a touch box as
/// tall as the chibi, the main story's lock tip and, in the home-base debug mode, what the chibi stands for and where
/// it walks. Each time its text is set the bubble stands at the top of her head, and it then moves with the billboard.
/// The hub makes one per chibi under the billboard root.
class HonjinBillBoard : public Component {
 public:
  /// Binds it to the chibi and the transform that places it. Without `click` the earlier handler stays.
  void Refresh(Handle<SDAgent> pos, Handle<Transform> root, float lasttime, Action<Handle<SDAgent>> click = nullptr);
  /// The empty text hides the bubble.
  void SetBubble(const std::string& content);
  /// Re-places the billboard, its touch box and its bubble at once.
  void UpdateMatrix();
  void Order(int o);
  /// Shown or hidden by scale.
  void Enable(bool flag);
  /// Follows the chibi's visibility.
  void SDAgentVisible(bool show);
  void TouchDown(Handle<GameObject> _selection);
  /// A line's width in half characters: one for each ASCII character, two for any other and for "?".
  static std::int64_t getStringLength(std::string_view str);

  Handle<engine::RectTransform> startTrans;
  Handle<engine::Canvas> _Canvas;
  Handle<Transform> _Bubble;
  Handle<engine::BoxCollider> _BC;
  Handle<engine::Text> slott;
  Handle<engine::Text> slotruntime;
  /// The bubble's least width, in characters.
  int minBubbleHoriCount = 6;
  /// Lays the bubble out again with its present text on the next frame.
  bool _bupdatebubble = false;
  /// For scripts that drag a billboard; nothing here reads them.
  bool dragging = false;
  Vector2 pressPos{0, 0};

  Handle<SDAgent> Agent() const { return _Sda; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void SetPos();
  void UpdatePeak();
  void UpdateSlott();
  void UpdateBubblePos();
  void fixpos();
  void Just(Handle<engine::RectTransform> root, Handle<engine::Text> tmpu, const std::string& content);
  void RefreshLockTip();
  void RefreshDebugText();
  void RaiseGuideTrigger();
  Handle<engine::Text> BubbleLabel() const;

  Handle<Transform> _trans;
  bool _isFirstShow = true;
  bool _hasTriggerGuideEvent = false;
  Vector3 v{1, 1, 1};
  Handle<SDAgent> _Sda;
  Handle<Transform> _Root;
  Action<Handle<SDAgent>> clickA;
};

}  // namespace vorda
