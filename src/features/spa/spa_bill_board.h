// The face of a spa slot over the scene, and the tip of a locked one.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "net/records/enums.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class CBBridgeLabel;
class CBBridgeTextue;
class Hero;
class SpaHangData;

/// Follows its post's anchor over the screen and shows the slot's face for its state and the spa's mode: a lock
/// beyond the player's limit, a start button for a proposed stay, the hair-wash and lucky-event markers, and in the
/// milk mode the fatigue bar and the milk marker; the hot spring steams under an open post.
class SpaBillBoard : public Component {
 public:
  static constexpr char path_sceneeffect_spa_quanyan[] = "Effect/Prefabe/sceneeffect_spa_quanyan";
  static constexpr char path_sceneeffect_spa_hotquanyan[] = "Effect/Prefabe/sceneeffect_spa_hotquanyan";

  bool IsUnLock() const { return _islock; }
  void SetIsUnLock(bool unlocked) { _islock = unlocked; }
  void SetStatus(Game::CardHangOP sss, std::shared_ptr<SpaHangData> spaHangData);
  void RefreshSPABB();
  /// Shown or hidden with the hub's billboards.
  void EnableSpa(bool flag);
  void RefreshMilkHud();
  void SDAgentVisible(bool show);
  /// The spa scene is taken down; the owner destroys the object.
  void Remove();
  Game::CardHangOP State() const { return _CardHangOP; }
  const std::shared_ptr<SpaHangData>& Slot() const { return m_SpaHangData; }
  /// The slot's heroine, looked up again when the slot has changed hands.
  std::shared_ptr<Hero> SlotHero();

  Handle<engine::Canvas> _Canvas;
  Handle<GameObject> newbt;
  Handle<GameObject> lockbt;
  Handle<engine::Text> slott;
  /// The post's world anchor.
  TRANSIENT Handle<GameObject> bindobj;
  Handle<GameObject> processBg;
  Handle<engine::Image> process;
  Handle<engine::Image> processImg;
  Handle<engine::Text> textValue;
  Handle<GameObject> hair;
  Handle<GameObject> heart;
  Handle<GameObject> milk;
  /// Shown while a milk recovery fills the bar.
  Handle<GameObject> xinffect;

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  void ShowProcess();
  void RefreshHud();
  void HideHud();
  void UIEffect(const std::string& respath);
  void Reg();
  void UnReg();
  /// Over the anchor, when there is one.
  void RefreshPos();
  void SetPos(Vector3 wpos);
  void TouchDown(Handle<GameObject> selection);
  void TouchDownLock(Handle<GameObject> selection);
  void HideAll();

  bool _islock = false;
  std::shared_ptr<SpaHangData> m_SpaHangData;
  std::shared_ptr<Hero> m_Hero;
  int m_heroID = 0;
  Game::CardHangOP _CardHangOP = Game::CardHangOP::HangOP_None;
  Handle<GameObject> _instance;
  std::string _lstrespath;
};

/// The tip that a tap on a locked post shows.
class SpaLockTipsPanel : public CBBridgePanelBase {
 public:
  static void Show();
  void ToolText(const std::string& msg);
  void onClose();

  BIND Handle<CBBridgeLabel> message;
  BIND Handle<CBBridgeTextue> bg;
  BIND Handle<CBBridgeButton> screenBtn;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  float defaultWidth = 0;
};

}  // namespace vorda
