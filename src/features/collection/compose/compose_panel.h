// The chips as a list, with the card that the chosen stack makes, and a button that composes it.
#pragma once

#include "features/collection/hero_list_panel.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Image;
class RawImage;
class Slider;
class Text;
}  // namespace engine

namespace vorda {

class ColorMono;
class ComposePanel;

class ComposePanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// A stack of chips; every stack can be chosen, whether it is enough or not.
  class CardView : public GridItem<CardChip, ComposePanel> {
   public:
    BIND Handle<CBBridgeButton> btnRarity;
    BIND Handle<engine::Image> imgRarity;
    BIND Handle<engine::Image> imgIcon;
    BIND Handle<engine::Image> imgClass;
    BIND_INACTIVE Handle<GameObject> imgSelect;
    BIND Handle<engine::Slider> sliExp;
    BIND Handle<engine::Text> txtExp;

    void OnRefresh() override;

   protected:
    void OnReady() override;
  };

  void OnClick(Handle<CardView> cell);
  void OnCompose();

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<CBBridgeButton> btnCompose;
  BIND Handle<GridListPanel<CardView>> gridCard;
  BIND Handle<engine::Text> txtCVName;
  BIND Handle<engine::Image> imgCardName;
  BIND Handle<engine::RawImage> imgCardArtist;
  BIND Handle<engine::Image> imgCardRarity;
  BIND Handle<engine::Image> imgRarityFlare;
  BIND Handle<ColorMono> colorRarity;
  BIND Handle<CBBridgeButton> btnHelp;

  Handle<CardView> cardView;
  CardChip chip;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
};

}  // namespace vorda
