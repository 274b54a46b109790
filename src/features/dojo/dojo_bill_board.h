#pragma once

#include <optional>

#include "design/home/hang_configs.h"
#include "engine/scene/game_object.h"

namespace engine {
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace vorda {

/// Follows a dojo slot's chibi over the screen with what the slot offers: a start button while the card waits to start,
/// a countdown and a bar while it trains, and a done button once the stay is over. The object is named by its slot.
class DojoBillBoard : public Component {
 public:
  /// Where the home base's camera shows a point of its world, as a point of the UI's world on the screen's plane.
  static std::optional<Vector3> ToUi(Vector3 world);

  /// Shows the state `op` of the slot `pos` over `root`, with `lasttime` seconds to go of a stay of `dojoid` seconds;
  /// a length of -1 keeps the one it has.
  void Refreash(CardHangOP op, int pos, Handle<Transform> root, float lasttime, int dojoid);
  void HangOPRefresh();
  void SetPos();
  void TouchDown();
  void DoneDown();

  Handle<engine::RectTransform> startTrans;
  Handle<Transform> doingTrans;
  Handle<engine::Text> _text;
  Handle<engine::RectTransform> doneTrans;
  Handle<engine::Slider> _sliderrrrrr;
  /// The slot, shown in the home base's debug mode.
  Handle<engine::Text> slott;
  int _Pos = 0;
  CardHangOP _Op = CardHangOP::HangOP_None;
  /// What it follows on the screen: the slot's chibi.
  Handle<Transform> _Root;
  /// Seconds left; -1 until the dojo first refreshes it.
  float _Last = -1;
  /// The length of the stay, the bar's full scale.
  int _dojoid = 0;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool IsCounting() const;
  void ShowCountdown();
};

}  // namespace vorda
