// The home base's incident check: the clocks, every hero's place on the home map and every incident task, and a walk
// that pictures each incident location of the current zone.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Dropdown;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class DateTime;
class HHEventCell;
class HHMapCell;
class HTaskCell;
class HonJinConfig;

/// Opened by name like any panel; no screen opens it. While it is open the incidents refresh it each time that they
/// have taken in the server's locations. Its labels are the developers' own, and are not localised.
class RedPoliceTest : public CBBridgePanelBase {
 public:
  enum class LocalStatus { Stop = 0, Doing = 1, Pause = 2 };

  /// One row: a hero's map cell or an incident task, by its key in the incidents' maps, so that a row outlives a
  /// change of the maps.
  struct PanelTaskData {
    enum class Kind { None, Hero, Task };

    static PanelTaskData Hero(int heroKey) { return {Kind::Hero, heroKey}; }
    static PanelTaskData Task(int taskId) { return {Kind::Task, taskId}; }

    /// Null when the row is no hero's or its cell has gone.
    const HHMapCell* MapCell() const;
    const HTaskCell* TaskCell() const;

    /// Travelling heroes with a place, then the travelling ones without and the tasks, then the heroes at a place,
    /// then those nowhere.
    int GetOrder() const;
    /// Higher orders first; rows of one order stay as they came.
    bool CompareTo(const PanelTaskData& other) const { return GetOrder() > other.GetOrder(); }

    Kind kind = Kind::None;
    int key = 0;
  };

  /// A row's cell: up to four lines of text on a background coloured by the row's kind.
  class PanelTaskView : public GridItem<PanelTaskData> {
   public:
    static void OnDataCell(const HHEventCell* ecell, Handle<engine::Text> t);

    BIND Handle<engine::Image> imgbg0;
    // The holders of the four lines, and their labels, found on them when the cell is ready.
    BIND Handle<GameObject> txtbase;
    BIND Handle<GameObject> txtHonJin;
    BIND Handle<GameObject> txtTask;
    BIND Handle<GameObject> txtRun;
    Handle<engine::Text> t1;
    Handle<engine::Text> t2;
    Handle<engine::Text> t3;
    Handle<engine::Text> t4;

   protected:
    void OnReady() override;
    void OnData() override;

   private:
    void ShowHero(const HHMapCell& cell);
    void ShowTask(const HTaskCell& cell);
  };

  /// The rows of the incidents as they stand, sorted.
  static std::vector<PanelTaskData> CollectRows();
  static std::string GetTimezone(const DateTime& dt);
  /// The folder beside the data folder that the walk's pictures go to, ending with a separator.
  static std::string CaptureFolder();

  void ReFresh();
  void CollectHonjinData();
  void LocalRunCallBack();
  /// The selector's choice changes nothing.
  void onValueChangedCallBack(int value);
  LocalStatus Status() const { return _LocalStatus; }
  const std::vector<const HonJinConfig*>& WalkRows() const { return lsHJC; }

  BIND Handle<GameObject> content;
  BIND Handle<GameObject> Local;
  /// Back on its first entry whenever the panel is ready.
  BIND Handle<engine::Dropdown> LocalDropDown;
  BIND Handle<CBBridgeButton> LocalRun;
  BIND Handle<engine::Text> LocalInfo;
  BIND Handle<engine::Text> servertime;
  BIND Handle<GridListPanel<PanelTaskView>> gridCard;
  BIND Handle<CBBridgeButton> _ButtonClose;
  BIND Handle<CBBridgeButton> _ButtonTest;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void onUpdate() override;

 private:
  /// The walk, which goes on when the panel closes.
  Routine _RunHJ();
  static Routine Walk(Handle<RedPoliceTest> self);

  /// No step changes it: a walk starts only from the list's controls, which it hides.
  LocalStatus _LocalStatus = LocalStatus::Stop;
  RoutineHandle _cRunHJ;
  std::vector<const HonJinConfig*> lsHJC;
  std::string folderpath;
};

}  // namespace vorda
