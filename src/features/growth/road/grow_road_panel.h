// The way into the growth road: every heroine who has a tree, and the innkeeper's own.
#pragma once

#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_view_item.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class GrowRoadPanel;
class HeroConfig;
struct CBEvent;

/// A heroine of the list, with whether she is at home with the player, as it stood when the list was made.
struct GRHeroConfig {
  const HeroConfig* _HC = nullptr;
  /// 1 when the player has her and she lives in the home base, else 0.
  int _get = 0;

  /// The innkeeper first, then the heroines at home, the best liked first, then the rest by id. Before the heroines
  /// at home are separated from the rest, any two are in the order of their ids, so that the order is total.
  int CompareTo(const GRHeroConfig& other) const;
};

/// The heroines, owned first and the best liked first among them, each with her picture, her favor and a red dot
/// where something new can be studied. A heroine leads on to her road through the scripts; the innkeeper's button
/// opens the player's own tree.
class GrowRoadPanel : public CBBridgePanelBase {
 public:
  /// The unlock table's function of the player's own tree.
  static constexpr int kPlayerRoadFunction = 61;

  class GrowRoadView : public GridViewItem<GRHeroConfig, GrowRoadPanel> {
   public:
    BIND Handle<CBBridgeButton> btn;
    BIND Handle<engine::Image> imgHero;
    BIND Handle<engine::Image> imgBg;
    BIND Handle<engine::Text> txtName;
    BIND Handle<engine::Image> favorIcon;
    BIND Handle<GameObject> baseFavor;
    BIND Handle<engine::Text> favorLevel;
    BIND_INACTIVE Handle<GameObject> notget;
    BIND_INACTIVE Handle<engine::Image> imgRed;
    BIND_INACTIVE Handle<engine::Image> favorBuff;
    BIND Handle<engine::Image> Icon_shanka;
    /// The record that the cell was last given; scripts read it under this name.
    GRHeroConfig _GRHeroConfig;

    void OnChange() override;

   protected:
    void OnReady() override;
    void OnData(const GRHeroConfig& record) override;

   private:
    void ShowMarks();
    void OnCellClick();
  };

  /// The colour of what is locked or not owned.
  static constexpr Color diablecolor{0.2509804f, 0.2509804f, 0.2509804f, 1};

  /// The list that the panel shows, in its order.
  static std::vector<GRHeroConfig> GetHeroList();
  /// Binds the live cell of the heroine, if any, to her as she is now.
  void FreshHero(int heroID);
  void onCloseClick(const CBEvent& e);

  const std::vector<GRHeroConfig>& List() const { return list; }

  BIND Handle<GridViewPanel<GrowRoadView>> gridHero;
  BIND Handle<CBBridgeButton> btnPlayerRoad;
  BIND Handle<engine::Image> btnPlayerRoadbg;
  BIND_INACTIVE Handle<GameObject> imgPlayerRed;
  BIND Handle<CBBridgeButton> btnBack;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;

 private:
  static GRHeroConfig MakeRecord(const HeroConfig* row);
  void Fresh();
  void ShowPlayerRed();
  void Onfandata(const CBEvent& e);
  void RefreshHeroDate(const CBEvent& e);
  void OpenPlayerTree();

  std::vector<GRHeroConfig> list;
};

}  // namespace vorda
