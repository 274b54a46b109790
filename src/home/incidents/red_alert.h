#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

#include "design/home/hon_jin_topology.h"
#include "net/records/activity_records.h"
#include "net/records/home_records.h"

namespace vorda {

class HHMapCell;
class HonJinConfig;
class TaskConfig;
class TaskFinishConfig;

/// A live home location: its row joined with the server's record.
class HHEventCell {
 public:
  /// The owner key of the map cell that holds it.
  int instanceid = 0;
  HonJinTopology _hjt = HonJinTopology::away;
  const HonJinConfig* hjc = nullptr;
  std::shared_ptr<Game::HonjinDate> hjd;
};

/// A home task: its rows, when the tables have them, and the server's record.
class HTaskCell {
 public:
  const TaskConfig* tc = nullptr;
  const TaskFinishConfig* tfc = nullptr;
  std::shared_ptr<Game::HonjinTaskData> data;
};

/// Everything the server says about the home base: the live locations, kept per owner on the home map, the home
/// tasks, the log of finished events and the last change of the activity points. Every change becomes work for the
/// incidents on screen. The login fills it; the pushes keep it current.
class RedAlert {
 public:
  enum class SBop { Update = 0, Remove = 2, Finish = 4, Award = 8 };

  /// Made on first use.
  static RedAlert& _();
  /// Forgets everything; the next use starts empty.
  static void Clear();

  RedAlert();
  ~RedAlert();

  // The login snapshot and the pushes.

  void HonJinData(const std::vector<Game::HonjinDate>* Honjins,
                  const std::vector<Game::HonjinFinishedDate>* HonjinFinishs,
                  const std::vector<Game::HonjinTaskData>* HonjinTask);
  void HonjinDataNtf(std::shared_ptr<Game::HonjinDateList> data);
  void IncidentDataNtf(std::shared_ptr<Game::HonjinTaskData> data);
  void IncidentRemoveNtf(int TaskID);
  void IncidentFinishNtf(int TaskID);
  void RemoveHonJin(int honjinid);
  void HonjinChangeNtf(std::shared_ptr<Game::HonjinDate> data);
  void HonjinFinishedNtf(std::shared_ptr<Game::HonjinFinishedDate> data);
  void ActivityChangeNtf(std::shared_ptr<Game::ActivityChange> ac);

  // The incident manager's load step.

  void HonjinDataReal();
  void LoadAllHonjinID();
  /// The hub's per-frame step: every half second, walks move on and the map is put on screen.
  void UpdateHHMapCell();

  // Locations.

  void HHHonJin(std::shared_ptr<Game::HonjinDate> hd);
  void HHHonJinRemove(int honjinid);
  void UpdateLocalCache(int honjinid, std::shared_ptr<Game::HonjinDate> hd);
  /// The map cell that owns the location, made on first use; none for an id without a row.
  HHMapCell* HHMap(int HonjinID);
  bool GetInstanceFor(int HonjinID, int& heroid);
  bool GetHonjinHero(int honjinid, int& heroid);
  void Notify(const std::shared_ptr<HHEventCell>& cell);
  void Spawn(HHMapCell& map);
  void Spawn(int heroid);

  // Tasks.

  void UpdateTaskData(std::shared_ptr<Game::HonjinTaskData> data, SBop st);
  HTaskCell& HHTask(int taskid);
  void HHTask(std::shared_ptr<Game::HonjinTaskData> task);
  void HHFinishTask(std::shared_ptr<Game::HonjinFinishedDate> task);
  /// The tasks taken or finished, in the map's order.
  std::vector<std::shared_ptr<Game::HonjinTaskData>> GetTask() const;
  /// The task of a task location; none without one.
  std::shared_ptr<Game::HonjinTaskData> GetTask(int honjinid);

  // Lookups.

  int GeHonjinIDByHero(int heroid) const;
  std::shared_ptr<HHEventCell> GetHEventCellByHero(int heroid) const;
  bool GetHHEventCells(int heroid, std::vector<std::shared_ptr<HHEventCell>>* list) const;
  std::shared_ptr<HHEventCell> GetHHEventCell(int honjinid) const;
  int GetCountForArch(HonJinTopology hjt) const;

  // Server locks of a location while the player deals with it.

  void Lock(int honjinid);
  void Unlock();

  /// The single instance; none until the first use.
  static RedAlert* _self;
  std::string errmsg;
  std::shared_ptr<Game::HonjinDateList> cacheHonjinDateList;
  tsl::ordered_map<int, HTaskCell> dicTaskData;
  std::vector<std::shared_ptr<Game::HonjinFinishedDate>> listhonjinfinish;
  float _intervalUpdate = -1;
  tsl::ordered_map<int, std::unique_ptr<HHMapCell>> dicherohonjin;
  std::shared_ptr<Game::ActivityChange> _ActivityChange;
  int _listLocks = -1;

 private:
  /// The owner's current location, or its target while walking.
  static int ShownHonjinId(const HHMapCell& cell);
  void ApplyPendingTo(HHMapCell& cell);
};

}  // namespace vorda
