#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/any.h"
#include "engine/scene/game_object.h"
#include "net/records/enums.h"
#include "script/binding/lua_table.h"

namespace vorda {

class CActionBase;
class CBBridgePanelBase;
class CBEffectInstance;
struct CBEvent;
class StoryItem;
class StoryPanel;
enum class HonJinTopology;

/// Runs one story: makes an action of each step, starts them in batches, steps them each frame, and when the last
/// batch has completed plays the end title, reports the story, chains to the next one of a series, gives the screen
/// back, and tells its owners.
class CProcess : public Component {
 public:
  enum class Status { UnStart = 0, Playing = 1, Paused = 2, Finished = 3, Break = 4, Skipping = 5 };

  using ProcessDelegete = Action<Handle<CProcess>>;

  static constexpr char LihuiShowFlag[] = "#lihui#";
  static constexpr char SmallHeadShowFlag[] = "#head#";
  static constexpr std::string_view _storyNamePath = "story_title";
  static constexpr int DefaultSDLayer = 1000;
  static constexpr char HonjinRootTag[] = "honjinRoot";
  static constexpr char HonjinBackupRootName[] = "honjinBackupRoot";

  CProcess();
  ~CProcess() override;

  // Set-up and control: c_process.cpp.
  void Init(Handle<StoryPanel> owner, Game::StoryClass storyClass, int storyID, std::shared_ptr<StoryItem> storyItem,
            bool autoDestory, ProcessDelegete completeDeleg, ProcessDelegete closeDeleg, bool isReviewMode);
  void StartProcess();
  void Pause();
  void Continue();
  /// Breaks the story off: the close chain runs, and the completion chain never does.
  void StopProcess();
  /// Ends the story as if its last action had completed.
  void FinishProcess();
  /// Lets go of what the story put up: portraits, a pushed scene and effects.
  void Clear();
  /// Reports the story to the server. A main story that the player had not passed waits for the server's word, and then
  /// runs `callback`.
  void SendRPC(bool isSkipNext, Action<> callback);
  /// Whether a reported main story waits for the server to move the player on.
  bool IsWaitingForMainStory() const;
  /// Runs `callback` once the server has, after what is already waiting.
  void AfterMainStorySaved(Action<> callback);
  /// The runner's next story, for a series. Home-base stories play theirs in the home base.
  virtual bool PlayNextStory();

  void AddCompleteDelegate(ProcessDelegete call);
  void InsertHeadCompleteDelegate(ProcessDelegete call);
  void AddCloseDelegate(ProcessDelegete call);
  void InsertHeadCloseDelegate(ProcessDelegete call);
  void AddRestorAllDelegate(ProcessDelegete call);
  void OnRestoreClose();

  // Skipping: c_process_skip.cpp.
  /// Passes over the steps that may be passed, carries out those whose effect lasts, and stops before the first that
  /// may not be passed. `overCallback` runs once, when it stops or ends.
  Routine Skip(Action<> overCallback);
  void GoTo(int index, bool isSkipAdd);

  // The screens and the home base: c_process_ui.cpp.
  void HideAllUI();
  void RestoreAllUI();
  void FinishRestoreAllUI();
  void CloseAllUI();
  const std::vector<Handle<CBBridgePanelBase>>& GetHideUI() const { return _hideUI; }
  void LockPanelBackHonjin(const std::string& panelName);
  void UnlockPanelBackHonjin();
  void TryLoadHonjin();
  bool GotoHonJin(const std::string& backType, bool hasHonjinUnlockEffect, Action<> gotoCallback);
  void PushHonjinGameObject(const std::string& newScene);
  void PopHonjinGameObject(const std::string& unloadScene = "");

  // Titles, effects, music and names: c_process_effects.cpp.
  void PlayStartEffect(Action<> overDelegate);
  void PlayEndEffect(Action<> overDelegate);
  void AddEffect(const std::string& effectID, std::shared_ptr<CBEffectInstance> effectInstance);
  /// Stopping it is the caller's.
  std::shared_ptr<CBEffectInstance> DeleteEffect(const std::string& effectID);
  std::shared_ptr<CBEffectInstance> GetEffect(const std::string& effectID) const;
  void ClearEffect();
  void PlayStageBGM(int bgm, int startTime, int fadein);
  void StopStageBGM();
  void PauseStageBGM();
  void ResumeStageBGM();
  /// Sorts a figure of the story by its layer and its height: one lower on the screen is drawn in front.
  static void SetSDPlayerLayer(Handle<GameObject> figure, int layer);
  /// Puts a figure at the depth of its height above the scene's base line, as the story's figures stand. For scripts.
  void RefreshSDPlayerPosZ(Handle<GameObject> figure) const;
  /// The player's name, as the store holds it.
  std::string PlayerName() const;
  /// Whether a speaker is the player, shown at the bottom left.
  static bool IsBottomLeftPlayerName(const std::string& name);
  /// The speaker's name without the markers that say where to show her.
  static std::string GetTalkShowName(const std::string& name);

