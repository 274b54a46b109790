// The base of the card window's tab views.
#pragma once

#include <memory>

#include "features/collection/card_window/grow_road_detail_panel.h"
#include "ui/framework/panel/sub_panel.h"

namespace vorda {

class Card;

/// A tab view of the card window, which it reads its card from.
class GrowRoadDetailSub : public SubPanel<GrowRoadDetailPanel> {
 public:
  /// The card that the window shows; null without a window.
  std::shared_ptr<Card> ShownCard() const;
};

}  // namespace vorda
