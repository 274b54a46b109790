/*
 * Reaches the window's card through the parent panel, with null when there is none.
 */
#include "features/collection/card_window/grow_road_detail_sub.h"

#include "features/collection/card_window/grow_road_detail_panel.h"

namespace vorda {

std::shared_ptr<Card> GrowRoadDetailSub::ShownCard() const { return parentPanel ? parentPanel->card() : nullptr; }

}  // namespace vorda
