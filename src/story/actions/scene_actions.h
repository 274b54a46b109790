// A story's own scene over the home base, and the stage battles that a story fights.
#pragma once

#include <string>

#include "engine/object/math.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "story/actions/c_action_base.h"
#include "story/script/meta_base.h"

namespace vorda {

class PopSceneAction;
class PopStageBattleAction;
class PushSceneAction;
class PushStageBattleAction;
class StageConfig;

/// Loads a scene over the home base, hides the home base and puts the camera in place.
class PushSceneMeta : public MetaBaseOf<PushSceneAction> {
 public:
  std::string scene;
  Vector3 initCameraPos{0};
  /// A z of 0 is a real z; otherwise it keeps the camera's own.
  bool isZeroZPosActive = false;
  float baseY = -1;
};

/// Unloads a pushed scene and gives the home base back. Without a name, the scene that the story pushed.
class PopSceneMeta : public MetaBaseOf<PopSceneAction> {
 public:
  std::string scene;
};

/// Sends the player into a stage's battle; the story goes on when she leaves its result.
class PushStageBattleMeta : public MetaBaseOf<PushStageBattleAction> {
 public:
  int stageId = 0;
};

/// Brings the story back from its battle, and ends it when an ordinary battle was lost.
class PopStageBattleMeta : public MetaBaseOf<PopStageBattleAction> {
 public:
  int stageId = 0;
  /// Reports the story as read now, and moves the runner on to the next story.
  bool isAutoPlayNext = true;
};

class PushSceneAction : public CActionBaseOf<PushSceneMeta> {
 public:
  void Skip() override;
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
  void OnDispose() override;

 private:
  void OnSceneLoaded(Handle<engine::Scene> scene, engine::SceneMode mode);
  void OnSceneLoadedAtSkip(Handle<engine::Scene> scene, engine::SceneMode mode);
  void StopListening();
};

class PopSceneAction : public CActionBaseOf<PopSceneMeta> {
 public:
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
};

class PushStageBattleAction : public CActionBaseOf<PushStageBattleMeta> {
 public:
  void Skip() override;
  bool IgnoreWhenSkip() const override;

  void PlayPreEffect();
  void realStart();
  void OnBattleBreakCallback();

 protected:
  void onStart() override;

 private:
  void CoverStoryPanel();
  static void ClearBattleCallbacks();

  const StageConfig* stage = nullptr;
};

class PopStageBattleAction : public CActionBaseOf<PopStageBattleMeta> {
 protected:
  void onStart() override;

 private:
  /// Outlives the story panel: it runs on the asset manager.
  static Routine UnloadScene(Handle<PopStageBattleAction> action, Handle<CProcess> process, int stageId);
  /// The story ends at its pop when it fought no battle, or lost one that was not special.
  static bool EndsAtPop(Handle<CProcess> process, const StageConfig* stage);
};

}  // namespace vorda
