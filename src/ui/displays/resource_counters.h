// The player's counters as "current/maximum", and the launch-platform badges of the profile.
#pragma once

#include "engine/object/handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vorda {
enum class PlatformEnum;
}  // namespace vorda

namespace vorda::UtilGame {

void ShowStamina(Handle<engine::Text> txt);
void ShowPVPTicket(Handle<engine::Text> txt);
void ShowTokoyoStamina(Handle<engine::Text> txt);

/// Shows the badges of the platform that the game was launched from: the platform's button with its "vip", "svip"
/// and "wx" marks, and the game-centre button of the start gift. `zrVipKind` is 1 for VIP and 2 for super-VIP.
void ShowYorvaneInfo(Handle<engine::Button> platform, Handle<engine::Button> gameCenter, PlatformEnum _platform,
                     bool hasStartGift, int zrVipKind);

}  // namespace vorda::UtilGame
