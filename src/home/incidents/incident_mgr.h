#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>

#include "core/singleton/singleton_mono.h"
#include "engine/object/action.h"
#include "engine/scene/routine.h"
#include "home/hub/hon_jin_god.h"
#include "net/records/enums.h"
#include "net/records/home_records.h"
#include "net/records/item_records.h"

namespace vorda {

class CBBridgePanelBase;
class CProcess;
class HHEventCell;
class HHMapCell;
class HonJinConfig;
class SDAgent;
class TaskAwardConfig;
class TaskConfig;

/// Puts the incidents of the zone on screen: one chibi with a state mark for each live location the home-location
/// cache holds there, the newbie tanuki, and running men who walk a heroine from her old location to her new one. It
/// also runs what a tap on such a chibi leads to: tasks, delegations, paintings and side-story awards.
class IncidentMgr : public SingletonMono<IncidentMgr> {
 public:
  // State marks over a chibi's head, by state, then by the column of the location's kind.
  static const std::string HonjinTaskState_None[6];
  static const std::string HonjinTaskState_Received[6];
  static const std::string HonjinTaskState_Received_CAN[6];
  static const std::string HonjinTaskState_Finish[6];
  static const std::string HonjinTaskState_Giveup[5];

  IncidentMgr();
  ~IncidentMgr() override;

  // Loading.

  /// Starts loading the zone's incidents; the hub waits until the handle is done.
  AsyncHonjinGodRequest& HonjinMEnter(HonJinTopology hjt);
  void HonjinMLeave();
  void Load(HonJinTopology hjt);
  void Reload();
  void RefreshHonjinSD();
  void Unload(bool dispose);
  /// True while incidents must not be loaded or refreshed.
  bool IsForbidLoad() const;
  bool UpdateLoad();
  Routine Loading(HonJinTopology hjt);
  void Step1(HonJinTopology hjt);
  void StopStep();
  void StopCoroutineStep();
  /// After a battle in which the travelling shop came, points the camera at it.
  void Modify(HonJinGod::Context& context);
  bool freshLoad() const { return _freshLoad; }
  void SetfreshLoad(bool value) { _freshLoad = value; }

  // Incident chibis.

  bool HHEventCellAdd(const std::shared_ptr<HHEventCell>& cell);
  void FreshTaskStatus(const std::shared_ptr<HHEventCell>& cell);
  void RemoveHonJin(int id);
  bool GetHonJinPos(int id, Vector3& pos) const;
  bool GetHonJinPos(int id, Handle<SDAgent>& sda) const;
  bool IsCaneAddRunningMan(int honjinid, HHMapCell& map, Vector3& start, Vector3& end);
  void HHEventCellAddRunningManAdd(int honjinid, Vector3 start, Vector3 end);
  void HHEventCellAddRunningManDone(int honjinid);
  bool IsBreakRunningMan(int honjinid) const;
  bool IsNeedRunningMan(int honjinid) const;
  bool IsExistHud(const HHEventCell& cell) const;
  Vector2 JustOffSet(const HHEventCell& cell) const;
  static std::string GetTaskStateHint(const HonJinConfig& hjc, Game::HonjinTaskState state, bool can);

  // Tasks.

  bool TaskGetStatus(int honjinid, Handle<SDAgent> sda);
  bool TaskIngStatus(int honjinid);
  bool TaskGet(int taskid, int honjinid);
  /// Her story about a task has ended: offers the task that the story carries.
  void TaskGetCompleteCallback(Handle<CProcess> p);
  void TaskGetCloseCallback(Handle<CProcess> p);
  void RequestTASK_OP(int taskid, Game::HonjinTaskOp op);
  void GiveUp(int taskid);
  /// The answer of a task operation that went through.
  void HUNJIN_TASK_OP();
  bool IsStraightDelive(const TaskConfig& tc, int honjinid);
  bool SDAgentSeeSB(int honjinid, const std::string& xmlid);
  bool IsNeedSubmitTask(int taskid) const;
  bool SeeSBSubmitTask(int taskid, const std::string& xmlid, Game::TaskAwardType tat);
  bool IsSubmitTaskCallBack();
  void SubmitTask(int taskid, const std::string& xmlid, Game::TaskAwardType tat);
  void BlurSubmitTask(bool flag);
  void SeeSBCompleteDelegate(Handle<CProcess> p);
  void SeeSBCloseDelegate(Handle<CProcess> p);
  void LotteryAward(int taskid, int awardindex);
  void TaaaaaaaaaaaskAward(int taskid, int awardindex, Game::TaskAwardType tat);
  bool GetTaskReward(int taskid, int awardindex, Game::TaskAwardType tat, const TaskAwardConfig*& tac) const;
  void RequestTASK_AWARD(int taskid, const TaskAwardConfig* tac, Game::TaskAwardType tat);
  /// The answer of an award claim.
  void HUNJIN_TASK_AWARD(bool success);
  std::shared_ptr<Game::HonjinTaskData> GetData(int taskid) const;
  const TaskConfig* CurrentTask() const;
  int AddFavor() const { return _addfavor; }
  void SetAddFavor(int value) { _addfavor = value; }
  const Game::ItemDataList& Listitems() const { return _listitems; }
  void SetListitems(Game::ItemDataList items) { _listitems = std::move(items); }
  /// What the award push brings, ahead of the claim's answer.
  void OnTaskAward(const Game::ItemDataList& items);
  void ReadyBattle(const TaskConfig& tc, const std::string& prePanelName);

