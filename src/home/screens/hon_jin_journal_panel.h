// The home journal: day by day, what the home base has finished for the player, and the delegations still under way.
#pragma once

#include <memory>

#include "home/screens/journal_lines.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Image;
class Text;
class ToggleGroup;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
struct CBEvent;

/// Opened by name; each opener then calls `ReFresh`, since showing the panel builds nothing.
class HonJinJournalPanel : public CBBridgePanelBase {
 public:
  using LogData = JournalLogData;

  /// A line: an entry, a date, or a blank.
  class LogView : public GridItem<std::shared_ptr<LogData>, HonJinJournalPanel>, public JournalEntryBuilders {
   public:
    BIND Handle<engine::Image> type;
    BIND Handle<engine::Text> content;
    BIND Handle<engine::Text> add;
    BIND Handle<engine::Text> tDatecontent;
    BIND Handle<GameObject> HonJinJournalPanel_glow;
    BIND Handle<GameObject> tData;
    BIND Handle<GameObject> tDate;
    /// The part of `tData` that an entry writes into; a blank line hides it.
    BIND_PATH("tData/detail") Handle<RectTransform> entry;

    uint32_t titlecolro = 0x850000FF;
    /// The text of a new entry, of one that added points and of one that took them; the change when it adds or takes.
    uint32_t contentnewcolor = 0x850000FF;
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
    void ShowCost() {}

   protected:
    void OnReady() override;
    void OnData() override;

   private:
    JournalLineWriter writer;
  };

  using CBBridgePanelBase::CBBridgePanelBase;

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<engine::Text> activityprogress;
  BIND Handle<engine::Image> activityvalue;
  BIND Handle<CBBridgeButton> draw;
  BIND Handle<CBBridgeButton> btnseesb;
  BIND Handle<GameObject> pop;
  BIND Handle<engine::ToggleGroup> _ToggleGroup;
  BIND Handle<GameObject> log;
  BIND Handle<GameObject> begin;
  BIND Handle<GameObject> end;
  BIND Handle<GameObject> ruler;
  BIND Handle<GameObject> rulertip;
  BIND Handle<GridListPanel<LogView>> gridCard;

  uint32_t nousecolor = 0xD6C6A5FF;
  uint32_t usecolor = 0x562B1EFF;

  void ReFresh();
  void FreshLog();
  /// The day of `lllll`, after a date line in `list` when it starts a new day (`InsertDateLine`).
  DateTime Insetddd(std::vector<std::shared_ptr<LogData>>& list, DateTime lastDT, int64_t lllll);
  void UpdateGaidenRed(const CBEvent& e);
  /// Closes the journal, and reopens the screen to go back to when it is no longer open.
  void Leave();
  void ClickDraw();
  void onValueChanged(bool select);
  void ClickSeeSb();

 protected:
  void OnReady() override;
  void OnDispose() override;
  int GetLayout() const override;

 private:
  void ShowActivity();
  /// The entries of the log, with the unread ones marked read; `last` becomes the newest time.
  static void CollectFinished(std::vector<std::shared_ptr<LogData>>& lines, int64_t& last);
  /// The delegations that heroines standing at their location are doing now, each a second after the one before.
  static void CollectUnderWay(std::vector<std::shared_ptr<LogData>>& lines, int64_t& last);
};

}  // namespace vorda
