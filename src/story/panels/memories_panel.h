// The stories of one chapter or one heroine's page, to read again.
#pragma once

#include "design/stories/story_types.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Button;
}

namespace vorda {

class CProcess;
class MemoriesPanel;

/// One story of the list: locked, new or read, with its reward still to claim or claimed.
class MemoryItem : public GridItem<CommonStoryConfig, MemoriesPanel> {
 public:
  BIND_SELF Handle<engine::Button> btn;
  BIND Handle<engine::Image> imgNew;
  BIND Handle<engine::Text> txtTitle;
  BIND Handle<engine::Image> imgBg;
  BIND Handle<engine::Text> txtIndex;
  BIND Handle<Transform> huikan;
  BIND Handle<Transform> Img_yiling;
  BIND Handle<engine::Image> icon;
  BIND Handle<engine::Text> num;
  BIND Handle<Transform> txtUnlock;
  /// Its reward may still be claimed.
  bool hasReward = false;

 protected:
  void OnReady() override;
  void OnData() override;
};

/// A home-base or outing story, with the heroine's head.
class OllaMemoryItem : public MemoryItem {
 public:
  BIND Handle<engine::Image> headimg;

 protected:
  void OnData() override;
};

/// Lists the stories of a chapter, of a heroine's page, or of a home-base or outing chapter, and replays one when it is
/// tapped. The first replay of a story with a reward claims it when the replay ends.
class MemoriesPanel : public CBBridgePanelBase {
 public:
  /// `paramID` is a chapter or a heroine, as `type` says; `pageID` is a heroine's page.
  void SetStoryInfo(Game::StoryClass type, int paramID, int pageID = -1);
  /// Forgets the replay that is running, so that its end claims nothing.
  static void BackToWin();

  BIND Handle<CBView> heroMemory;
  BIND Handle<CBView> mainMemory;
  BIND Handle<GridListPanel<MemoryItem>> heroMemoryList;
  BIND Handle<GridListPanel<MemoryItem>> heroMemoryChatperList;
  BIND Handle<GridListPanel<MemoryItem>> mainMemoryList;
  BIND Handle<GridListPanel<OllaMemoryItem>> ollaMemoryList;
  BIND Handle<engine::Image> Image1;
  BIND Handle<engine::Image> Image2;
  BIND Handle<engine::Image> Image3;
  BIND Handle<engine::Image> Image4;
  BIND Handle<Transform> ollaMemory;
  BIND Handle<CBBridgeButton> btnBack;

  // The replay, which outlives the panel.
  /// The runner of the replay that is running; none when none is.
  static inline Handle<CProcess> currentCProcess;
  /// The story of the cell tapped last.
  static inline int sendStoryID = -1;
  /// The story tapped last still had its reward to claim.
  static inline bool hasReward = false;
  /// The class given to `SetStoryInfo`, and then that of a replayed story whose reward is claimed.
  static inline Game::StoryClass storyClass = Game::StoryClass::StoryClass_None;

  /// What the last `SetStoryInfo` was given, for the panel's scripts.
  int _paramID = -1;
  int _heroId = 0;
  int _mainStoryChapterID = 0;
  int _pageID = 0;
  Handle<MemoryItem> lastTarget;

 protected:
  void OnReady() override;
  void OnShowFromCache() override;
  int GetLayout() const override;

 private:
  void onClick(Handle<MemoryItem> target);
  /// Of both the completion and the close of a replay.
  void onFinish(Handle<CProcess> p);
  /// The end of a replay that `panel` began: the replay outlives the panel, and ends also when the panel has gone
  /// with its scene.
  static void FinishReplay(Handle<MemoriesPanel> panel, Handle<CProcess> p);
  static void ClaimReward(Handle<MemoriesPanel> panel, Game::StoryClass storyClass, int storyID, int rewardID);
  void ShowHeroPage(int heroID, int pageID);
  void ShowChapter(Game::StoryClass type, int chapterID);
  static void ShowChapterInfo(Handle<CBView> section, const std::string& cg, const std::string& name,
                              const std::string& desc);
};

}  // namespace vorda
