/*
 * Lets the player try on heads and borders and send the chosen one to the server. `SelectTab`
 * builds a tab's entries and marks the one in use; a click on a cell moves the grid's selection
 * and changes the preview without touching the stored choice. `OnEnsure` reads that selection and
 * sends its id, and `Refresh` stores it and has the record panel redraw. `selectIndex` tells these
 * steps whether an id belongs to a head or a border.
 */
#include "features/profile/change_head_panel.h"

#include "assets/pictures.h"
#include "core/util/queries.h"
#include "design/framework/locale/to_i18n.h"
#include "design/profile/icon_configs.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "net/requests/profile_protocols.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/widgets/choices/button_group.h"

namespace vorda {
namespace {

Handle<PlayerResources> Store() { return PlayerResources::Instance(); }

void FloatingTip(const std::string& key) { PopTipsPanel::Show(ToI18n(key), nullptr); }

}  // namespace

std::vector<ChangeHeadPanel::HeadItemData> ChangeHeadPanel::Entries(int tab) {
  const Handle<PlayerResources> store = Store();
  std::vector<HeadItemData> entries;
  if (tab == kBorders) {
    for (const IconBorderConfig* row : IconBorderConfig::_()->Rows()) {
      const bool unlocked = Contains(store->UnlockBorder, row->id);
      // A border that is neither unlocked nor marked usable is left out; a usable but locked one
      // is listed grey.
      if (unlocked || row->IsCanUse) entries.push_back({.id = row->id, .border = row, .unlock = unlocked});
    }
  } else {
    for (const IconConfig* row : IconConfig::_()->Rows()) {
      // Heads are listed even when locked, so the player can read how to get them.
      entries.push_back({.id = row->id, .icon = row, .unlock = Contains(store->UnlockIcon, row->id)});
    }
  }
  return entries;
}

void ChangeHeadPanel::OnReady() {
  SubPanel::OnReady();
  btnClose->AddClickEvent(Bind(this, [this] {
    // `SelectTab` ignores the tab that is already selected, so without this reset reopening on the
    // same tab would not fill it again.
    selectIndex = kNoTab;
    Hide();
  }));
  btnEnsureHead->AddClickEvent(Bind(this, &ChangeHeadPanel::OnEnsure));
  btnGroup->Init();
  btnGroup->OnClick = Bind(this, &ChangeHeadPanel::SelectTab);
  // `SelectTab` decides on the selected cell itself.
  gridHead->autoSelect = false;
}

void ChangeHeadPanel::show() {
  SetActive(true);
  btnGroup->SetTags(kBorders);
}

void ChangeHeadPanel::SelectTab(int index) {
  if (index == selectIndex) return;
  selectIndex = index;
  // Draws the preview afresh, so a picture tried on in the other tab does not linger.
  UtilGame::UpdateHeadInfo(head, border);
  std::vector<HeadItemData> entries = Entries(index);
  const int current = index == kBorders ? Store()->IconBorder : Store()->IconID;
  const auto chosen = std::ranges::find(entries, current, &HeadItemData::id);
  // With the ids 3, 7 and 9 and 7 in use this gives 1. A choice that is not listed falls back to
  // the first entry.
  const int at = chosen == entries.end() ? 0 : static_cast<int>(chosen - entries.begin());
  // The texts are those of the current choice's row, listed or not.
  const HeadItemData worn{.icon = index == kBorders ? nullptr : IconConfig::_()->GetData(current),
                          .border = index == kBorders ? IconBorderConfig::_()->GetData(current) : nullptr};
  if (worn.icon || worn.border) ShowInfo(worn);
  // The cells are bound under the selection, so the current head or frame shows its mark from the start.
  gridHead->selectedIndex = at;
  // `entries` is moved away here, so the position had to be taken as a number before.
  gridHead->SetData(std::move(entries), at);
}

void ChangeHeadPanel::ShowInfo(const HeadItemData& data) {
  infoName->SetText(data.icon ? data.icon->Name() : data.border ? data.border->Name() : "");
  infoDesc->SetText(data.icon ? data.icon->UnlockDesc() : data.border ? data.border->UnlockDesc() : "");
}

void ChangeHeadPanel::onClick(const HeadItemData& data) {
  // An entry carries a head or a border, not both, so the other half of the preview stays as it
  // is.
  if (data.icon) UtilGame::ShowImage(head, data.icon->ResPath);
  if (data.border) UtilGame::ShowImage(border, data.border->ResPath);
  ShowInfo(data);
}

void ChangeHeadPanel::OnEnsure() {
  const std::optional<HeadItemData> chosen = gridHead->dataList.At(gridHead->selectedIndex);
  // An empty grid or a selection out of range has nothing to send.
  if (!chosen) return;
  const Handle<PlayerResources> store = Store();
  const Action<> applied = Bind(this, &ChangeHeadPanel::Refresh);
  if (selectIndex == kHeads) {
    // Locked entries can be selected and previewed, so the lock is checked here, before anything
    // is sent.
    if (!Contains(store->UnlockIcon, chosen->id)) return FloatingTip("icon_locked");
    IconChangeProtocol::SendRPC(applied, chosen->id);
  } else {
    if (!Contains(store->UnlockBorder, chosen->id)) return FloatingTip("border_locked");
    IconBorderChangeProtocol::SendRPC(applied, chosen->id);
  }
}

void ChangeHeadPanel::Refresh() {
  const std::optional<HeadItemData> chosen = gridHead->dataList.At(gridHead->selectedIndex);
  if (!chosen) return;
  if (selectIndex == kHeads) {
    Store()->IconID = chosen->id;
    FloatingTip("change_icon_success");
  } else {
    Store()->IconBorder = chosen->id;
    FloatingTip("change_border_success");
  }
  // Comes after the store has the new id, so that the record panel draws the new choice.
  if (parentPanel) parentPanel->FreshHead();
}

// HeadView

void ChangeHeadPanel::HeadView::OnReady() {
  GridItem::OnReady();
  selectComponent = select;
  btnIcon->AddClickEvent(Bind(this, [this] {
    if (!HasData()) return;
    if (const auto form = parentPanel ? parentPanel->gridHead : nullptr) {
      // The old mark is cleared before the index moves on. `OnEnsure` later reads this index, so
      // it has to change along with the mark.
      form->ClearSelect();
      form->selectedIndex = index;
    }
    Select();
    if (parentPanel) parentPanel->onClick(Data());
  }));
}

void ChangeHeadPanel::HeadView::OnData() {
  GridItem::OnData();
  if (!HasData() || !parentPanel) return;
  const HeadItemData& entry = Data();
  // The kind of entry is told by its icon row; one without it must have a border row, which
  // `Entries` sees to.
  const bool heads = entry.icon != nullptr;
  if (heads) {
    UtilGame::ShowImage(userhead, entry.icon->ResPath);
  } else {
    // Each frame is shown around the head in the preview, as it is when the cell is bound.
    userhead->SetSprite(parentPanel->head->GetSprite());
    UtilGame::ShowImage(headframe, entry.border->ResPath);
  }
  bg->GetGameObject()->SetActive(heads);
  headframe->GetGameObject()->SetActive(!heads);
  // An unlocked entry gets no material, which also takes the grey off a cell that showed a locked
  // one before.
  const Handle<engine::Material> look = entry.unlock ? nullptr : parentPanel->imgGray->GetMaterial();
  for (const Handle<engine::Image>& picture : {userhead, headframe}) picture->SetMaterial(look);
}

}  // namespace vorda
