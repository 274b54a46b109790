// The achievements: a folding tree of groups and their members on the left, the chosen member's achievements on the
// right, each claimed or followed to where it is earned.
#pragma once

#include <memory>

#include "player/tasks/achievement.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/list_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
// This header reaches these classes through Handle members, so declaring their names is enough
// here. A source file that works on the objects has to include the full types.
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;

/// The tree is the store's view of the achievements, rebuilt when the screen shows and after each claim. At most one
/// group is unfolded, and at most one of its members chosen.
class AchievementPanel : public CBBridgePanelBase {
 public:
  static constexpr float classHeight = 78;
  static constexpr float taskHeight = 81;

  // One group row, which holds the list of its own member rows. AchievementMemberView is nested
  // ahead of listItem because that field needs the type as a template argument.
  class AchieveGroupView : public ListView<std::shared_ptr<AchievementGroup>> {
   public:
    class AchievementMemberView : public ListView<std::shared_ptr<AchievementMember>> {
     public:
      BIND Handle<CBBridgeButton> btn;
      BIND Handle<RectTransform> rtfmNormal;
      BIND Handle<engine::Text> txtNormalMemberName;
      // The chosen look has a name text of its own beside the normal one, so a name has to be
      // written to both texts.
      BIND_INACTIVE Handle<RectTransform> rtfmSelect;
      BIND Handle<engine::Text> txtSelectMemberName;
      BIND_INACTIVE Handle<RectTransform> imgRed;
      // Carries no BIND, unlike the parts above, so code has to set it. A member row sits two
      // lists below the panel, and this handle leads straight back to it.
      Handle<AchievementPanel> parentPanel;

     protected:
      void OnReady() override;
      void OnData() override;
      void OnRefresh() override;
      void OnSelect() override;
      void OnDeselect() override;
    };

    void RefreshMember();
    void SetTaskList();

    BIND Handle<CBBridgeButton> btnClass;
    BIND Handle<RectTransform> rtfmNormal;
    BIND Handle<engine::Text> txtNormalGroupName;
    BIND_INACTIVE Handle<RectTransform> rtfmSelect;
    BIND Handle<engine::Text> txtSelectGroupName;
    BIND Handle<RectTransform> imgFold;
    BIND_INACTIVE Handle<RectTransform> imgUnfold;
    BIND_INACTIVE Handle<ListPanel<AchievementMemberView>> listItem;
    BIND_INACTIVE Handle<RectTransform> imgFinish;
    BIND_INACTIVE Handle<RectTransform> imgRed;
    Handle<AchievementPanel> parentPanel;

   protected:
    void OnReady() override;
    void OnData() override;
    void OnRefresh() override;
    void OnSelect() override;
    void OnDeselect() override;

   private:
    // An enclosing class gets no access to the private members of a nested one, so the panel
    // cannot call this; it goes through the public methods above.
    void SetHeight(float height);
  };

  // The panel type is the second argument of GridItem, and no panel handle is declared here,
  // unlike in the rows of the tree.
  class AchievementView : public GridItem<std::shared_ptr<Achievement>, AchievementPanel> {
   public:
    BIND Handle<engine::Image> imgIcon;
    BIND_INACTIVE Handle<RectTransform> imgCanFinish;
    BIND_INACTIVE Handle<RectTransform> imgAccept;
    BIND_INACTIVE Handle<RectTransform> imgFinish;
    BIND Handle<CBBridgeButton> btnReceive;
    BIND Handle<engine::Text> txtName;
    BIND Handle<engine::Text> txtDes;
    BIND Handle<engine::Image> imgProgress;
    BIND Handle<engine::Text> txtProcess;
    BIND Handle<UList<ItemTips>> itemList;
    BIND_INACTIVE Handle<RectTransform> rectSpecial;
    BIND Handle<engine::Image> imgSpecialIcon;
    BIND Handle<engine::Text> txtSpecialDes;
    BIND_INACTIVE Handle<CBBridgeButton> btnJump;

   protected:
    void OnReady() override;
    void OnData() override;
    void OnRefresh() override;

   private:
    void OnReceive();
  };

  void RefreshSize();
  // The vector is the method's own copy, but its elements are shared: a change made to an
  // achievement through it is seen by the caller too.
  void SetAchievement(std::vector<std::shared_ptr<Achievement>> list);
  void RefreshTree();

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<engine::ScrollView> gridTree;
  BIND Handle<ListPanel<AchieveGroupView>> listGroup;
  BIND Handle<GridListPanel<AchievementView>> gridAchievement;

 protected:
  void OnReady() override;
  void OnShow() override;
};

}  // namespace vorda
