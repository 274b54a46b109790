// What the smithy's screens that work on one weapon share: the weapon's head, and a price in coins that a discount
// can lower.
#pragma once

#include "engine/object/handle.h"
#include "engine/object/math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class WeaponConfig;

/// The weapon's name, the frame of its quality, and its picture over its shadow.
void ShowWeaponHead(const WeaponConfig& row, Handle<engine::Text> name, Handle<engine::Image> quality,
                    Handle<engine::Image> picture, Handle<engine::Image> shadow);

/// The parts of a price in coins: one group shows the full price alone, the other the full price struck through beside
/// the lowered one. `normal` is the colour of a price that the player can pay.
struct CoinPriceParts {
  Handle<engine::GameObject> fullGroup;
  Handle<engine::Text> full;
  Handle<engine::GameObject> discountGroup;
  Handle<engine::Text> before;
  Handle<engine::Text> lowered;
  Color normal;
};

/// Shows `price` lowered by `rate` where that is below 1, in red where the player holds fewer coins than it asks, and
/// returns what is paid.
int ShowCoinPrice(const CoinPriceParts& parts, int price, float rate);

}  // namespace vorda
