// The tips of a node of a heroine's tree.
#pragma once

#include <map>
#include <string>

#include "engine/object/signal.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class WarriorRoadConfig;
struct CBEvent;

/// What a node gives, and what it takes: its costs and the study button while it can be studied, its conditions while
/// it cannot, and only what it gave once it is studied. The tree embeds it under itself.
class GrowTreeTipsPanel : public CBBridgePanelBase {
 public:
  static constexpr char kName[] = "GrowTreeTipsPanel";

  void Unlocked(const WarriorRoadConfig* road);
  void Locked(const WarriorRoadConfig* road);
  /// Writes one line for each condition into `locked1`, and tells whether all are met. The costs are no condition.
  bool IsCanLock(const WarriorRoadConfig* wrc);
  std::string GetDes(const WarriorRoadConfig* wrc);
  void SetStudyButton(bool b);
  void onStudyClick(const CBEvent& e);
  void StudyClickCallBack();

  const WarriorRoadConfig* Road() const { return _road; }

  /// Raised when the study button is pressed, before the study leaves.
  Signal<> OnPreStudyCallback;

  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<CBBridgeButton> btnStudy;
  BIND Handle<engine::Image> imgSpIcon;
  BIND Handle<engine::Text> txtSpName;
  BIND Handle<engine::Text> Text;
  BIND Handle<engine::Text> huang;
  BIND Handle<engine::Text> qi;
  BIND Handle<engine::Text> xing;
  BIND Handle<engine::Text> he;
  BIND Handle<engine::Text> zhiling;
  BIND Handle<engine::Text> unlocked;
  BIND Handle<GameObject> locked;
  BIND Handle<engine::Text> locked1;
  BIND Handle<GameObject> xiaohao;
  BIND Handle<Transform> ArtistContent;
  BIND Handle<engine::Text> txtHeroName;

 protected:
  int GetLayout() const override;
  bool IgnoreLayerCount() const override;
  void OnReady() override;
  void onActive() override;
  void OnDispose() override;

 private:
  void ShowIconAndName(const WarriorRoadConfig& road);
  void ShowCosts(const WarriorRoadConfig& road);

  const WarriorRoadConfig* _road = nullptr;
  std::map<int, Handle<engine::Text>> iconDic;
};

}  // namespace vorda