  // Queries.
  Handle<CActionBase> GetActionAt(int index) const;
  bool IsEnd() const;
  bool IsComplete() const { return CurrentStatus == Status::Finished; }
  bool IsBreak() const { return CurrentStatus == Status::Break; }
  bool IsSkip() const { return _isSkip; }
  int Index() const { return _index; }
  const std::vector<Handle<CActionBase>>& CurrentActions() const { return _actionPool; }
  const std::shared_ptr<StoryItem>& StoryItemModel() const { return _storyItem; }
  std::optional<std::string> StoryName() const;
  std::optional<std::string> StoryID() const;
  bool NeedShowSkipBtn() const;
  bool EnableSpaClothesLock() const;
  bool IsMainProcess() const { return _isMainProcess; }
  void SetIsMainProcess(bool value);
  bool HasChangedScene() const;
  bool HasEnteredBattle() const { return _hasEnteredBattle; }
  void OnEnterBattle(int stageId);
  /// A story of the prologue.
  bool IsHeadStory() const;
  /// The condition script of branches, loaded on first use.
  LuaTable LuaCondition();
  bool CanShowBasicMenu() const;
  /// The actions of the next batch, without starting them.
  std::vector<Handle<CActionBase>> Peek() const;
  float GetCurrentMaxDelayTime() const;
  Handle<StoryPanel> OwnerPanel() const { return _ownerPanel; }
  Game::StoryClass GetStoryClass() const { return _storyClass; }

  /// A start or end title is playing, in any runner.
  static bool IsPlayLoadingEffect;

  int CurrentStoryID = 0;
  Status CurrentStatus = Status::UnStart;
  std::string PreScene;
  float CurrentSceneBaseY = 0;
  int StageID = 0;
  std::string ShakeCameraTweenID;
  bool IsReviewMode = false;
  /// What the creator attaches, to read back in its callbacks.
  TRANSIENT Any UserData;
  std::optional<int> CurrentBGM;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  /// The stage music waits while the application is in the background.
  void OnApplicationPause(bool isPaused);

  /// Starts the batch after `current`, or the first one.
  void Next(Handle<CActionBase> current);
  void UpdateActionPool();
  void UpdateState();
  void InitStoryMeta(std::shared_ptr<StoryItem> storyItem);
  void Add(engine::Owned<CActionBase> action);
  void ClearActionList();

  Game::StoryClass _storyClass = Game::StoryClass::StoryClass_None;
  std::shared_ptr<StoryItem> _storyItem;
  std::vector<Handle<CActionBase>> _actionPool;
  std::vector<engine::Owned<CActionBase>> _allActionsList;
  int _index = 0;
  bool _isSkip = false;
  bool _isAutoDestroy = true;
  bool _isMainProcess = false;
  bool _hasEnteredBattle = false;
  Handle<StoryPanel> _ownerPanel;

 private:
  void RealStart();
  void RealFinish();
  void StartNextStory();
  bool HasNextAutoStory() const;
  void EndShake();
  void OnComplete();
  void OnClose();
  void OnMainStoryAck(const CBEvent& evt);
  void PlayTitlePart(int part, const std::string& text, Vector3 place, float lifeTime, Action<> onDone);
  void RunChain(std::vector<ProcessDelegete>& chain);
  /// Takes the player back to the home scene that the story began in, when a battle has replaced it; false when that
  /// scene is still shown or the home base refuses the way.
  bool BackToLeftHomeBase();
  /// Sends the player to a place of the home base, closing the hidden screens; false when the home base refuses.
  bool TravelHome(HonJinTopology topology, Action<> arrived);
  /// Opens again the home base's window that the story closed, where the home base still shows its part and nothing
  /// has opened it meanwhile.
  void ReopenHomeWindow();

  std::optional<LuaTable> _luaCondition;
  std::vector<ProcessDelegete> _onCompleteDelegate;
  std::vector<ProcessDelegete> _onCloseDelegate;
  std::vector<ProcessDelegete> _onRestorAllDelegate;
  std::vector<Handle<CBBridgePanelBase>> _hideUI;
  bool _hasHideList = false;
  /// The home base's window that the story closed, and the part of the home base that it was the window of: the
  /// restore gives it back there, as nothing else would.
  std::string _closedHomeWindow;
  HonJinTopology _closedHomeZone{};
  std::string _lockPanel;
  std::array<std::string, 3> _startEndEffects;
  /// What runs once the server confirms the main story; a second report of the same story adds to it.
  std::vector<Action<>> _mainStorySaveCallback;
  std::map<std::string, std::shared_ptr<CBEffectInstance>> _effectList;
  bool _hasPushHonjinScene = false;
  std::string _loadedScene;
  Handle<GameObject> honjinBackupRootObj;
};

}  // namespace vorda
