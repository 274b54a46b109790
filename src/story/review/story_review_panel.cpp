/*
 * Runs the hub of the story review: tabs on the left switch between the chapter ring, side
 * stories, heroines, gallery and a scripted view, and a heroine's own page lies over them. Except
 * for the ring, the lists are made from templates on first use by accessor methods, and code that
 * only hides them tests the stored handles so as not to create them. ChangeHero opens the heroine
 * page and onBack leaves it. The heroine id kept in the hero list and the fromIllustrated flag
 * decide what Back, a page button or a reactivation does.
 */
#include "story/review/story_review_panel.h"

#include "core/objects/activation.h"
#include "core/objects/hierarchy.h"
#include "engine/anim/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/widgets/button.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_mgr.h"
#include "platform/share/share_panel.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "script/binding/lua_table.h"
#include "script/vorda_lua.h"
#include "story/panels/memories_panel.h"
#include "story/panels/story_lists.h"
#include "story/review/main_story_panel.h"
#include "story/review/story_review_lists.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/screen/ui_layout.h"

namespace vorda {
namespace {

constexpr char kTemplates[] = "uimain/panels/";
constexpr int kHeroListCanvas = 1;
constexpr int kCGCanvas = 18;
constexpr int kPortraitLayer = 1;
constexpr float kPortraitSlide = 0.5f;
/// One heroine stands lower in her skeleton than the rest.
constexpr int kRaisedHero = 2;
constexpr float kRaise = 0.8f;
constexpr int kStoryPages = 4;
constexpr int kSeveralHeroesPage = 5;

// A function that the script side does not define is skipped silently.
void CallScript(std::string_view function, Handle<StoryReviewPanel> hub) {
  if (const auto call = VordaLua::Globals().GetInPath<LuaFunction>(function)) call.Call(hub);
}

// Anchors from (0, 0) to (1, 1) tie the object to all edges of its parent. A size delta of zero
// then means exactly the parent's size, while `keepSize` retains the template's difference from
// it. An object without a RectTransform is only placed.
void Stretch(Handle<Transform> object, Handle<Transform> parent, bool keepSize) {
  object->SetParent(parent, false);
  object->SetLocalPosition({0, 0, 0});
  object->SetLocalScale({1, 1, 1});
  object->SetLocalRotation(Quaternion(1, 0, 0, 0));
  const auto rect = object.As<engine::RectTransform>();
  if (!rect) return;
  if (!keepSize) rect->SetSizeDelta({0, 0});
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetAnchoredPosition({0, 0});
}

}  // namespace

// The component is expected on the template itself and is not added here. The canvas order changes
// only if the template has a canvas and the caller gives an offset.
template <class Component>
Handle<Component> StoryReviewPanel::MakeList(const char* name, std::optional<int> canvasOffset) {
  const Handle<GameObject> made = UtilGame::AddPanelSubObj(std::string(kTemplates) + name, this);
  Stretch(made->GetTransform(), GetRectTransform(), false);
  made->SetName(name);
  const auto canvas = made->GetComponent<engine::Canvas>();
  if (canvas && canvasOffset) UpdateOrderNewCanvas(canvas, *canvasOffset);
  return made->GetComponent<Component>();
}

// The first call builds the list and later ones return it. The grid has to be registered as a view
// before Init, which fills it with rows at once.
Handle<HeroStoryPanel> StoryReviewPanel::_HeroStoryPanel() {
  if (_HeroStoryPanelObj) return _HeroStoryPanelObj;
  _HeroStoryPanelObj = MakeList<HeroStoryPanel>("HeroStoryPanel", kHeroListCanvas);
  gridHero =
      AddView<GridViewPanel<HeroStoryView>>(_HeroStoryPanelObj->GetTransform()->Find("gridHero")->GetGameObject());
  _HeroStoryPanelObj->Init(gridHero);
  return _HeroStoryPanelObj;
}

// Built like the hero list, with the share button of the full-size picture wired up as well.
// CheckOpenFunction ties that button to the share function's availability for this player.
Handle<CGStoryPanel> StoryReviewPanel::_CGStoryPanel() {
  if (_CGStoryPanelObj) return _CGStoryPanelObj;
  _CGStoryPanelObj = MakeList<CGStoryPanel>("CGStoryPanel", kCGCanvas);
  gridCG = AddView<GridViewPanel<CGView>>(_CGStoryPanelObj->GetTransform()->Find("gridCG")->GetGameObject());
  btnShare = _CGStoryPanelObj->GetTransform()->Find("cg/fullscreenCG/btnShare")->GetComponent<engine::Button>();
  btnShare->onClick.Add([] { SharePanel::Show(SharePanel::ShareType::CG); });
  PlayerResources::Instance()->CheckOpenFunction(btnShare, FunctionID::FunctionID_Share);
  _CGStoryPanelObj->Init(gridCG);
  return _CGStoryPanelObj;
}

Handle<GaidenStoryPanel> StoryReviewPanel::_GaidenStoryPanel() {
  if (_GaidenStoryPanelObj) return _GaidenStoryPanelObj;
  _GaidenStoryPanelObj = MakeList<GaidenStoryPanel>("GaidenStoryPanel", std::nullopt);
  gridStory =
      AddView<GridViewPanel<GaideStoryView>>(_GaidenStoryPanelObj->GetTransform()->Find("gridStory")->GetGameObject());
  _GaidenStoryPanelObj->Init(gridStory);
  return _GaidenStoryPanelObj;
}

// The page keeps the template's size difference, unlike the lists. Its five buttons, the portrait
// image and the animator are stored here, so this has to run before code that uses them.
Handle<Transform> StoryReviewPanel::HeroStoryInfoPanel() {
  if (HeroStoryInfoPanelObj) return HeroStoryInfoPanelObj;
  const Handle<GameObject> page = UtilGame::AddPanelSubObj(std::string(kTemplates) + "HeroStoryInfoPanel", this);
  page->SetName("HeroStoryInfoPanel");
  HeroStoryInfoPanelObj = page->GetTransform();
  Stretch(HeroStoryInfoPanelObj, GetRectTransform(), true);
  // The array holds the addresses of the members, so the loop fills story1 to story5 themselves.
  // Each listener captures its own n by value: the first button reports page 1, the last page 5.
  std::array<Handle<engine::Button>*, 5> buttons{&story1, &story2, &story3, &story4, &story5};
  for (int n = 1; n <= kSeveralHeroesPage; ++n) {
    *buttons[n - 1] = HeroStoryInfoPanelObj->Find("pages/story" + std::to_string(n))->GetComponent<engine::Button>();
    (*buttons[n - 1])->onClick.Add(Bind(this, [this, n] { OnHeroInfoClick(n); }));
  }
  rawImage = HeroStoryInfoPanelObj->Find("rawImage")->GetComponent<engine::RawImage>();
  animator = page->GetComponent<engine::Animator>();
  return HeroStoryInfoPanelObj;
}

// The handles are copied at the time of the call and are null until HeroStoryInfoPanel has made
// the page.
std::array<Handle<engine::Button>, 5> StoryReviewPanel::PageButtons() const {
  return {story1, story2, story3, story4, story5};
}

void StoryReviewPanel::OpenHeroStory(int heroID) {
  // Set before the hub is fetched or opened, so that anything that runs during opening already
  // sees where the player came from.
  fromIllustrated = true;
  Handle<StoryReviewPanel> hub = CBGameUIManager::Instance()->GetPanel<StoryReviewPanel>();
  if (!hub) hub = CBGameUIManager::Instance()->OpenWindow<StoryReviewPanel>(false, true);
  if (!hub) return;
  hub->ChangeHero(heroID);
  // A newly activated hub without a selected tab shows the chapter ring, which would otherwise
  // stay visible together with the heroine page.
  hub->_mainStoryPanel->Hide();
}

// Turns the hub into the page of one heroine, or of the stories of several for id 0. The id is
// stored in the hero list, where OnHeroInfoClick reads it and onActive finds the page to restore.
// The accessors in the first two lines create list and page if needed, and the code below relies
// on both.
void StoryReviewPanel::ChangeHero(int heroID) {
  _HeroStoryPanel()->HeroID = heroID;
  HeroStoryInfoPanel()->GetGameObject()->SetActive(true);
  ExtentionNorra::SetActive(left, false);
  ExtentionNorra::SetActive(title1, false);
  ExtentionNorra::SetActive(title2, true);
  _HeroStoryPanel()->Hide();
  if (animator) animator->Play("herostory_in", 0, 0);
  // The entry of several heroines has no portrait and just the fifth page button. The early return
  // skips the portrait and the check for empty pages.
  if (heroID == 0) {
    for (int n = 0; n < kStoryPages; ++n) ExtentionNorra::SetActive(PageButtons()[n], false);
    ExtentionNorra::SetActive(rawImage, false);
    ExtentionNorra::SetActive(story5, true);
    return;
  }
  ExtentionNorra::SetActive(story5, false);
  for (int n = 0; n < kStoryPages; ++n) ExtentionNorra::SetActive(PageButtons()[n], true);
  ExtentionNorra::SetActive(rawImage, true);
  rawImage->SetTexture(PaintingMgr::ShowUIPaintingBySkin(heroID, {0, 0}, "", "", kPortraitLayer).As<engine::Texture>());
  if (const Handle<PaintingDrag> portrait = PaintingMgr::spineUI1) {
    const Handle<Transform> figure = portrait->GetTransform();
    // Both ends of the slide get the same height, so the figure moves only sideways. For heroine 2
    // a local height of -1.0 becomes -0.2; the others keep theirs.
    const float y = figure->LocalPosition().y + (heroID == kRaisedHero ? kRaise : 0);
    paintingPos1.y = paintingPos2.y = y;
    figure->SetLocalPosition({paintingPos1, 0});
    Tweens::LocalMove(figure, {paintingPos2, 0}, kPortraitSlide);
  }
  // Pages count from 1 and the buttons from 0. A page without stories gets its cover, where the
  // button has one, and cannot be pressed.
  for (int page = 1; page <= kStoryPages; ++page) {
    const bool isEmpty = UtilGame::GetStoryList(heroID, page).empty();
    const Handle<engine::Button> button = PageButtons()[page - 1];
    if (const Handle<Transform> hide = button->GetTransform()->Find("hide")) hide->GetGameObject()->SetActive(isEmpty);
    button->SetInteractable(!isEmpty);
  }
}

// The heroine comes from the id that ChangeHero stored, so this works only while her page is open.
void StoryReviewPanel::OnHeroInfoClick(int page) {
  const Handle<MemoriesPanel> memories = CBGameUIManager::Instance()->OpenWindow<MemoriesPanel>(!fromIllustrated, true);
  if (memories) memories->SetStoryInfo(Game::StoryClass::StoryClass_Hero, _HeroStoryPanel()->HeroID, page);
}

// The old mark is removed before the new one is set, so choosing the selected tab again leaves it
// marked. Null just clears the selection.
void StoryReviewPanel::OnBtnSelected(Handle<CBBridgeButton> button) {
  if (_currentSelectedBtn)
    ExtentionNorra::SetActive(_currentSelectedBtn->Source()->GetTransform()->Find("imgSelect"), false);
  _currentSelectedBtn = button;
  if (button) ExtentionNorra::SetActive(button->Source()->GetTransform()->Find("imgSelect"), true);
}

// Only the chapter ring is both shown and hidden here. The other lists are merely hidden when they
// are not the chosen one, so their callers show them afterwards. Null hides everything.
void StoryReviewPanel::ShowOnly(Handle<Component> shown) {
  if (shown == _mainStoryPanel) {
    _mainStoryPanel->Show();
  } else {
    _mainStoryPanel->Hide();
  }
  if (_CGStoryPanelObj && shown != _CGStoryPanelObj) _CGStoryPanelObj->Hide();
  if (_HeroStoryPanelObj && shown != _HeroStoryPanelObj) _HeroStoryPanelObj->Hide();
  if (_GaidenStoryPanelObj && shown != _GaidenStoryPanelObj) _GaidenStoryPanelObj->Hide();
}

void StoryReviewPanel::OnMainStoryClick() {
  OnBtnSelected(btnMainStory);
  ShowOnly(_mainStoryPanel);
}

void StoryReviewPanel::OnGaidenClick() {
  OnBtnSelected(btnGaiden);
  ShowOnly(_GaidenStoryPanel());
  // The accessor call in the line above has made the list, so the stored handle can be used
  // directly.
  _GaidenStoryPanelObj->Show();
}

void StoryReviewPanel::OnHeroClick() {
  OnBtnSelected(btnHero);
  ShowOnly(_HeroStoryPanel());
  _HeroStoryPanelObj->Show();
}

void StoryReviewPanel::OnCGClick() {
  OnBtnSelected(btnCG);
  ShowOnly(_CGStoryPanel());
  // Show also puts the gallery back on its first page.
  _CGStoryPanelObj->Show();
}

void StoryReviewPanel::OpenHonjinStory() {
  OnBtnSelected(btnHonjin);
  // The script draws this tab, so all the native lists make way first.
  ShowOnly(nullptr);
  CallScript("StoryReviewLua.show", this);
}

void StoryReviewPanel::onBack() {
  // Cleared in both cases below; a remaining id would make onActive open the heroine page again.
  if (_HeroStoryPanelObj) _HeroStoryPanelObj->HeroID = 0;
  const bool isOnHeroPage = HeroStoryInfoPanelObj && HeroStoryInfoPanelObj->GetGameObject()->IsActiveSelf();
  // From a heroine page reached through the list, Back returns to that list and the hub stays
  // open. If the page was opened through OpenHeroStory, the hub closes as a whole, since the
  // player never saw the list.
  if (!fromIllustrated && isOnHeroPage) {
    ExtentionNorra::SetActive(left, true);
    ExtentionNorra::SetActive(title1, true);
    ExtentionNorra::SetActive(title2, false);
    HeroStoryInfoPanelObj->GetGameObject()->SetActive(false);
    _HeroStoryPanel()->Show();
    PaintingMgr::SafeClose();
    return;
  }
  // With no tab selected, the next activation starts at the main story.
  OnBtnSelected(nullptr);
  // The flag is remembered and cleared only after Close, so code that runs while closing still
  // sees the old value.
  const bool wasFromIllustrated = fromIllustrated;
  Close();
  if (wasFromIllustrated) fromIllustrated = false;
}

void StoryReviewPanel::ClosePortrait() {
  PaintingMgr::SafeClose();
  PaintingMgr::SafeSetTouchArea(PaintingMgr::AllClose);
}

void StoryReviewPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnMainStory->AddClickEvent(Bind(this, &StoryReviewPanel::OnMainStoryClick));
  btnGaiden->AddClickEvent(Bind(this, &StoryReviewPanel::OnGaidenClick));
  btnHero->AddClickEvent(Bind(this, &StoryReviewPanel::OnHeroClick));
  btnCG->AddClickEvent(Bind(this, &StoryReviewPanel::OnCGClick));
  // The script gets its turn last, when the native tabs already have their click handlers.
  CallScript("StoryReviewLua.onReady", this);
}

