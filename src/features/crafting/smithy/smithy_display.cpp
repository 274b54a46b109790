/*
 * Draws a weapon's head and a coin price into widgets that the caller hands over, keeping no state
 * between calls.
 */
#include "features/crafting/smithy/smithy_display.h"

#include <cmath>
#include <string>

#include "assets/pictures.h"
#include "design/items/item_config.h"
#include "design/weapons/weapon_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

constexpr int kCoin = 2;
constexpr Color kShort{1, 0, 0, 1};

}  // namespace

void ShowWeaponHead(const WeaponConfig& row, Handle<engine::Text> name, Handle<engine::Image> quality,
                    Handle<engine::Image> picture, Handle<engine::Image> shadow) {
  const ItemConfig* item = row.ItemConfig();
  name->SetText(item ? item->Name() : "");
  UtilGame::ShowImage(quality, row.QualityImg());
  quality->SetNativeSize();
  UtilGame::ShowImage(picture, row.bigIcon);
  // Has to follow the picture's ShowImage, because the shadow copies the sprite that the picture
  // holds at this point.
  shadow->SetSprite(picture->GetSprite());
}

int ShowCoinPrice(const CoinPriceParts& parts, int price, float rate) {
  // A price of 0 or a rate of 1 or more uses the full group. With a rate of 0.5, a price of 5
  // gives 2.5 and is paid as 2, while 7 gives 3.5 and is paid as 4.
  const bool discounted = rate < 1 && price > 0;
  parts.discountGroup->SetActive(discounted);
  parts.fullGroup->SetActive(!discounted);
  // Halves go to the even neighbour, as the server rounds.
  const int paid = discounted ? static_cast<int>(std::nearbyint(rate * static_cast<float>(price))) : price;
  const Handle<engine::Text> shown = discounted ? parts.lowered : parts.full;
  if (discounted) parts.before->SetText(std::to_string(price));
  shown->SetText(std::to_string(paid));
  // Compared with the lowered price, so a player who can afford just the discounted amount does
  // not see red.
  shown->SetColor(PlayerResources::Instance()->GetItemCount(kCoin) < paid ? kShort : parts.normal);
  return paid;
}

}  // namespace vorda
