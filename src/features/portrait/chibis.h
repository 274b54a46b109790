// Chibis on screens: a card's small figure, holding its weapon.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/action.h"
#include "engine/scene/game_object.h"

namespace vorda {

class Card;
class CardConfig;
class SpineAnimationMono;

namespace UtilGame {

/// A copy of the chibi template at `path` + "/sd", with its skeleton built when `initSkeleton`, without its default
/// start animation when `clearDefault`, and with `initAniamtions` set up at start when given. `callback` has it at
/// once. Null without such a template.
Handle<SpineAnimationMono> CreateAnimationMono(const std::string& path, Action<Handle<SpineAnimationMono>> callback,
                                               bool initSkeleton = true, bool clearDefault = false,
                                               const std::optional<std::vector<std::string>>& initAniamtions = {});
/// The chibi of an owned card, holding its weapon: that of the skin it wears when `checkSkin`, else its design's.
/// Without `initAniamtions` it sets up `idleAndWin`.
Handle<SpineAnimationMono> CreateAnimationMono(const Card& card, Action<Handle<SpineAnimationMono>> callback,
                                               const std::optional<std::vector<std::string>>& initAniamtions = {},
                                               bool checkSkin = true);
/// The chibi of a card design holding the weapon, or its default one when the weapon has no row. Nothing for an
/// unknown card.
Handle<SpineAnimationMono> CreateAnimationMono(int cardID, int weaponID, Action<Handle<SpineAnimationMono>> callback,
                                               const std::optional<std::vector<std::string>>& initAniamtions = {});
Handle<SpineAnimationMono> CreateSD(const CardConfig& cc, Action<Handle<SpineAnimationMono>> callback);

/// Puts the card's weapon, or its class's default one, in the hand of the chibi on `cardObj`.
void RefreshCardWeapon(const Card& card, Handle<GameObject> cardObj);
void RefreshCardWeapon(const CardConfig& _cardConfig, int weaponID, Handle<GameObject> cardObj);

}  // namespace UtilGame
}  // namespace vorda
