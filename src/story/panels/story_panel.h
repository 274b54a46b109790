#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/text/text.h"
#include "story/actions/c_action_base.h"
#include "story/runner/c_story_model.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/cb_item_grid_panel.h"
#include "ui/widgets/text/text_mesh_writer_tool.h"

namespace engine {
class SkeletonAnimation;
}

namespace vorda {

struct CBEvent;
class CProcess;
class CStoryModel;
class StoryItem;
class StoryItemCell;
class TalkMeta;

/// The screen on which every visual-novel story plays. Its runners do the work; it hosts them (one main runner and a
/// stack of nested ones), shows what they announce, and keeps the portraits, the CG layers and the backlog.
class StoryPanel : public CBModelPanel<CStoryModel> {
 public:
  static constexpr char DefaultIcon[] = "UIMain/Img/Head/default_head";

  /// One portrait on screen.
  class PaintingInfo {
   public:
    PaintingInfo(std::string name, std::string headIcon, int cardSID, std::string resPath, Handle<Transform> trans);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& HeadIcon() const { return headIcon; }
    /// An empty icon stands for the default head.
    void SetHeadIcon(std::string value);
    int CardSID() const { return cardSID; }
    void SetCardSID(int value) { cardSID = value; }
    const std::string& ResPath() const { return resPath; }
    void SetResPath(std::string value) { resPath = std::move(value); }
    Handle<Transform> Trans() const { return trans; }
    void SetTrans(Handle<Transform> value) { trans = value; }
    const std::string& BindEffectID() const { return bindEffectID; }
    void SetBindEffectID(std::string value) { bindEffectID = std::move(value); }

   private:
    std::string name;
    std::string headIcon;
    int cardSID = 0;
    std::string resPath;
    Handle<Transform> trans;
    std::string bindEffectID;
  };

  // Hosting runners: story_panel.cpp.
  void AttachProcess(Handle<CProcess> proc);
  Handle<CProcess> CurrentMainProcess() const { return _mainProcess; }
  void SetCurrentMainProcess(Handle<CProcess> proc) { _mainProcess = proc; }
  /// The top nested runner, else the main one.
  Handle<CProcess> CurrentActiveProcess() const;
  void OnProcessOver(Handle<CProcess> proc);
  void OnSubProcessOver(Handle<CProcess> proc);

  void ShowBasicMenu();
  void HideBasicMenu();
  void HideAll();
  void IsShowBranchStory(bool isShow);
  void OnBtnBackClick(const CBEvent& event);
  void OnAutoDisable(const CBEvent& event);
  void OpenFirstShowPanel(int cardSID, Action<> closeDelegate);

  // Portraits, CG and backlog: story_panel_layers.cpp.
  void AddPaintingInfo(const std::string& name, const std::string& headIcon, int cardSID, const std::string& resPath,
                       Handle<Transform> paintingTrans);
  std::shared_ptr<PaintingInfo> DeletePaintingInfo(const std::string& name);
  std::shared_ptr<PaintingInfo> GetPaintingInfo(const std::string& name) const;
  Handle<Transform> GetPaintingTrans(const std::string& paintingName) const;
  Handle<Transform> GetPaintingPoolTrans() const;
  int MaxPaintingLayer() const;
  int GetNewPaintingLayer() const;
  int GetSortingLayer() const;
  void ClearPaintingPool();
  void ClearPrincessImg();
  /// The near layer when it shows, else the far one.
  Handle<engine::Image> CGImage() const;
  bool HasNearCGMotion() const { return _hasNearCGMotion; }
  void SetHasNearCGMotion(bool value) { _hasNearCGMotion = value; }
  bool HasActiveNearCG() const;
  void RemoveCG();
  void RemoveCGMotion();
  void AddPassedTalk(std::shared_ptr<TalkMeta> talkMeta);
  /// The lines of the actions up to the first choice.
  void AddPassedTalk(const std::vector<engine::Owned<CActionBase>>& actions);
  const std::vector<std::shared_ptr<TalkMeta>>& GetPassedTalkList() const { return _passedTalkList; }

