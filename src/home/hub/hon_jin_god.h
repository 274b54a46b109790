#pragma once

#include <tsl/ordered_map.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/singleton/singleton_mono.h"
#include "design/home/hon_jin_topology.h"
#include "engine/object/action.h"
#include "engine/scene/routine.h"

namespace engine {
class Scene;
enum class SceneMode;
}  // namespace engine

namespace vorda {

class CProcess;
class HangHonjinConfig;
class HonJinConfig;
class HonJinZoneConfig;
class SDAgent;
class HonjinBillBoard;
enum class HonJinConfigType;
class CBBridgePanelBase;
class WhereGotoCfg;
class MapParallax;

/// The handle of an asynchronous entry into the home base. The hub hands out the same one every time.
class AsyncHonjinGodRequest {
 public:
  std::string txt;
  bool IsDone = false;
  bool IsSuccess = false;
};

/// The hub of the home base. It knows which of its scenes is shown and which to go back to, switches between them and
/// the rest of the game, opens the window of the scene shown, keeps where the camera looked in each scene, and records
/// each trip away. The manager inside each home scene calls it on entering and leaving.
class HonJinGod : public SingletonMono<HonJinGod> {
 public:
  /// Where the camera of one scene looked. Shared: the hub and a trip record may hold the same one.
  struct ArchContext {
    ArchContext(HonJinTopology topology, float lookAtPos);
    /// An independent copy; for none, (`away`, 0, now).
    static std::shared_ptr<ArchContext> CopyFrom(const std::shared_ptr<ArchContext>& a);

    HonJinTopology _hjt = HonJinTopology::away;
    float _LookAtPos = 0;
    /// Real seconds since start-up when it was made.
    float _time = 0;
  };
  using Context = std::shared_ptr<ArchContext>;

  static constexpr char uieffect_huoyuedu_feixing[] = "uieffect_huoyuedu_feixing";
  static constexpr char benzhen_img_weituo[] = "benzhen_img_weituo";

  HonJinGod();
  ~HonJinGod() override;

  // Going somewhere. True when the transition has started.

  bool GotoHonJin(HonJinTopology hjt, Context focus = nullptr, Action<> loadOverCallback = nullptr,
                  bool showLoading = false);
  bool SwitchScene(HonJinTopology hjt);
  AsyncHonjinGodRequest& GotoHonjinAsyc(HonJinTopology hjt);
  bool BackHonjin();
  void BackLastHonjin();
  /// The way home from a stage, with that trip's record.
  void BattleBack(const std::shared_ptr<WhereGotoCfg>& cfg);
  void SetJumpName(const std::string& name);
  void FinishOpenPanel();

  bool IsHJ(std::string_view scenename) const;
  /// The zone whose scene of this time of day has that name; `away` for none.
  HonJinTopology Get(std::string_view sceneName);

  HonJinTopology _HonJinTopology() const { return _hjTopology; }
  void Set_HonJinTopology(HonJinTopology topology) { _hjTopology = topology; }
  HonJinTopology CurHonJinScene() const { return _hjTopology; }
  HonJinTopology _HonjinBack() const { return hjb; }
  void Set_HonjinBack(HonJinTopology topology) { hjb = topology; }
  bool IsLoadingHonjin() const { return _isLoading; }
  void SetIsLoadingHonjin(bool loading) { _isLoading = loading; }
  Vector2 CurZoneMinScale() const { return _CurZoneMinScale; }
  bool Block() const { return false; }

  // Called by the scene's manager.

  Routine HonjinMEnter();
  /// Ends an interaction with a heroine: the view leaves story mode and the interaction is logged as over.
  void EndRun();
  void GreetOnArrival();
  void RefreshArchContext();
  void HonjinMLeave();
  void SceneLoaded();

  // The window of the scene shown.

  /// None for `away` and `yard`.
  std::optional<std::string> GetCurrentHonjinWindowName() const;
  /// Names to the scene switch the window to open on arriving, the one it was asked for or else the scene's, and lets
  /// the switch end.
  void OpenHonjinWindow();
  Handle<CBBridgePanelBase> GetCurrentHonjinWindow() const;
  void ReOpenHonJinWindow();
  void CloseHonjinWindow();
  void DiableHonjinWindow();
  void RevertHonjinWindow();
  void SetWindowScale(const std::string& panelname, bool show);

