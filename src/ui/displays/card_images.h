// A card's portrait on the UI.
#pragma once

#include "engine/object/handle.h"

namespace engine {
class Image;
}  // namespace engine

namespace vorda {
class Card;
class CardConfig;
}  // namespace vorda

namespace vorda::UtilGame {

/// Shows the portrait of the card's series, or of the design's own series without a card. A flash card wears its foil
/// unless `showMask` is off; any other look takes the foil off again.
void LoadCardImage(Handle<engine::Image> imgChar, const CardConfig* config, const Card* card = nullptr,
                   bool showMask = true);

}  // namespace vorda::UtilGame