  BIND Handle<CBView> stageMask;
  BIND_INACTIVE Handle<Transform> clickMask;
  BIND Handle<CBView> storyView;
  BIND Handle<CBView> storySpritePool;
  BIND_INACTIVE Handle<CBView> pettingTips;
  BIND Handle<engine::Text> pettingText;
  BIND Handle<CBView> talkRoot;
  BIND Handle<UGUITextWriterTool> talking;
  /// The speaker's plate, her head in its frame beside her name: it shows only while someone speaks.
  BIND_INACTIVE BIND_PATH("storyView/talkRoot/characterInfo") Handle<GameObject> characterInfo;
  BIND_PATH("storyView/talkRoot/characterInfo/headFrame") Handle<GameObject> headFrame;
  BIND Handle<engine::Text> characterName;
  BIND Handle<engine::Image> headIcon;
  BIND Handle<CBBridgeButton> anyClickTalk;
  BIND Handle<Transform> menuTrans;
  BIND Handle<CBBridgeButton> btnSkip;
  BIND Handle<CBBridgeButton> btnReview;
  BIND Handle<CBBridgeButton> btnAuto;
  BIND Handle<Transform> btnCancelAuto;
  BIND Handle<CBBridgeButton> btnHideUI;
  BIND_INACTIVE Handle<Transform> btnCancelHideUI;
  BIND_INACTIVE Handle<CBView> talkTipEffect;
  BIND_INACTIVE Handle<CBView> branchStory;
  BIND_PATH("branchStory/branch/Viewport/Content")
  Handle<CBItemGridPanel<StoryItemCell, std::shared_ptr<StoryItem>>> branch;
  BIND_INACTIVE Handle<engine::Image> videoImage;
  BIND_INACTIVE Handle<engine::Image> CGImage_near;
  BIND_INACTIVE Handle<engine::Image> CGImage_Motion;
  BIND_INACTIVE Handle<engine::Image> CGImage_Motion_1;
  BIND_INACTIVE Handle<engine::RectTransform> MaskObj;
  BIND_INACTIVE Handle<engine::Image> MaskImageTop;
  BIND_INACTIVE Handle<engine::Image> MaskImageRight;
  BIND_INACTIVE Handle<engine::Image> MaskImageLeft;
  BIND_INACTIVE Handle<engine::Image> MaskImageBottom;
  BIND_INACTIVE Handle<engine::RawImage> princessImg;
  BIND_INACTIVE Handle<engine::Image> CGImage_near_back;
  BIND_INACTIVE Handle<engine::Image> CGImage_far;
  BIND Handle<Transform> uiEffectRoot;
  BIND_INACTIVE Handle<engine::Image> skipMask;

  Handle<engine::SkeletonAnimation> princessSpine;

 protected:
  void OnReady() override;
  void onActive() override;
  void OnDispose() override;
  bool IgnoreLayerCount() const override;
  void OnShow() override;
  void OnHide() override;
  int GetLayout() const override;

 private:
  void OnTalking(const CBEvent& event);
  void OnBranchStory(const CBEvent& event);
  void OnSelectedStory(const CBEvent& event);
  void OnPaintingRemove(const CBEvent& event);
  void OnClickTalk();
  void OnSkip();
  void OnAuto();
  void OnCancelAuto();
  void OnHideUI();
  void OnShowUI();
  void OnReview();
  void RefreshAutoButtons();
  void ShowSpeaker(const TalkMeta& meta);
  void StopAllProcesses();
  void ListenToStories(bool listen);
  void Clear();
  Routine SkipRoutine();
  Routine FadeSkipMask(float alpha);

  Handle<CProcess> _mainProcess;
  std::vector<Handle<CProcess>> _subProcesses;
  std::map<std::string, std::shared_ptr<PaintingInfo>> _paintingInfoDict;
  std::vector<std::shared_ptr<TalkMeta>> _passedTalkList;
  bool _isSkipping = false;
  bool _hasNearCGMotion = false;
};

}  // namespace vorda