  // The screen to come back to after a battle.

  /// Empty before any lock and once a battle's lock is spent; none once the arrival has cleared it.
  const std::optional<std::string>& LockPanelName() const { return _lockPanelName; }
  void SetLockPanelName(const std::optional<std::string>& name) { _lockPanelName = name; }
  void SetLockPanel(const std::string& panelName);
  void ClearLockPanel();
  void LockBattleBack(const std::string& panelName);
  void UnlockBattleBack();
  void CloseLockPanel();

  /// The record of the current trip, made on first use.
  std::shared_ptr<WhereGotoCfg> GetCfg();

  void LoadInstance();
  void Reconnect();
  void Clear();
  /// Puts the spa and the dojo away, where they are loaded.
  static void UnloadPlaces();
  /// The reset on the way back to login.
  void Destroy();

  // What the home camera leaves out.

  void Exec();
  void HCRestore();
  void HCRestoreAndNotLook(const std::string& layername);
  void HCRestoreAndLook(int layer);

  bool IsGuideBlockDrag() const { return _IsGuideBlockDrag; }
  void SetIsGuideBlockDrag(bool block) { _IsGuideBlockDrag = block; }
  bool OtherBlockDrag() const { return _OtherBlockDrag; }
  void SetOtherBlockDrag(bool block) { _OtherBlockDrag = block; }
  bool IsBlockDrag() const;

  // Chibis: making them, and handing a tap on one to what it stands for.

  /// The chibi of an incident in that location; null, with the reason in red in `errcode`, when it cannot be made.
  Handle<SDAgent> LoadShinjuku(int id, HonJinTopology honjinscenename, std::string& errcode);
  /// The chibi of a heroine in a spa or dojo slot at way point `HonjinPost`; the post decides her facing and size.
  Handle<SDAgent> LoadHangSDAgent(const HangHonjinConfig* hhc, int HonjinPost, HonJinTopology honjinscenename,
                                  HonJinConfigType ct, std::string& errcode);
  /// A side-story guest who walks to `targetpos` and says so when there.
  Handle<SDAgent> NewGaidenSDAgent(int honjinid, Vector3 targetpos, int showhonjinid, HonJinConfigType hjct);
  /// An actor of a story played in the home base.
  Handle<SDAgent> NewLivingSDAgent(const std::string& sdname);
  /// The daily princess, who does not walk; born at once.
  Handle<SDAgent> NewPrincessSDAgent(int honjinid, Vector3 targetpos);
  /// A tap on a chibi. True when an interaction began, which freezes the home base until `EnterCharacterWBCallback`.
  bool PostMsg(Handle<SDAgent> sdagent);
  /// Ends an interaction and brings the home base back.
  void EnterCharacterWBCallback();
  /// Whether the welcome log has anything to say.
  bool IsShowWelCome() const;
  /// Flies the named child effect of the hub from a screen point, or from an object's place, to the journal.
  void FlyEffect(Vector2 screenpos, const std::string& effectname, Action<> flydone);
  void FlyEffect(Handle<Transform> orgin, const std::string& effectname, Action<> flydone);

  // What the chibis ask of the hub.

  bool GetVisible(Handle<SDAgent> sda) const;
  void Reorder(Handle<SDAgent> sda, int order);
  void RefreshSDBubble(Handle<SDAgent> sda, const std::string& bubble);
  void RegHonjinBB(Handle<SDAgent> sda, Action<Handle<SDAgent>> click = nullptr);
  void UnregHonjinBB(Handle<SDAgent> sda);
  void ShowHonjinBB(Handle<SDAgent> sda, bool show);
  /// Recomputes where every billboard stands on the screen.
  void UpdateBB();

  // Task notifications, which the banner takes one at a time.

  void PushNotify(int taskid) { queneTaskN.push_back(taskid); }
  /// -1 when none waits.
  int PopNotify();
  void LoadHonjinTaskNotify();
  void UnloadHonjinTaskNotify();

