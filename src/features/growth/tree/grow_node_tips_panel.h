// What the tips of a node share in the heroines' trees and the innkeeper's.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;

/// The controls of a node's tips and the three ways they show a node: studied, with only what it gave; studiable
/// now, with its costs and the study button; or out of reach, with its conditions. What a node is, gives and asks is
/// the tree's own.
class GrowNodeTipsPanel : public CBBridgePanelBase {
 public:
  /// The x of each cost counter, by the number of costs. The spacing is uneven, as the cost block's art wants it.
  static constexpr float posOne[] = {0};
  static constexpr float posTwo[] = {-45, 60};
  static constexpr float posThree[] = {-90, 0, 90};
  static constexpr float posFour[] = {-130, -30, 60, 150};

  /// The study button takes taps and its label is white, or neither. The tips themselves never call it.
  void SetStudyButton(bool b);
  void StudyClickCallBack();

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

  /// A studied node: no study, no conditions, no costs. The text of `unlocked` is set, and its visibility left.
  void ShowStudied();
  /// The start of any other node's tips: its name, over which its description may still write.
  void ShowNodeName(const std::string& name);
  /// The costs and the study button when `canStudy`, else the conditions that `locked1` holds; neither when
  /// `studied`. The costs are the items `ids` in the counts `counts`, each counter at the height `costY`.
  void ShowReach(bool studied, bool canStudy, const std::vector<int>& ids, const std::vector<int>& counts, float costY);
  void ShowIcon(const std::string& path);

 private:
  void ShowCosts(const std::vector<int>& ids, const std::vector<int>& counts, float costY);

  /// The cost counter of each growth resource.
  std::map<int, Handle<engine::Text>> iconDic;
  /// The x of the cost counters by the number of costs, less one.
  std::vector<std::span<const float>> pos;
};

}  // namespace vorda
