// The chooser of the profile card's head and border: a tab of each, the unlocked ones in colour and the others grey,
// and the one picked previewed with its name and how it is unlocked.
#pragma once

#include "features/profile/record_panel.h"
#include "ui/framework/panel/sub_panel.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class ButtonGroupEx;
class IconBorderConfig;
class IconConfig;

class ChangeHeadPanel : public SubPanel<RecordPanel> {
 public:
  enum Tab { kNoTab = -1, kBorders = 0, kHeads = 1 };

  struct HeadItemData {
    int id = 0;
    const IconConfig* icon = nullptr;
    const IconBorderConfig* border = nullptr;
    bool unlock = false;
  };

  class HeadView : public GridItem<HeadItemData, ChangeHeadPanel> {
   public:
    BIND Handle<engine::Image> userhead;
    BIND Handle<RectTransform> bg;
    BIND Handle<engine::Image> headframe;
    BIND Handle<CBBridgeButton> btnIcon;
    BIND_INACTIVE Handle<RectTransform> select;

   protected:
    void OnReady() override;
    void OnData() override;
  };

  /// Opens on the borders.
  void show();
  void SelectTab(int index);
  void onClick(const HeadItemData& data);
  /// The change that the server has taken.
  void Refresh();

  /// The entries of a tab, in the tables' order: every head, and the borders that are unlocked or may be used.
  static std::vector<HeadItemData> Entries(int tab);

  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<engine::Image> head;
  BIND Handle<engine::Image> border;
  BIND Handle<ButtonGroupEx> btnGroup;
  BIND Handle<GridFormPanel<HeadView>> gridHead;
  BIND Handle<CBBridgeButton> btnEnsureHead;
  BIND Handle<engine::Text> infoName;
  BIND Handle<engine::Text> infoDesc;
  BIND Handle<engine::Image> imgGray;

  int selectIndex = kNoTab;

 protected:
  void OnReady() override;

 private:
  void OnEnsure();
  void ShowInfo(const HeadItemData& data);
};

}  // namespace vorda
