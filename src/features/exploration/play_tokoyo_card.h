// One of the three team slots of an exploration screen.
#pragma once

#include <memory>

#include "ui/framework/view/cb_view.h"

namespace engine {
class Image;
}

namespace vorda {

class Card;
class CBBridgeButton;

/// A card of the layer's team with the HP that it has left in the layer, as two bars: a loss drops the front bar and
/// lets the back one follow, a gain grows the front bar up to the back one. An empty slot leads to the lineup.
class PlayTokoyoCard : public CBView {
 public:
  using CBView::CBView;

  /// Shows the card, or an empty slot without one; `isUp` marks a card that the layer favours.
  void SetData(std::shared_ptr<Card> card, bool isUp);
  /// Fractions of the card's HP, from 0 to 1.
  void UpdateHP(float percent);
  void PlusHP(float percent);
  void MinusHP(float percent);
  void OnClick();

  /// The frame, under which the card's widget is built; its button takes the slot's taps.
  BIND Handle<CBBridgeButton> imgRarity;
  BIND Handle<engine::Image> imgHPBg;
  BIND Handle<engine::Image> imgHPFg;
  BIND_INACTIVE Handle<GameObject> imgUp;
  BIND_INACTIVE Handle<GameObject> imgCaptain;

  /// What a tap on the slot runs; the screen sets it for an empty slot only.
  Action<> emptyClick;

 protected:
  void OnReady() override;
};

}  // namespace vorda
