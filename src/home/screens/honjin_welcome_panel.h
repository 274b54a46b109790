// The welcome back to the home base: how long the player was away, the activity gained meanwhile, the side-story slots
// and what the inn finished since the last logout.
#pragma once

#include <memory>

#include "home/screens/journal_lines.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace Game {
struct HonjinGaiden;
}

namespace engine {
class Image;
class ScrollBar;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;

class HonjinWelcomePanel : public CBBridgePanelBase {
 public:
  /// A line of the welcome's log, which sorts newest first.
  struct LogData : JournalLogData {
    using JournalLogData::JournalLogData;
    /// By time: -1 when this one is later, 0 when equal, 1 when earlier.
    int CompareTo(const LogData& other) const;
  };

  /// A line: an entry, or a blank that fills the list out.
  class LogView : public GridItem<std::shared_ptr<LogData>, HonjinWelcomePanel>, public JournalEntryBuilders {
   public:
    BIND Handle<engine::Image> type;
    BIND Handle<engine::Text> content;
    BIND Handle<engine::Text> add;
    BIND Handle<GameObject> HonJinJournalPanel_glow;
    BIND Handle<GameObject> tData;
    BIND Handle<GameObject> tDate;
    /// The part of `tData` that an entry writes into.
    BIND_PATH("tData/detail") Handle<RectTransform> entry;
    /// The text of an entry that added points and of one that took them; the change when it adds or takes.
    uint32_t contentnormalcolor = 0x272020FF;
    uint32_t contentsubcolor = 0x526BBDFF;
    uint32_t addcolor = 0x983702FF;
    uint32_t subcolor = 0x526BBDFF;

    void ShowHonjinFinishedDate();
    /// The builders of the five kinds and the activity change, on a line that carries a record.
    void Honjin() override;
    void Tale() override;
    void Prize() override;
    void Faker() override;
    void Tryst() override;
    void ValueShow() override;

   protected:
    void OnReady() override;
    void OnData() override;

   private:
    JournalLineWriter writer;
  };

  using CBBridgePanelBase::CBBridgePanelBase;

  BIND Handle<CBBridgeButton> closeButton;
  BIND Handle<engine::Text> txtleavetime;
  BIND Handle<engine::Image> slideactive;
  BIND Handle<engine::Text> txtactive;
  BIND Handle<engine::Text> txtaddactive;
  BIND Handle<engine::Text> txtprocess;
  BIND Handle<GameObject> t1;
  BIND Handle<GameObject> t2;
  BIND Handle<GameObject> t3;
  BIND Handle<GameObject> t4;
  BIND Handle<GameObject> huoyuedu;
  BIND Handle<GameObject> active;
  BIND Handle<GameObject> neizhi;
  BIND Handle<GameObject> arrow;
  BIND Handle<GridListPanel<LogView>> gridCard;
  Handle<engine::ScrollBar> _Scrollbar;

  /// Server seconds when the panel was shown; -1 until then.
  int64_t opendservertime = -1;
  RoutineHandle _Coroutine;

  void Data(bool update);
  void DataGaiden(Handle<GameObject> root, const Game::HonjinGaiden* hg, bool update);
  void FreshLog();
  /// As the journal's; used by nothing, as the welcome lists no dates.
  DateTime Insetddd(std::vector<std::shared_ptr<LogData>>& list, DateTime lastDT, int64_t lllll);
  void OnClose();

 protected:
  void OnReady() override;
  void OnShow() override;
  void onUpdate() override;
  int GetLayout() const override;

 private:
  /// The presentation: the time away, then the activity bar rising, then the slots.
  static Routine _dis(Handle<HonjinWelcomePanel> panel);
  void OnScroll(float value);
  void ShowOnly(Handle<GameObject> root, const char* part) const;
};

}  // namespace vorda
