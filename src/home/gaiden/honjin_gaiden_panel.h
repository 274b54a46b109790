// The heroine chooser of a side story, and the screen that stands until a side story's chibi arrives.
#pragma once

#include <memory>

#include "design/home/hon_jin_config.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CardConfig;
class CBBridgeButton;
class Hero;
class HeroConfig;
class HonjinGaidenConfig;

/// Lists the heroines who could take the side story, with their fatigue and what keeps them busy, and shows what the
/// one tapped would cost and gain.
class HonjinGaidenPanel : public CBBridgePanelBase {
 public:
  /// One candidate.
  struct GaidData {
    GaidData(const CardConfig* cc, const HonJinConfig* hjc, const HonJinConfig* finishhjc,
             const HonjinGaidenConfig* hgc, bool inHJ, bool npc, HonJinConfigType busyingType);

    /// Ahead of `other` in the list.
    /// Negative when this entry is listed first, positive when the other is, zero for a tie.
    int CompareTo(const GaidData& other) const;

    const CardConfig* _cc = nullptr;
    /// Where she stands in the home base; null when she is not there.
    const HonJinConfig* _hjc = nullptr;
    const HonJinConfig* _finishhjc = nullptr;
    std::shared_ptr<Hero> _hero;
    const HeroConfig* _HC = nullptr;
    const HonjinGaidenConfig* _HGC = nullptr;
    bool isInHJ = false;
    bool isNPC = false;
    bool isBusying = false;
    HonJinConfigType _busyingType = HonJinConfigType::HonjinEventType_None;
    bool isLow = false;
  };

  class ViewGaiden : public GridItem<std::shared_ptr<GaidData>, HonjinGaidenPanel> {
   public:
    BIND Handle<CBBridgeButton> btnIcon;
    BIND Handle<engine::Image> imgIcon;
    BIND_INACTIVE Handle<GameObject> imgSelect;
    BIND Handle<engine::Text> heroid;
    BIND_INACTIVE Handle<engine::Image> imgBusying;
    BIND_INACTIVE Handle<GameObject> imgLow;
    BIND_INACTIVE Handle<GameObject> imgbuzu;
    BIND Handle<engine::Image> process;
    BIND Handle<engine::Text> value;

    /// The fatigue bar's colours, from rested to worn out; scripts may change a cell's.
    uint32_t greencolor = 0x7EC72CFF;
    uint32_t yellowcolor = 0xFFAE00FF;
    uint32_t redcolor = 0xEC2121FF;

   protected:
    void OnReady() override;
    void OnData() override;

   private:
    void OnTap();
    void ShowFatigue(const Hero& hero);
    void ShowUnavailable(const GaidData& entry);
  };

  using CBBridgePanelBase::CBBridgePanelBase;

  BIND Handle<engine::Text> Title;
  BIND Handle<engine::Text> txtFatigueCost;
  BIND Handle<engine::Text> txtActivityAdd;
  BIND Handle<GridFormPanel<ViewGaiden>> gridCard;
  BIND Handle<CBBridgeButton> selectdone;
  BIND Handle<CBBridgeButton> btnBlank;
  BIND_INACTIVE Handle<GameObject> EmptyHint;

  /// The cell last tapped.
  Handle<ViewGaiden> targetselect;
  int _Gaideid = -1;

  void RefreshAll(int gaidenid, int serisid);
  void onClick(Handle<ViewGaiden> target);
  /// Returns the home base to its running state; `close` is not used.
  void DOnbe(bool close);

 protected:
  void OnReady() override;
  int GetLayout() const override;

 private:
  void AddCandidate(std::vector<std::shared_ptr<GaidData>>& list, const HonjinGaidenConfig& story,
                    const HonJinConfig& place) const;
};

/// Stands over everything until the incident manager closes it, when a side story's chibi has arrived.
class HonjinGaidenLockPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

 protected:
  void OnReady() override;
  int GetLayout() const override;
};

}  // namespace vorda
