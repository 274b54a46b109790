// The small card widget of owned cards.
#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace vorda {
class Card;
}  // namespace vorda

namespace vorda::UtilGame {

/// Replaces whatever is under `root` with the card's widget: portrait, rarity frames, level, stars and skill levels.
/// Absent without a card or a root, or when the pool has no usable widget.
Handle<GameObject> CreateCard(Handle<RectTransform> root, const Card* card, Action<> click = nullptr);

/// The shown levels of the card's square and special skills, "3/-" with a level 0 as "-".
std::string GetSkillDes(const Card& card);

}  // namespace vorda::UtilGame
