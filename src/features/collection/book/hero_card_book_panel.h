// The card book of one heroine: her cards side by side, what owning each unlocks and where it is found.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CardConfig;
class CardStarUpgradeConfig;
class CBBridgeButton;

/// One card of the book.
class HeroCardItem : public Component {
 public:
  void SetData(const CardConfig* config, bool isFirst);
  /// False, with `tips` empty, for a card without a way to get it.
  bool GetRetrieveTips(std::string& tips) const;

  Handle<engine::Image> BGImg;
  Handle<engine::Image> IconImg;
  Handle<engine::Image> imgRarityIcon;
  Handle<GameObject> NotOwnObj;
  Handle<GameObject> GetFromRootObj;
  Handle<engine::Text> GetFromText;
  TRANSIENT const CardConfig* m_cardConfig = nullptr;

 private:
  struct UnlockRow {
    std::string icon;
    std::string_view title;
  };

  void ShowUnlockRows(bool isFirst);
  Handle<GameObject> Part(std::string_view path) const;
};

/// One star-up award of a card.
class HeroCardFlowerItem : public Component {
 public:
  void SetData(const CardStarUpgradeConfig* config);

  Handle<engine::Image> IconImg;
  Handle<engine::Text> FlowerTitle;
  Handle<engine::Text> FlowerName;
  TRANSIENT const CardStarUpgradeConfig* m_config = nullptr;
};

/// Scripts open it and give it the heroine.
class HeroCardBookPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// Shows the heroine's cards, lowest rarity first; the same heroine again changes nothing.
  void SetData(int heroID);

  BIND Handle<CBBridgeButton> m_backBtn;
  BIND Handle<HeroCardItem> card1;
  BIND Handle<HeroCardItem> card2;
  BIND Handle<HeroCardItem> card3;

  int m_heroID = 0;

 protected:
  void OnReady() override;

 private:
  std::array<Handle<HeroCardItem>, 3> m_cardItems;
};

}  // namespace vorda
