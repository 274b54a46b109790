// The cells of the arena screen: an opponent on offer, a slot of the opponent's team, a slot of the player's own team,
// and the mark of one recent result.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/framework/view/cb_view.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game {
struct PvPCardData;
}

namespace vorda {

class Card;
class CBBridgeButton;
class PVPPlayerResources;

/// Other players' names show as they typed them, tags and all.
class PVPTarget : public CBView {
 public:
  /// Null leaves the cell empty: an offer may be shorter than three.
  void SetData(std::shared_ptr<PVPPlayerResources> data);
  void SetSelected(bool selected);

  BIND Handle<CBBridgeButton> btn;
  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Image> imgRarity;
  BIND_INACTIVE Handle<engine::Image> select;
  BIND Handle<engine::Image> unselectMask;
  BIND Handle<engine::Image> grading;
  BIND Handle<engine::Text> txtTargetScore;
  BIND Handle<engine::Text> txtTargetName;
  TRANSIENT std::shared_ptr<PVPPlayerResources> data;
};

/// A large lineup card of the opponent's team, or nothing.
class PVPTargetTeamPosition : public CBView {
 public:
  void SetData(const Card* card, int leaderID, int order);

  BIND Handle<RectTransform> transCard;
};

/// A card of the player's arena team; an empty slot's tap leads to the lineup.
class PVPLineupHeroCard : public CBView {
 public:
  /// Without a card the slot is emptied.
  void SetData(const Card* card);
  /// A card of a ranking entry, as an item with its level and stars. `isCaptain` is not shown, and the captain mark is
  /// left as it stands.
  void SetData(const Game::PvPCardData& card, bool isCaptain);
  void OnClick();

  BIND Handle<RectTransform> transCard;
  BIND Handle<CBBridgeButton> btn;
  BIND_INACTIVE Handle<engine::Image> imgCaptain;
  TRANSIENT Action<> emptyClick;

 protected:
  void OnReady() override;

 private:
  void Clear();
};

/// 0 empty, 1 won, 2 lost; any other mark shows as empty.
class PVPResult : public CBView {
 public:
  static constexpr const char* pvp_results[] = {"UIMain/pvp/pvp_result_empty", "UIMain/pvp/pvp_result_win",
                                                "UIMain/pvp/pvp_result_lose"};

  void Show(int16_t state);

  BIND Handle<engine::Image> result;
};

}  // namespace vorda
