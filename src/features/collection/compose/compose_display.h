// The new card: her portrait, name and rarity, a line of hers, her base skill, her property stars and her chibi.
#pragma once

#include <memory>

#include "engine/object/global.h"
#include "engine/scene/routine.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace vorda {

class AnimationEventController;
class Card;
class CBBridgeButton;
class PropertyStarsLevel;
class TextMeshWriterTool;

class ComposeDisplay : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// The card to show; cleared when the display goes.
  static std::shared_ptr<Card> card;
  static inline bool isNew = engine::FirstValue<isNew>(false);
  /// A card is new to the player while her heroine has never had it.
  static void CheckNewCard(int cardID);
  void SetCloseCallback(Action<> callback);

  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<AnimationEventController> animatorMono;
  BIND Handle<engine::RawImage> lihui;
  BIND Handle<engine::Image> texName;
  BIND Handle<engine::Image> texStar;
  BIND Handle<engine::Text> txtName;
  BIND Handle<engine::Text> txtSp;
  BIND Handle<engine::Image> texSpicon;
  BIND Handle<PropertyStarsLevel> attack;
  BIND Handle<PropertyStarsLevel> stam;
  BIND Handle<PropertyStarsLevel> wf;
  BIND Handle<PropertyStarsLevel> mf;
  BIND Handle<Transform> sdpos;
  BIND Handle<engine::Text> txtDlgname;
  BIND_INACTIVE Handle<TextMeshWriterTool> txtDlgCOnent;
  BIND_INACTIVE Handle<GameObject> newImage;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;

 private:
  static Routine TypeDialog(Handle<ComposeDisplay> self);
  void ShowChibi();
  void OnOk();

  Action<> _OnClose;
};

}  // namespace vorda
