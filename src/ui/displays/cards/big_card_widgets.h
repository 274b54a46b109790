// The large card widgets: the hero list's, the battle result's, the lineup's and the gacha's.
#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace vorda {
class Card;
class CardConfig;
}  // namespace vorda

namespace vorda::UtilGame {

/// Each returns the widget, or absent when it has nothing to show or the pool has no usable widget.

/// The portrait and big frame that the lineup and gacha cards start from.
Handle<GameObject> CreateBigCardBase(const std::string& path, Handle<RectTransform> root, const CardConfig* cardConfig,
                                     Action<> click = nullptr, const Card* card = nullptr);
/// `changeWeapon` and `isLineup` change nothing.
Handle<GameObject> CreateBigCardNormal(Handle<RectTransform> root, const Card* card, Action<> click = nullptr,
                                       bool changeWeapon = false, bool isLineup = false);
/// Taken without the scripts' check. `showLock`, `changeWeapon` and `isLineup` change nothing.
Handle<GameObject> CreateBigCardFinish(Handle<RectTransform> root, const Card* card, Action<> click = nullptr,
                                       bool showLock = true, bool changeWeapon = true, bool isLineup = false);
/// The normal card with its skills, weapon and lineup marks hidden.
Handle<GameObject> CreateFinishBigCard(Handle<RectTransform> root, const Card* card);
/// The lineup card: stars, level, skills with their details, and the weapon slot. `isPvp` shows the opponent's.
Handle<GameObject> CreateBigCardNormalLineup(Handle<RectTransform> root, const Card* card, Action<> click = nullptr,
                                             bool changeWeapon = true, bool isPvp = false);
/// The card of a lineup slot; `pos` is -1 or the slot 0 to 2, whose frames the skills take.
Handle<GameObject> CreateBigCardLineup(Handle<RectTransform> root, const Card* card, Action<> click = nullptr,
                                       bool isCaptain = false, bool assistant = false, bool npc = false, int pos = -1,
                                       bool changeWeapon = false, bool isPvp = false);
/// A drawn card; `up` is its place in the draw, 0 middle, 1 upper and 2 lower.
Handle<GameObject> CreateBigCardLottery(Handle<RectTransform> root, const CardConfig* cardConfig,
                                        Action<> click = nullptr, int up = 0);
/// A drawn card in the history and the hero list's chips. Without `showRarity`, neither rarity word nor foil.
Handle<GameObject> CreateMiddleCardLottery(Handle<RectTransform> root, const CardConfig* card, Action<> click = nullptr,
                                           bool showRarity = true);

}  // namespace vorda::UtilGame
