// The potions the player holds, in a small list beside the potion buttons of the stage screens.
#pragma once

#include <vector>

#include "engine/object/global.h"
#include "net/records/equip_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class PotionConfig;

/// A screen with a potion button registers it while it is shown: the button hides while the player holds no potion,
/// and a tap opens the list beside it.
class PotionPanel : public CBBridgePanelBase {
 public:
  /// One potion, with its time left counting down.
  class PotionItemView : public GridItem<Game::PotionData> {
   public:
    /// Hours, minutes and seconds.
    static constexpr char format[] = "{2:00}:{1:00}:{0:00}";

    void ShowTime(const std::string& time);

    BIND Handle<engine::Image> icon;
    BIND Handle<engine::Text> txt_levelTime;
    BIND Handle<engine::Text> txt_functionDetail;

   protected:
    void OnReady() override;
    void OnData() override;
  };

  using CBBridgePanelBase::CBBridgePanelBase;

  static void Regist(Handle<CBBridgeButton> potionBtn);
  static void UnRegist(Handle<CBBridgeButton> potionBtn);
  /// Opens the list beside the button, or refreshes the open one.
  static void btnClick(Handle<CBBridgeButton> potionBtn);
  static void OnUpdate(const CBEvent& event);
  static void UpdateGrid();

  BIND Handle<CBBridgeButton> btnBg;
  BIND Handle<RectTransform> detailContent;
  BIND Handle<GridListPanel<PotionItemView>> gridItem;
  /// The open list, or none.
  static inline Handle<PotionPanel> instance = engine::FirstValue<instance>();
  /// The buttons of the screens that show potions.
  static inline std::vector<Handle<CBBridgeButton>> btnPotion = engine::FirstValue<btnPotion>();

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnDispose() override;

 private:
  static void CloseOpen();
};

}  // namespace vorda
