// The gallery of past stories: main story, side stories, heroines' stories and pictures.
#pragma once

#include <array>
#include <optional>

#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace vorda {

class CGStoryPanel;
class CGView;
class GaidenStoryPanel;
class GaideStoryView;
class HeroStoryPanel;
class HeroStoryView;
class MainStoryPanel;

/// The full-screen gallery with one tab for each kind of story. The lists are made the first time their tab is
/// pressed. Replaying happens in the memories panel, which opens above it. Its scripts bind the way back.
class StoryReviewPanel : public CBBridgePanelBase {
 public:
  /// Opens the gallery straight on one heroine's page.
  static void OpenHeroStory(int heroID);
  /// A heroine's page; 0 is the entry of the stories of several.
  void ChangeHero(int heroID);
  void OpenHonjinStory();
  void onBack();
  void OnBtnSelected(Handle<CBBridgeButton> button);
  void OnMainStoryClick();
  void OnGaidenClick();
  void OnHeroClick();
  void OnCGClick();
  void OnHeroInfoClick(int page);

  // Made on first use.
  Handle<HeroStoryPanel> _HeroStoryPanel();
  Handle<CGStoryPanel> _CGStoryPanel();
  Handle<GaidenStoryPanel> _GaidenStoryPanel();
  Handle<Transform> HeroStoryInfoPanel();

  /// Set while the gallery was opened on one heroine's page from elsewhere: back then closes it at once. Scripts know
  /// it by name, so it is a field of the class, which a reset leaves as it is.
  static inline bool fromIllustrated = false;

  BIND Handle<CBBridgeButton> btnMainStory;
  BIND Handle<CBBridgeButton> btnGaiden;
  BIND Handle<CBBridgeButton> btnHero;
  BIND Handle<CBBridgeButton> btnCG;
  BIND_INACTIVE Handle<CBBridgeButton> btnHonjin;
  BIND_INACTIVE BIND_NAMED("mainStoryPanel") Handle<MainStoryPanel> _mainStoryPanel;
  TRANSIENT Handle<GridViewPanel<HeroStoryView>> gridHero;
  TRANSIENT Handle<GridViewPanel<CGView>> gridCG;
  TRANSIENT Handle<engine::Button> btnShare;
  TRANSIENT Handle<GridViewPanel<GaideStoryView>> gridStory;
  TRANSIENT Handle<engine::Button> story1;
  TRANSIENT Handle<engine::Button> story2;
  TRANSIENT Handle<engine::Button> story3;
  TRANSIENT Handle<engine::Button> story4;
  TRANSIENT Handle<engine::Button> story5;
  TRANSIENT Handle<engine::RawImage> rawImage;
  BIND Handle<Transform> left;
  BIND Handle<engine::Image> title1;
  BIND Handle<engine::Image> title2;
  TRANSIENT Handle<engine::Animator> animator;
  Vector2 paintingPos2{-3.4f, -7.81f};
  Vector2 paintingPos1{-10, -7.81f};

 protected:
  void OnReady() override;
  void onActive() override;
  void OnHide() override;
  void OnShowFromCache() override;
  void OnHideFromCache() override;

 private:
  /// Copies a list's template over the whole gallery, its canvases sorted into the gallery's; `canvasOffset`, when
  /// given, sets its own canvas that far above the gallery's.
  template <class Component>
  Handle<Component> MakeList(const char* name, std::optional<int> canvasOffset);
  void ShowOnly(Handle<Component> shown);
  void ClosePortrait();
  std::array<Handle<engine::Button>, 5> PageButtons() const;

  Handle<HeroStoryPanel> _HeroStoryPanelObj;
  Handle<CGStoryPanel> _CGStoryPanelObj;
  Handle<GaidenStoryPanel> _GaidenStoryPanelObj;
  Handle<Transform> HeroStoryInfoPanelObj;
  Handle<CBBridgeButton> _currentSelectedBtn;
};

}  // namespace vorda
