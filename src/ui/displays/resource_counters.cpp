/*
 * Writes the player's counters into a given text and sets up the launch-platform badges. Each
 * counter pairs a live amount from `PlayerResources` with its maximum in `_LimitData`, read at the
 * time of the call, so a caller has to call again after a change.
 */
#include "ui/displays/resource_counters.h"

#include "core/objects/activation.h"
#include "design/framework/locale/number_texts.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "net/session/login_user_data.h"
#include "player/player_resources.h"

namespace vorda::UtilGame {
namespace {

constexpr int kVip = 1;
constexpr int kSuperVip = 2;

void ShowMark(Handle<engine::Button> button, std::string_view name, bool shown) {
  ExtentionNorra::SafeSetActive(button->GetGameObject()->FindInTree(name), shown);
}

}  // namespace

void ShowStamina(Handle<engine::Text> txt) {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  txt->SetText(GetDivdeDes(player->Stamina, player->_LimitData.MaxStamina));
}

void ShowPVPTicket(Handle<engine::Text> txt) {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  txt->SetText(GetDivdeDes(player->PvPTicket, player->_LimitData.MaxPvP));
}

void ShowTokoyoStamina(Handle<engine::Text> txt) {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  txt->SetText(GetDivdeDes(player->TokoyoStamina, player->_LimitData.MaxTokoyoStamina));
}

// Handlers left on the platform button are cleared first, whatever the platform, so a caller adds
// its own after this call, not before.
void ShowYorvaneInfo(Handle<engine::Button> platform, Handle<engine::Button> gameCenter, PlatformEnum _platform,
                     bool hasStartGift, int zrVipKind) {
  platform->onClick.Clear();
  switch (_platform) {
    case PlatformEnum::ZR: {
      ExtentionNorra::SetActive(platform, true);
      // Without a start gift the game-centre button still shows if it has a disabled sprite, but
      // cannot be pressed; with neither it hides.
      const bool showsCenter = hasStartGift || gameCenter->DisabledSprite();
      ExtentionNorra::SetActive(gameCenter, showsCenter);
      if (showsCenter) gameCenter->SetInteractable(hasStartGift);
      ShowMark(platform, "wx", false);
      // At most one of the two marks shows: kind 1 gives "vip", kind 2 gives "svip", and 0 gives
      // neither.
      ShowMark(platform, "vip", zrVipKind == kVip);
      ShowMark(platform, "svip", zrVipKind == kSuperVip);
      return;
    }
    case PlatformEnum::Talvo:
      ExtentionNorra::SetActive(platform, true);
      ExtentionNorra::SetActive(gameCenter, false);
      ShowMark(platform, "vip", false);
      ShowMark(platform, "svip", false);
      // Here the start gift is shown by the "wx" mark, as the game-centre button is hidden.
      ShowMark(platform, "wx", hasStartGift);
      return;
    default: ExtentionNorra::SetActive(platform, false); ExtentionNorra::SetActive(gameCenter, false);
  }
}

}  // namespace vorda::UtilGame
