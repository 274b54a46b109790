// The follow slots: which heroines stand in them, and the chooser that puts one in, replaces her or takes her out.
#pragma once

#include <vector>

#include "net/records/hero_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace engine {
class Image;
}

namespace vorda {

class CardConfig;
class CBBridgeButton;
class FollowPanel;
struct CBEvent;

/// A heroine of the chooser.
struct RepHeroFan {
  const CardConfig* config = nullptr;
  /// The player owns her.
  bool unlock = false;
  /// She stands in the slot being changed.
  bool selected = false;

  int GetOrder() const;
  /// Higher orders first.
  static bool CompareTo(const RepHeroFan& x, const RepHeroFan& y);
};

class RepresentViewFan : public GridItem<RepHeroFan, FollowPanel> {
 public:
  BIND Handle<CBBridgeButton> btnIcon;
  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Image> imgBg;
  BIND_INACTIVE Handle<engine::Image> imgSelect;
  BIND_INACTIVE Handle<GameObject> cancel;
  BIND_INACTIVE Handle<GameObject> had;

  void OnRefresh() override;
  /// The heroine of the slot shows "had", or "cancel" while she is the chosen one.
  void SetMarks();

 protected:
  void OnReady() override;

 private:
  void OnTap();
};

/// Shows the follow list as the server last pushed it, and asks it for changes; the slots change with its next push.
class FollowPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  void Fresh(std::vector<Game::FollowData> fd);
  void fresh(const Game::FollowData* followData, Handle<GameObject> t, int index);
  void change();
  void freshlist();
  void onClick(Handle<RepresentViewFan> target);
  void DOnbe();
  void Onfandata(const CBEvent& e);

  BIND Handle<GameObject> SlotPanel;
  BIND_INACTIVE Handle<GameObject> SelectPanel;
  BIND_INACTIVE Handle<GameObject> firsthint;
  BIND_INACTIVE Handle<GameObject> againhint;
  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<CBBridgeButton> selectdone;
  BIND Handle<GameObject> t1;
  BIND Handle<GameObject> t2;
  BIND Handle<GameObject> t3;
  BIND Handle<GridFormPanel<RepresentViewFan>> gridCard;

  /// The slot being changed.
  int selectindex = -1;
  /// The chooser's cell tapped last.
  Handle<RepresentViewFan> targetselect;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnDispose() override;

 private:
  void ShowSlots();
  /// Opens the chooser on the slot, with the hint for an empty slot or for a filled one.
  void ChooseFor(int index, bool filled);
};

}  // namespace vorda
