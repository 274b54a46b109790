// The tips of a node of the innkeeper's tree.
#pragma once

#include <map>
#include <string>

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class PlayerRoadConfig;
struct CBEvent;

/// What a node of the player's tree gives, and what it takes: its costs and the study button while it can be studied,
/// its conditions while it cannot, and only what it gave once it is studied. It stands beside the tree.
class GrowPlayerTreeTipsPanel : public CBBridgePanelBase {
 public:
  static constexpr char kName[] = "GrowPlayerTreeTipsPanel";

  void Unlocked(const PlayerRoadConfig* road);
  void Locked(const PlayerRoadConfig* road);
  /// Writes the level line, and the line of the node's special need, into `locked1`; tells whether both are met.
  bool IsCanLock(const PlayerRoadConfig* wrc);
  std::string GetDes(const PlayerRoadConfig* wrc);
  bool IsResourceEnough(const PlayerRoadConfig* wrc);
  void SetStudyButton(bool b);
  void onStudyClick(const CBEvent& e);
  void StudyClickCallBack();

  const PlayerRoadConfig* Road() const { return _road; }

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

 protected:
  int GetLayout() const override;
  bool IgnoreLayerCount() const override;
  void OnReady() override;
  void onActive() override;

 private:
  void ShowCosts(const PlayerRoadConfig& road);

  const PlayerRoadConfig* _road = nullptr;
  std::map<int, Handle<engine::Text>> iconDic;
};

}  // namespace vorda
