// The hero, side-story and picture lists of the story review.
#pragma once

#include "design/stories/story_types.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class Button;
}

namespace vorda {

class HeroCGConfig;
class HeroStoryChapterConfig;
class StoryChapterConfig;

/// A heroine who has stories of her own, or the entry of the stories of several.
class HeroStoryView : public GridViewItem<HeroStoryChapterConfig*> {
 public:
  BIND_SELF Handle<engine::Button> btn;
  BIND Handle<engine::Image> imgHero;
  BIND Handle<engine::Text> txtName;
  /// Covers a heroine whom the player has not met.
  BIND_INACTIVE Handle<Transform> notget;

 protected:
  void OnReady() override;
  void OnData(HeroStoryChapterConfig* const& row) override;
};

/// A group of side stories.
class GaideStoryView : public GridViewItem<StoryChapterConfig*> {
 public:
  BIND_SELF Handle<engine::Button> btn;
  BIND Handle<engine::Image> Image1;
  BIND Handle<engine::Image> imgTitle;

 protected:
  void OnReady() override;
  void OnData(StoryChapterConfig* const& row) override;
};

/// A gallery picture, or its lock.
class CGView : public GridViewItem<HeroCGConfig*> {
 public:
  BIND_SELF Handle<engine::Button> btn;
  BIND Handle<engine::Image> img;
  BIND Handle<engine::Text> name;

 protected:
  void OnReady() override;
  void OnData(HeroCGConfig* const& row) override;
};

/// The heroines with stories of their own, those she has met first.
class HeroStoryPanel : public Component {
 public:
  void Init(Handle<GridViewPanel<HeroStoryView>> grid);
  void Show();
  void Hide();
  /// The tale stories of a heroine that the memories list.
  static std::vector<CommonStoryConfig> GetTaleStoryList(int heroID);

  /// The heroine whose page is open; 0 for none, or for the entry of several.
  int HeroID = 0;

 private:
  Handle<Transform> _rootTrans;
  Handle<GridViewPanel<HeroStoryView>> gridHero;
  bool firstShow = true;
};

/// The groups of side stories.
class GaidenStoryPanel : public Component {
 public:
  void Init(Handle<GridViewPanel<GaideStoryView>> grid);
  void Show();
  void Hide();

 private:
  Handle<Transform> _rootTrans;
  Handle<GridViewPanel<GaideStoryView>> gridStory;
  bool firstShow = true;
};

/// The gallery's pictures in two pages, and one of them over the whole view.
class CGStoryPanel : public Component {
 public:
  void Init(Handle<GridViewPanel<CGView>> grid);
  void Show();
  void Hide();
  void changeSelect(int page);
  void OnBtnCGClick();

  /// The page shown, in every gallery; -1 for none.
  static inline int curPage = -1;

 private:
  void OnCGClick(HeroCGConfig* cg);

  Handle<Transform> _rootTrans;
  Handle<GridViewPanel<CGView>> gridCG;
  Handle<engine::Image> fullscreenCG;
  Handle<Transform> cgNode;
  bool firstShow = true;
  Handle<engine::Button> btn1;
  Handle<engine::Button> btn2;
};

}  // namespace vorda
