// The banner carousel of the main screen: a picture for each running activity that names one, and a last default
// picture. It turns by itself; a tap goes to the activity in the centre.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/drag/drag_move_obj.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class CBButtonDrag;
class DragMoveTool;
class OperationBanner;
struct CBEvent;

/// One position of the carousel: the picture that rests there.
class BannerTransVars : public DragMoveObj {
 public:
  /// The banners of the panel, sorted; every position shows from them. Scripts read it by name.
  static inline std::vector<OperationBanner*> listData;

  void InitVars(Handle<Transform> trans, int index, int size) override;
  void Lerp(float percent, int direction, Handle<DragMoveObj> other) override;
  void Show(int direction, bool force) override;
  /// The position whose picture this one carries in that direction.
  Handle<BannerTransVars> GetActionVars(int direction) const;

  Handle<engine::Image> image;
  Vector3 position{0};
  /// The panel's pictures by path, as it last loaded them. Scripts read them here as on the panel.
  std::map<std::string, Handle<engine::Sprite>> imageDic;
};

class BannerPanel : public CBBridgePanelBase {
 public:
  /// Builds the banners, their pictures and their dots anew, or closes the panel when there are none.
  void UpdateLotteryList(const CBEvent& evt);
  void OnFinishMove();
  /// Lights the dot `index`.
  void SetPoint(Handle<Transform> point, int index);
  /// Acts on the centre banner, whatever was tapped.
  void Click(Handle<DragMoveObj> obj);
  void OnNext();
  void OnUpdateCallback();

  BIND Handle<Transform> Point;
  BIND Handle<CBButtonDrag> DragViewport;
  BIND Handle<CBBridgeButton> btnNext;

 protected:
  void OnReady() override;
  void OnDispose() override;
  bool IgnoreLayerCount() const override;
  void OnShow() override;
  int GetLayout() const override;

 private:
  void InitTransList();
  void AddBanner(int operationID);
  void LoadPicture(const std::string& path);
  /// Gives every position the pictures that the panel holds now.
  void ShareImages();
  void PlaceDots();
  /// The banner in the centre; null without banners.
  OperationBanner* CentreBanner() const;

  std::vector<OperationBanner*> dataList;
  Handle<DragMoveTool> dragMoveTool;
  std::vector<Handle<BannerTransVars>> transVarsList;
  float m_timeElapsed = 0;
  /// Seconds between the turns that it makes by itself.
  float m_timeInterval = 4;
  std::map<std::string, Handle<engine::Sprite>> imageDic;
};

}  // namespace vorda
