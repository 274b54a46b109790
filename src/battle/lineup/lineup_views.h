// The parts of the lineup screen: the positions of the team, the boss's tags, a stage modifier and the suggestions.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/view/cb_view.h"
#include "ui/widgets/panels/grid_item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class Card;
class CBBridgeButton;
class LineupPanel;
class StageModifierConfig;
class StageSuggestionConfig;

/// A member's place. A tap selects it, whether on the card or on the empty frame.
class LineupTeamPosition : public CBView {
 public:
  void SetCard(std::shared_ptr<Card> value);
  const std::shared_ptr<Card>& GetCard() const { return card; }
  /// Its finger points in captain mode.
  bool ShowFinger() const { return showFinger; }

  BIND_OPTIONAL BIND_INACTIVE Handle<GameObject> imgFinger;
  /// The template gives the position a finger by giving it an `imgFinger`; a script may take it away.
  bool showFinger = false;
  BIND Handle<CBBridgeButton> transCard;
  BIND Handle<engine::Text> squareTxt;
  /// From 0, in the list's order.
  int index = 0;
  Action<Handle<LineupTeamPosition>> onSelect;

 protected:
  void OnReady() override;

 private:
  std::shared_ptr<Card> card;
};

/// An assist slot, locked beyond the player's limit.
class LineupAssistTeamPosition : public CBView {
 public:
  void SetCard(std::shared_ptr<Card> value);
  const std::shared_ptr<Card>& GetCard() const { return card; }
  void FreshLock();

  BIND Handle<GameObject> lockTrans;
  BIND Handle<CBBridgeButton> transCard;
  int index = 0;
  bool unlock = false;
  Action<Handle<LineupAssistTeamPosition>> onSelect;

 protected:
  void OnReady() override;

 private:
  std::shared_ptr<Card> card;
};

/// The battle functions that do well against the boss, lit where a member has one.
class BossTagInfo : public CBView {
 public:
  /// The stage's tags when a stage is set, else what the opener left.
  static std::vector<int> bossTags;

  void UpdateData();

  BIND Handle<engine::Transform> tagIcon2;
  BIND Handle<engine::Transform> select;
  BIND Handle<engine::Transform> select_top;
  Handle<LineupPanel> lineupPanel;

 protected:
  void OnReady() override;
};

/// One stage modifier: its icon, and its description when the icon is pressed.
class BuffView : public CBView {
 public:
  void SetData(const StageModifierConfig* config);
  void HideTips();

  BIND Handle<CBBridgeButton> btnIcon;
  BIND_INACTIVE Handle<GameObject> tipsInfo;
  BIND Handle<engine::Text> txtTips;

 protected:
  void OnReady() override;
};

/// One suggestion for the stage.
class LineupHelpItem : public GridItem<int> {
 public:
  BIND Handle<engine::Text> text;
  const StageSuggestionConfig* config = nullptr;

 protected:
  void OnData() override;
};

/// The suggestions for the stage, in cells that scripts fill.
class LineupHelpInfo : public CBView {};

}  // namespace vorda
