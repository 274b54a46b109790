/*
 * Draws pages from an activity's display rows. The single page sets up one row view; the strip
 * keeps a view for each row, taken from a pool, with dots beside it. Binding an activity to the
 * strip recycles the living views and sets them up again in row order, handing the next free jump
 * from view to view. The strip's callbacks then move the selected dot and hide the jump buttons
 * during movement.
 */
#include "features/activities/activity_root_pages.h"

#include "assets/pictures.h"
#include "design/activities/operation_config.h"
#include "design/activities/operation_show_config.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/activities/activity_page_view.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/help/help_info.h"

namespace vorda {
namespace {

/// The width of the dots' bar: room for each dot and for its ends.
constexpr float kDotWidth = 40;
constexpr float kDotBarEnds = 70;

}  // namespace

// ActivityRootItemView

void ActivityRootItemView::OnData(const std::shared_ptr<Item>& item) {
  GridViewItem::OnData(item);
  if (!HasData()) return;
  num->GetGameObject()->SetActive(item->Count >= 1);
  if (item->Count >= 1) num->SetText(std::to_string(item->Count));
  itemList->Fresh(item.get(), false);
}

// ActivityRootView

void ActivityRootView::OnReady() {
  CBView::OnReady();
  InitBtnEvent(m_btnGoto1, m_btn1Trans, Bind(this, &ActivityRootView::OnBtn1Func));
  InitBtnEvent(m_btnGoto2, m_btn2Trans, Bind(this, &ActivityRootView::OnBtn2Func));
  InitBtnEvent(m_btnGoto3, m_btn3Trans, Bind(this, &ActivityRootView::OnBtn3Func));
  btnHelp->UnRegisterEvent(CBEventView::CLICK);
  btnHelp->AddClickEvent(Bind(this, [this] {
    // The row is read at click time, so this one handler serves whichever row Setup drew last.
    if (m_showConf) HelpInfoPanel::Show(ToI18n(m_showConf->Tips), nullptr);
  }));
  m_gridRectTrans = gridDay->GetRectTransform();
}

void ActivityRootView::Setup(int newOperationID, int newShowConfigIndex, int newJumpIDIndex) {
  // The jump index passed in is ignored here. The member still stands past the jumps this row took
  // when it was drawn, which is what the caller reads next through JumpIDIndex.
  if (newOperationID == operationID && newShowConfigIndex == showConfigIndex) return;
  operationID = newOperationID;
  showConfigIndex = newShowConfigIndex;
  jumpIDIndex = newJumpIDIndex;
  m_opConf = OperationConfig::_()->GetData(operationID);
  const std::vector<OperationShowConfig*> rows =
      OperationShowConfig::GetOperationShowConfig(operationID).value_or(std::vector<OperationShowConfig*>{});
  if (showConfigIndex < 0 || showConfigIndex >= std::ssize(rows)) return;
  m_showConf = rows[showConfigIndex];
  InitBtns();
  InitBgImage();
  InitItems();
}

void ActivityRootView::InitBtnEvent(Handle<CBBridgeButton> button, Handle<RectTransform>& trans, Action<> action) {
  if (!button) return;
  trans = button->GetRectTransform();
  // Clearing first leaves `action` as the button's one click handler.
  button->UnRegisterEvent(CBEventView::CLICK);
  button->AddClickEvent(std::move(action));
}

void ActivityRootView::InitBtns() {
  // Hidden and without a jump to begin with, because InitBtn leaves an untitled button alone and a
  // reused view may still show those of another row.
  for (const Handle<CBBridgeButton> button : {m_btnGoto1, m_btnGoto2, m_btnGoto3}) button->Source()->SetActive(false);
  m_jumpID1 = m_jumpID2 = m_jumpID3 = -1;
  if (m_showConf && m_opConf) {
    if (!m_showConf->Tips.empty()) btnHelp->GetRectTransform()->SetAnchoredPosition(m_showConf->HelpBtnPos);
    // The first button shows only with a jump; the others show with their title alone.
    InitBtn({m_btnGoto1, m_btnTitle1, m_btn1Trans}, m_jumpID1, m_showConf->BtnTitle1, m_showConf->BtnPos1, false);
    InitBtn({m_btnGoto2, m_btnTitle2, m_btn2Trans}, m_jumpID2, m_showConf->BtnTitle2, m_showConf->BtnPos2, true);
    InitBtn({m_btnGoto3, m_btnTitle3, m_btn3Trans}, m_jumpID3, m_showConf->BtnTitle3, m_showConf->BtnPos3, true);
  }
  if (btnHelp) btnHelp->Source()->SetActive(m_showConf && !m_showConf->Tips.empty());
}

// Titled buttons alone use up the list. With jumps {11, 12} from index 0 and three titles, the
// buttons get 11, 12 and -1, and the third shows its title alone; without a second title, the
// third takes 12.
void ActivityRootView::InitBtn(const GotoButton& slot, int& jumpID, const std::string& title, Vector2 place,
                               bool showsWithoutJump) {
  if (title.empty()) return;
  slot.title->SetText(ToI18n(title));
  slot.trans->SetAnchoredPosition(place);
  const bool hasJump = jumpIDIndex < std::ssize(m_opConf->JumpList);
  if (hasJump) jumpID = m_opConf->JumpList[jumpIDIndex++];
  slot.button->Source()->SetActive(hasJump || showsWithoutJump);
}

void ActivityRootView::InitBgImage() {
  if (!m_showConf || m_showConf->ImagePath.empty()) return;
  const Handle<engine::Sprite> picture = UtilGame::LoadAtlasSprite(BgImage, m_showConf->ImagePath);
  BgImage->SetSprite(picture);
  BgImage->GetGameObject()->SetActive(picture != nullptr);
}

void ActivityRootView::InitItems() {
  const bool hasItems = m_showConf && !m_showConf->ItemIDs.empty();
  gridDay->Source()->SetActive(hasItems);
  if (!hasItems) return;
  const Rect& place = m_showConf->ItemPos;
  m_gridRectTrans->SetAnchoredPosition({place.x, place.y});
  m_gridRectTrans->SetSizeDelta({place.width, place.height});
  gridDay->SetData(m_showConf->Items, 0);
}

void ActivityRootView::SetBtnVisable(bool visible) {
  const std::pair<Handle<CBBridgeButton>, int> buttons[] = {
      {m_btnGoto1, m_jumpID1}, {m_btnGoto2, m_jumpID2}, {m_btnGoto3, m_jumpID3}};
  for (const auto& [button, jumpID] : buttons) {
    // Buttons at -1 are passed over, so the end of a move does not bring up one that InitBtns hid,
    // and one showing its title alone stays up throughout.
    if (jumpID > 0) button->Source()->SetActive(visible);
  }
}

void ActivityRootView::OnBtn1Func() { OnBtnFunc(m_jumpID1); }
void ActivityRootView::OnBtn2Func() { OnBtnFunc(m_jumpID2); }
void ActivityRootView::OnBtn3Func() { OnBtnFunc(m_jumpID3); }

void ActivityRootView::OnBtnFunc(int jumpID) {
  // A button shown for its title alone has no jump, and its click ends here.
  if (jumpID < 0) return;
  ActivityBaseChild::GoToJump(operationID, jumpID, true);
}

void ActivityRootView::SetAcivityParent(Handle<RectTransform> parent) { GetRectTransform()->SetParent(parent, false); }

// ActivityBaseChildPanel

void ActivityBaseChildPanel::OnSetOperationID() {
  ActivityBaseChild::OnSetOperationID();
  m_rootView->Setup(OperationID(), 0, 0);
}

// ActivityMultiPagePanel

void ActivityMultiPagePanel::OnReady() {
  ActivityBaseChild::OnReady();
  ScrollView->OnPageChanged = Bind(this, &ActivityMultiPagePanel::OnPageChangedCallback);
  ScrollView->OnBeginMoved = Bind(this, &ActivityMultiPagePanel::OnScrollViewBeginMoved);
  ScrollView->OnEndMoved = Bind(this, &ActivityMultiPagePanel::OnScrollViewEndMoved);
}

void ActivityMultiPagePanel::OnPageChangedCallback(int index) { Points->SetIndexSelectd(index); }

void ActivityMultiPagePanel::OnScrollViewBeginMoved() {
  for (const Handle<ActivityRootView> view : m_livingRootViews) view->SetBtnVisable(false);
}

void ActivityMultiPagePanel::OnScrollViewEndMoved() {
  for (const Handle<ActivityRootView> view : m_livingRootViews) view->SetBtnVisable(true);
}

void ActivityMultiPagePanel::onActive() {
  ActivityBaseChild::onActive();
  // The panel is kept between visits, so without this it could come back at the page last left.
  ScrollView->pageTo(0);
}

void ActivityMultiPagePanel::OnSetOperationID() {
  ActivityBaseChild::OnSetOperationID();
  // The living views go to the pool first, so that InitRootViews can reuse them before it copies
  // the template.
  RecycleRootViews();
  InitRootViews();
}

void ActivityMultiPagePanel::RecycleRootViews() {
  for (const Handle<ActivityRootView> view : m_livingRootViews) {
    view->UnActive();
    m_sleepRootViews.push_back(view);
  }
  m_livingRootViews.clear();
}

// Takes the view that went to sleep last, and copies the hidden template when none is asleep.
// There are thus no more copies than the largest number of rows bound so far.
Handle<ActivityRootView> ActivityMultiPagePanel::GetRootView() {
  Handle<ActivityRootView> view;
  if (!m_sleepRootViews.empty()) {
    view = m_sleepRootViews.back();
    m_sleepRootViews.pop_back();
  } else {
    const Handle<GameObject> copy = engine::Instantiate(m_rootView, m_rootView->GetTransform()->Parent());
    view = AddView<ActivityRootView>(copy);
  }
  view->Active();
  m_livingRootViews.push_back(view);
  return view;
}

void ActivityMultiPagePanel::InitRootViews() {
  const std::vector<OperationShowConfig*> rows =
      OperationShowConfig::GetOperationShowConfig(OperationID()).value_or(std::vector<OperationShowConfig*>{});
  if (rows.empty()) return;
  const int count = static_cast<int>(rows.size());
  // The dots must exist before one can be selected, as an index outside them changes nothing.
  Points->SetCount(count);
  Points->SetIndexSelectd(0);
  ScrollView->IsCustomInit = true;
  ScrollView->InitPageCount(count);
  ScrollView->pageTo(0);
  Vector2 dotPlace{0};
  int jumpIndex = 0;
  for (int index = 0; index < count; ++index) {
    const auto withDots = std::ranges::find_if(rows, &OperationShowConfig::HasDotPos);
    // The first row with a dot place sets it for the whole strip; with none, the dots go to zero.
    if (withDots != rows.end()) dotPlace = (*withDots)->DotPos;
    const Handle<ActivityRootView> view = GetRootView();
    view->Setup(OperationID(), index, jumpIndex);
    // The pool returns views in reverse: of three, the third is taken first. Moving each to the
    // end as it is set up restores the row order.
    view->GetRectTransform()->SetAsLastSibling();
    // If row 0 has two titled buttons and the activity three jumps, row 0 takes jumps 0 and 1 and
    // row 1 starts at 2.
    jumpIndex = view->JumpIDIndex();
  }
  Points->SetPos(dotPlace.x, dotPlace.y);
  pointbg->SetAnchoredPosition(dotPlace);
  // Three pages make the bar 3 * 40 + 70 = 190 wide; its height stays.
  pointbg->SetSizeDelta({count * kDotWidth + kDotBarEnds, pointbg->SizeDelta().y});
}

}  // namespace vorda