  // Delegations, paintings and side stories.

  bool ClickDelegate(Handle<SDAgent> sda);
  /// The delegation's story has ended: offers the delegation of the chibi that it carries.
  void OnStoryFinish(Handle<CProcess> p);
  void ShowHeroPainting(int honjinid, int paintingid);
  bool ClickDelegateTarget(Handle<SDAgent> sda);
  void RequestDelegate(int id, Game::HonjinOp op);
  void Request(int id, Game::HonjinOp op);
  /// The answer of a delegation operation.
  void DelegateCallback(bool success);
  bool EnterPainting(int heroid, int honjinid);
  bool EnterPainting(int sdid, int heroid, int dialogid, int honjinid);
  void SeeSBCharacterWBCallback(bool flag);
  bool ClickGaiden(int honjinid);
  void GaidenArrive(int honjinid, int selecthonjinid, int showhonjinid);
  void GaidenAward(int honjinid, int selecthonjinid, int showhonjinid);
  void SelectGaidenCallback();
  void CancelGaidenCallback();
  void ActivityShow(int heroid);

  // The newbie tanuki.

  void UpdateNewbie(const HonJinConfig& hjc, HonJinTopology hjt);
  void UnloadNewbie();
  void RefreshNewbieTaskState(Game::NewbieTaskState state);
  void NewbieUpdateState();
  void onNewbieClick(Handle<SDAgent> sda);
  Game::NewbieTaskState NewbieState() const { return _NewbieTaskState; }
  Handle<SDAgent> Newbie() const { return _sdNewbie; }

  /// Incident chibis by location.
  tsl::ordered_map<int, Handle<SDAgent>> dicSDAgent;
  HonJinTopology _HJT = HonJinTopology::away;
  bool _isInHJ = false;
  std::string _errmsg;
  std::string _errcode;
  /// The battle result saw the travelling shop come.
  bool triggerShop = false;
  int _TaskID = -1;
  std::string _XmlID;
  Game::TaskAwardType _TAT = Game::TaskAwardType::TaskAwardType_None;
  std::optional<Game::HonjinTaskOpReq> _HonjinTaskOpReq;
  std::optional<Game::HonjinTaskAwardData> _HonjinTaskAwardData;
  std::optional<Game::HonjinDelegationOpReq> _HonjinDelegationOpReq;
  Handle<SDAgent> _SDAgentTarget;
  int _CurHonjinid = -1;
  int _CurShowHonjinid = -1;
  Handle<SDAgent> _sdGaidenAgent;
  Handle<CBBridgePanelBase> _HonjinGaidenLockPanel;

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  void OnFrame() override;
  /// Takes a chibi off the screen with its billboard.
  static void Dismiss(Handle<SDAgent> sda);
  void StartLoading();
  void ResumeHome();
  /// Offers the task in the home task panel: accepting takes it, and either answer resumes the home base.
  void OfferTask(int taskid);
  void OpenNewbiePanel();

  bool _freshLoad = false;
  RoutineHandle _Coroutine;
  AsyncHonjinGodRequest _AsyncHonjinGodRequest;
  Handle<SDAgent> _sdNewbie;
  Game::NewbieTaskState _NewbieTaskState = Game::NewbieTaskState::NewbieTaskState_None;
  int _addfavor = 0;
  Game::ItemDataList _listitems;
  Action<> _newbieOpen;
  Action<> _battleStart;
};

}  // namespace vorda