void StoryReviewPanel::onActive() {
  CBBridgePanelBase::onActive();
  // Makes sure that the ring exists without turning it back, so the player returns to the same
  // chapter.
  _mainStoryPanel->Reorder(false);
  ExtentionNorra::SetActive(left, true);
  ExtentionNorra::SetActive(title1, true);
  ExtentionNorra::SetActive(title2, false);
  if (!_currentSelectedBtn) {
    OnBtnSelected(btnMainStory);
    ShowOnly(_mainStoryPanel);
  } else if (_HeroStoryPanelObj && _HeroStoryPanelObj->HeroID != 0) {
    ChangeHero(_HeroStoryPanelObj->HeroID);
  } else if (_currentSelectedBtn == btnMainStory) {
    _mainStoryPanel->Show();
  }
  ClosePortrait();
}

void StoryReviewPanel::OnHide() { CBBridgePanelBase::OnHide(); }

// A hub from the cache starts over, unlike one that is merely reactivated: the ring is reset, the
// main story tab is selected and an open heroine page is closed.
void StoryReviewPanel::OnShowFromCache() {
  CBBridgePanelBase::OnShowFromCache();
  _mainStoryPanel->Reorder(true);
  OnBtnSelected(btnMainStory);
  // The lists that are not made yet are made here, in the order in which they are hidden.
  _CGStoryPanel();
  _HeroStoryPanel();
  _GaidenStoryPanel();
  ShowOnly(_mainStoryPanel);
  ClosePortrait();
  if (HeroStoryInfoPanelObj && HeroStoryInfoPanelObj->GetGameObject()->IsActiveSelf()) {
    // The entrance animation is set to its start and applied with a zero-length update before the
    // animator goes to its other state, so the page does not keep the pose it was left in. This
    // has to happen while the page is still active, hence before SetActive(false).
    if (animator) {
      animator->Play("herostory_in", 0, 0);
      animator->Update(0);
      animator->Play("New State", 0, 0);
    }
    HeroStoryInfoPanelObj->GetGameObject()->SetActive(false);
  }
  ExtentionNorra::SetActive(left, true);
  ExtentionNorra::SetActive(title1, true);
  ExtentionNorra::SetActive(title2, false);
}

void StoryReviewPanel::OnHideFromCache() {
  CBBridgePanelBase::OnHideFromCache();
  // The portrait is cleared here as well, since a cached hub is hidden without going through
  // onBack.
  PaintingMgr::ClearUIPainting(0);
}

}  // namespace vorda
