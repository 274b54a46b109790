#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "script/binding/lua_table.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class DialogConfig;
class Hero;

/// The celebration of a new favor level: her portrait slides in, the old and the new level, what the level unlocks,
/// the stage badges when she reached a new stage, her line, and a way to share the moment. It closes by itself.
class FavorUpPanel : public CBBridgePanelBase {
 public:
  /// Starts the sequence again, for this heroine; `overCallback` runs once it has closed.
  void Show(std::shared_ptr<Hero> hero, const DialogConfig* dialog, Action<> overCallback);
  /// The sequence of the rise, up to her line and the close; it runs on the shared routine host, and stops where the
  /// screen has gone.
  Routine ShowCoroutine(const DialogConfig* dialog);

  BIND_NAMED("uieffect_jibanjiashen") Handle<GameObject> _jibanjiashenEffect;
  BIND_NAMED("uieffect_jibanjiashen_huahuahua") Handle<GameObject> _feihuaEffect;
  BIND_NAMED("uieffect_jibanjiashen_xinyixiangtong") Handle<GameObject> _xinyixiangtongEffect;
  BIND_NAMED("favorupInfo") Handle<GameObject> _favorupInfoTrans;
  BIND_NAMED("tips") Handle<engine::Text> _tipsText;
  BIND_NAMED("unlockInfo") Handle<GameObject> _unlockTipsInfoTrans;
  BIND Handle<engine::Button> btnShare;
  BIND_INACTIVE Handle<GameObject> favorStepUp;
  BIND Handle<engine::Image> preFavorStepImg;
  BIND Handle<engine::Image> curFavorStepImg;
  BIND_NAMED("startPos") Handle<GameObject> startPosTrans;
  BIND_NAMED("endPos") Handle<GameObject> endPosTrans;
  BIND_NAMED("flyObj") Handle<GameObject> flyObjTrans;

 protected:
  void OnDispose() override;

 private:
  /// Holds the screen by handle, since the host outlives it.
  static Routine Sequence(Handle<FavorUpPanel> self, const DialogConfig* dialog);
  void Enter();
  void FillContents();
  void ShowUnlockNotes();
  /// Whether she reached a new stage, whose badges then show.
  bool ShowStageUp();
  void Speak(const DialogConfig* dialog);
  void Finish();

  std::shared_ptr<Hero> _hero;
  Action<> _overCallback;
  LuaFunction _luaGetFavorStepFunc;
  LuaFunction _luaShowFavorStepFunc;
  RoutineHandle _showCoroutineId;
  /// The note lines after the first, made for the last rise.
  std::vector<Handle<GameObject>> _copiedNoteLines;
};

}  // namespace vorda