  /// A spa or dojo event opens or closes; while one is open the view cannot be dragged.
  void RefreshSpa(HonJinConfigType t);
  bool IsSpa() const { return _IsOpen; }
  /// Whether the heroine is free for a slot; `hint` says where she is when not.
  bool IsEggPain(int heroid, std::string& hint) const;

  /// The journal on the screen, where fly effects land.
  Handle<Transform> currentJounel;

  bool bInit = false;
  /// Written by the developer panel; read by nobody.
  std::string _GroupName;
  /// The welcome log has been shown or skipped since the last login.
  static bool _is_opened;
  int64_t _LastOfflineTime = -1;
  int64_t _LastOfflineActive = -1;
  std::string errmsg;
  Context _ArchContext;
  Action<> _honjinLoadOverCallback;
  int lastScene = -1;
  std::string jumpPanelName;
  AsyncHonjinGodRequest _AsyncHonjinGodRequest;
  Vector2 _CurZoneMinScale{1, 1};
  tsl::ordered_map<HonJinTopology, Context> dicTopoContext;
  // A spa or dojo event is open.
  HonJinConfigType _HonJinConfigType{};
  bool _IsOpen = false;
  std::deque<int> queneTaskN;
  /// Each chibi's billboard, from its registration to its removal.
  tsl::ordered_map<Handle<SDAgent>, Handle<HonjinBillBoard>> dicPosBB;
  /// The chibi of the interaction in progress.
  Handle<SDAgent> _SDAgent;
  tsl::ordered_map<int, std::shared_ptr<WhereGotoCfg>> dicCfg;
  int Ref = 0;
  std::shared_ptr<WhereGotoCfg> _CurrentCFG;
  std::shared_ptr<WhereGotoCfg> _LastCFG;
  /// The home camera's culling mask as the last entry left it.
  int _LM = 0;
  std::string _layernameNotLook;
  /// The map of the home scene loaded last, where the chibis walk.
  Handle<MapParallax> mp;

 private:
  void OnAwake() override;
  bool GotoHonJin(int id, std::string& errcode, bool showLoading = false);
  void LoadZone(const HonJinZoneConfig* zone);
  void OnSceneLoaded(Handle<engine::Scene> scene, engine::SceneMode mode);
  /// The entry cannot finish: let travel go on and the transition end.
  void AbandonEntry();
  void Restore();
  void ContentInit();
  /// Places the fly effects that this system has art for under the hub's object, hidden until one flies. The hub is a
  /// bare object that nothing else gives them to, and an incident's activity reward counts only once its effect lands.
  void AddFlyEffects();
  void InitWhereTogo();
  void CfgAdd();
  void BattleBackCallBack();
  void HCStore();
  void SetCullingMask(int mask);
  void OnFrame() override;
  bool EnterCharacterWB(Handle<SDAgent> sdagent);
  bool EnableBlurCallBack(bool flag);
  bool TapOnEvent(const HonJinConfig* row);
  bool TapOnTask(int honjinid);
  bool TapOnDelegation(int honjinid);
  void Blur(bool mask);
  void EnableBB(bool flag);
  void OnHonJinStoryFinish(Handle<CProcess> p);
  void OnStoryFinish(Handle<CProcess> p);
  void StoryCloseDelegate(Handle<CProcess> p);
  void MovieProcessCompleteDelegate(Handle<CProcess> p);

  HonJinTopology _hjTopology = HonJinTopology::away;
  bool _isLoading = false;
  HonJinTopology hjb = HonJinTopology::honjin;
  std::optional<std::string> _lockPanelName = "";
  bool _IsGuideBlockDrag = false;
  bool _OtherBlockDrag = false;
};

/// What happened between one home-scene load and the next. The stage flow, the incidents and the result screen fill
/// it; the hub reads it on the way back.
class WhereGotoCfg {
 public:
  /// Where the player was in the home base on leaving it.
  HonJinGod::Context _last;
  /// A main-city panel waits to be opened on return.
  bool maincityui = false;
  int _StageID = -1;
  /// The battle came from a home-base task.
  bool storybattle = false;
  /// 1 won, -1 lost or abandoned.
  int battleresult = 0;
  bool emergency = false;
  bool emergencyclick = false;
  /// The travelling shop came during the trip.
  bool feet = false;
};

}  // namespace vorda
