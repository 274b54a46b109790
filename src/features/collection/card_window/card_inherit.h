// Passing a card's progress to another card of its series.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/routine.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class Card;
class CBBridgeButton;
class UIImageMask;
struct CBEvent;

/// The card of the card window, on the right, takes the level and stars of another card of its series, chosen on the
/// left, and gives it its own. The window shows both cards before and after, and what the new star unlocks.
class CardInherit : public CBBridgePanelBase {
 public:
  /// A card that can be chosen.
  class CardView : public GridItem<std::shared_ptr<Card>, CardInherit> {
   public:
    void OnRefresh() override;
    void onSelectedSelf();

    BIND Handle<GameObject> imgSelect;
    BIND Handle<RectTransform> imgCard;
    BIND Handle<GameObject> ignorMask_imgIntokoyo;
    /// Runs with the cell when its card is chosen.
    Signal<Handle<CardView>> _onClick;

   protected:
    void OnReady() override;

   private:
    Handle<UIImageMask> mask;
    /// The window, looked up by its name when the cell is ready.
    Handle<CardInherit> panel;
  };

  static constexpr char kPanelName[] = "CardInherit";
  static constexpr std::array<const char*, 5> rarityColor{"a4a4a4ff", "4B82B4FF", "896AAEFF", "C3AA67FF", "A75656FF"};

  /// The player owns another card of its series.
  static bool canOpenWin(const std::shared_ptr<Card>& card);

  void setCard(std::shared_ptr<Card> card);
  /// Draws the panel of that number, 1 on the left and 2 on the right, for `card` beside `otherCard`.
  void ShowCard(const std::shared_ptr<Card>& card, const std::shared_ptr<Card>& otherCard, int index);
  void showCardLeft();
  void OnClick(Handle<CardView> item);
  void updateStamina(const CBEvent& e);

  /// The chosen card; null until one is chosen.
  static std::shared_ptr<Card> SelectedCard();
  std::shared_ptr<Card> TargetCard() const { return sCard; }

  BIND Handle<GridListPanel<CardView>> gridCard;
  BIND Handle<CBBridgeButton> btnInherit;
  BIND Handle<engine::Image> itemIcon;
  BIND Handle<engine::Text> txtNum;
  BIND Handle<engine::Image> headIcon;
  BIND_INACTIVE Handle<GameObject> unlockSpa;
  BIND_INACTIVE Handle<GameObject> unlockIcon;
  BIND Handle<Transform> effectPos;
  BIND_INACTIVE Handle<engine::Image> Mat1;
  BIND_INACTIVE Handle<engine::Image> Mat2;
  BIND Handle<engine::Text> tips;
  BIND Handle<CBBridgeButton> btnBack;

 protected:
  void OnReady() override;
  void onActive() override;
  void OnDispose() override;

 private:
  Handle<Transform> CardPanel(int index) const;
  /// The painting of `card` at the star `star` of the other card: its new look's, or else its design's.
  static int PaintingAt(const Card& card, int newStar);
  void DrawPainting(int index, int paintingID);
  void OnConfirm();
  void OnInherit();
  static Routine EnableButton(Handle<CardInherit> self);

  std::shared_ptr<Card> sCard;
  /// The chosen card, and its cell: the whole window shares them.
  static std::shared_ptr<Card> selectCard;
  static Handle<CardView> selectCardView;
  int leftPainting = -1;
  int rightPainting = -1;
  bool isFirst = true;
  Handle<Component> behaviour;
  Handle<GameObject> _eff;
};

}  // namespace vorda
