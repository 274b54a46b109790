// The handbook's heroine page: every collectable card series on the fan, with tabs by rarity.
#pragma once

#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Text;
}

namespace vorda {

class CBBridgeButton;
class DragMoveObj;
class DragMoveTool;
class FanList;

class IllustratedHeroListPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  void showUI();
  void ShowHeroList();
  void ChangeIndex(Handle<CBBridgeButton> button, int index);
  void showHeroInfo(Handle<DragMoveObj> obj);

  BIND Handle<CBBridgeButton> btnPre;
  BIND Handle<CBBridgeButton> btnNext;
  BIND Handle<CBBridgeButton> btnShare;
  BIND Handle<CBBridgeButton> btnCloseHeroList;
  BIND Handle<GameObject> sections;
  BIND Handle<engine::Text> cardPage;

  Handle<FanList> fanList;
  Handle<DragMoveTool> dragMoveTool;
  /// The rarity shown; -1 for all.
  int rarity = -1;
  /// A tab change is folding or opening the fan.
  bool isAction = false;
  Handle<CBBridgeButton> lastSelected;

 protected:
  void OnReady() override;
  void OnShowFromCache() override;

 private:
  /// The series that the fan lists for a rarity (-1 for all), in table order, and how many of them are unlocked.
  struct Collected {
    std::vector<int> series;
    int unlocked = 0;
  };
  static Collected CollectedSeries(int rarity);
  void Select(Handle<CBBridgeButton> button, bool selected);
  void Reopen();

  std::vector<Handle<CBBridgeButton>> tabs;
};

}  // namespace vorda
