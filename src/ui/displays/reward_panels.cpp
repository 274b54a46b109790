/*
 * Opens, fills and closes the popups that show rewards. The `RewardPanel` overloads lead to the
 * one that takes an item list, which merges the items and then either fills a new popup or, while
 * one is on screen, puts the reward in a global queue that `OnClick` empties one by one. The
 * dialog and the special prize are filled by static calls just after they open. The choice panel
 * instead reads its gift's id from a static field as it gets ready, keeps the tapped option, and
 * sends it to the server on confirm.
 */
#include "ui/displays/reward_panels.h"

#include <algorithm>
#include <deque>

#include "assets/pictures.h"
#include "core/math/numerics.h"
#include "core/time/util_time.h"
#include "core/util/ordering.h"
#include "design/framework/locale/to_i18n.h"
#include "design/home/task_configs.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "design/items/reward_config.h"
#include "design/stories/story_extra_configs.h"
#include "design/tasks/achievement_config.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "net/requests/equip_protocols.h"
#include "platform/sound/sound_manager.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/c_good_item_tip.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// The background ignores taps for this long after a reward is shown, so that a hurried tap does not skip it.
constexpr float kBlankDelay = 0.5f;
constexpr char kRewardTitle[] = "uimain/Txt/commoon_txt_huodejiangli";
constexpr char kExtraTitle[] = "uimain/Txt/olla_txt_ewaijiangli";
constexpr char kHonjinTitle[] = "uimain/Txt/commoon_txt_huodeliwu";

/// A reward that comes while another is on screen waits for it. Filling the open popup again would take the first
/// reward away before the player has read it, and drop its callback, whose caller would then wait for ever.
struct WaitingReward {
  // Already merged when it is queued. It passes through `Merge` again when its turn comes, which
  // changes nothing: weapons are in front and each other id occurs once.
  ItemList items;
  Action<> callback;
  bool isGift = false;
  bool isextra = false;
  bool ishonjin = false;
};

// First in, first out: `ShowReward` adds at the back and `OnClick` takes from the front. It is
// global rather than a member, so it does not depend on one popup object's life.
struct RewardQueue {
  std::deque<WaitingReward> waiting;
};

ItemList FromRecords(const std::vector<Game::ItemData>& itemdatas) {
  ItemList items;
  for (const Game::ItemData& data : itemdatas) items.push_back(std::make_shared<Item>(data));
  return items;
}

/// Lets the background close the popup, unless it has gone in the meantime.
void UnlockBlankLater(Handle<CBBridgeButton> btnBlank) {
  // Bound to the button rather than its view, which outlives the popup's objects.
  const Handle<engine::Button> button = btnBlank->GetButton();
  UtilGame::DOTimer(kBlankDelay, Bind(button, [button = button.Get()] { button->SetInteractable(true); }));
}

}  // namespace

// ItemGrid

void ItemGrid::OnData() {
  GridItem::OnData();
  // A cell without data passes null on, so the widget is told of the empty state too.
  item->Fresh(HasData() ? Data().get() : nullptr, false);
}

// RewardPanel

int RewardPanel::GetLayout() const { return 1400; }

// The background starts locked here, and `Fill` locks it again for each reward, since a popup that
// is reused may have been unlocked by the one before. The OK button is not locked, so a player can
// close at once on purpose.
void RewardPanel::OnReady() {
  btnBlank->GetButton()->SetInteractable(false);
  btnBlank->AddClickEvent(Bind(this, &RewardPanel::OnClick));
  btnOk->AddClickEvent(Bind(this, &RewardPanel::OnClick));
  if (const Handle<SoundManager> sound = SoundManager::Instance()) sound->PlayUISFX(UI::ui_get_success);
}

// Weapons are kept one by one and as the same objects, while other items are summed by id in the
// order of their first appearance. For example, item 7 twice, a weapon, then item 7 three times
// gives the weapon, then item 7 with a count of 5. Null entries are dropped, and an item without a
// config counts as no weapon.
ItemList RewardPanel::Merge(const ItemList& itemList) {
  ItemList merged;
  ItemList firsts;
  for (const std::shared_ptr<Item>& item : itemList) {
    if (!item) continue;
    if (item->Config && item->Config->ItemType == ItemType::GOODS_TYPE_WEAPON) {
      merged.push_back(item);
      continue;
    }
    const auto same = std::ranges::find(firsts, item->ItemID, &Item::ItemID);
    // Copies: the caller's items, and those of design tables, keep their counts.
    if (same == firsts.end()) {
      firsts.push_back(std::make_shared<Item>(*item));
    } else {
      // The counts come from the server: a sum past the largest number stops there, where it would wrap around.
      (*same)->Count = Numerics::SaturatingAdd((*same)->Count, item->Count);
    }
  }
  merged.insert(merged.end(), firsts.begin(), firsts.end());
  return merged;
}

Handle<RewardPanel> RewardPanel::ShowReward(const ItemList& itemList, Action<> callback, bool isGift, bool isextra,
                                            bool ishonjin) {
  ItemList items = Merge(itemList);
  if (items.empty()) {
    // Nothing to show is no reason to hold up the caller: without the call, one that goes on once the popup closes
    // would wait for ever.
    if (callback) callback();
    return nullptr;
  }
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  // A panel object may exist without being on screen, so `HasShow` is asked as well; only a
  // visible popup makes the reward wait.
  if (const auto open = ui->GetPanel<RewardPanel>(); open && open->HasShow()) {
    engine::Global<RewardQueue>().waiting.push_back({std::move(items), std::move(callback), isGift, isextra, ishonjin});
    return open;
  }
  const auto popup = ui->OpenWindow("RewardPanel", false, true, nullptr, false, -1).As<RewardPanel>();
  if (!popup) return nullptr;
  popup->Fill(std::move(items), std::move(callback), isGift, isextra, ishonjin);
  return popup;
}

void RewardPanel::Fill(ItemList items, Action<> onClose, bool isGift, bool isextra, bool ishonjin) {
  callback = std::move(onClose);
  girdItem->SetData(std::move(items), 0);
  UtilGame::ShowImage(imgReward, kRewardTitle);
  imgReward->GetGameObject()->SetActive(!isGift);
  imgGift->GetGameObject()->SetActive(isGift);
  if (!isGift) {
    btnBlank->SetActive(true);
    UtilGame::ShowImage(imgReward, isextra ? kExtraTitle : kRewardTitle);
  }
  // Comes last so that this title wins over both the extra and the normal one.
  if (ishonjin) UtilGame::ShowImage(imgReward, kHonjinTitle);
  btnBlank->GetButton()->SetInteractable(false);
  UnlockBlankLater(btnBlank);
}

void RewardPanel::ShowReward(const TaskAwardConfig* config, Action<> callback) {
  // A null config becomes an empty list, for which the callback runs at once and no popup opens.
  ShowReward(config ? config->ItemList() : ItemList(), std::move(callback));
}

void RewardPanel::ShowReward(const RewardConfig* config, Action<> callback) {
  ShowReward(config ? config->itemList : ItemList(), std::move(callback));
}

void RewardPanel::ShowRewardHonjin(const RewardConfig* config, Action<> callback) {
  ShowReward(config, std::move(callback));
}

void RewardPanel::ShowReward(const std::vector<Game::ItemData>& itemdatas, Action<> closeCallback) {
  if (!itemdatas.empty()) ShowReward(FromRecords(itemdatas), std::move(closeCallback));
}

void RewardPanel::ShowExtraReward(const std::vector<Game::ItemData>& itemdatas, Action<> closeCallback) {
  // Only the `isextra` flag is set, which makes `Fill` pick the extra title.
  if (!itemdatas.empty()) ShowReward(FromRecords(itemdatas), std::move(closeCallback), false, true, false);
}

// The countdown runs in `onUpdate`, which has to be switched on for it. A tap before the end goes
// through the same `OnClick`, which switches it off again.
void RewardPanel::StartAuto(float time) {
  CDTime = time;
  SetActiveUpdate(true);
}

void RewardPanel::onUpdate() {
  CBBridgePanelBase::onUpdate();
  // The update that brings the time to zero or below does not close yet; the next one does. With a
  // time of 1 and steps of 0.25, four updates count down and the fifth closes.
  if (CDTime > 0) {
    CDTime -= Time::Delta();
  } else {
    OnClick();
  }
}

void RewardPanel::OnClick() {
  SetActiveUpdate(false);
  // Taken out of the member before anything else runs: the callback may open this popup again, and
  // `Fill` then stores a new one there, which must be neither run nor lost here.
  const Action<> onClose = std::exchange(callback, nullptr);
  Close();
  // After the close, so that the callback may open the next popup.
  if (onClose) onClose();
  std::deque<WaitingReward>& waiting = engine::Global<RewardQueue>().waiting;
  if (waiting.empty()) return;
  // Moved out and removed before it is shown, because `ShowReward` may add to this same queue: if
  // the callback has just put another reward on screen, this one goes back to wait.
  WaitingReward next = std::move(waiting.front());
  waiting.pop_front();
  ShowReward(next.items, std::move(next.callback), next.isGift, next.isextra, next.ishonjin);
}

// RewardDialogPanel

int RewardDialogPanel::GetLayout() const { return 1300; }

void RewardDialogPanel::OnReady() {
  btnOk->AddClickEvent(Bind(this, &RewardDialogPanel::OnOk));
  btnCancel->AddClickEvent(Bind(this, &RewardDialogPanel::OnCancel));
  // A tap on the background counts as a cancel, even when the cancel button is hidden.
  btnBlank->AddClickEvent(Bind(this, &RewardDialogPanel::OnCancel));
}

void RewardDialogPanel::Show(const ItemList& itemList, const std::optional<std::string>& title,
                             const std::optional<std::string>& status, Action<> callbackOk,
                             const std::optional<std::string>& okName, const std::optional<std::string>& cancelName,
                             Action<> callbackCancel) {
  if (itemList.empty()) return;
  const auto dialog = CBGameUIManager::Instance()->Open<RewardDialogPanel>();
  if (!dialog) return;
  // Either a name or an action is enough to show the button. With a name alone, OK simply closes
  // the dialog.
  const bool hasOk = callbackOk || okName;
  // Shown again too: an open dialog filled anew after one without OK would otherwise keep its OK button hidden.
  dialog->btnOk->SetActive(hasOk);
  dialog->callbackOk = std::move(callbackOk);
  const bool hasCancel = cancelName || callbackCancel;
  dialog->btnCancel->SetActive(hasCancel);
  if (hasCancel) {
    // Moves a button sideways only and keeps the template's height. With both buttons shown, OK
    // goes to -150 and cancel to 150, one on each side of the anchor.
    const auto placeX = [](Handle<CBBridgeButton> button, float x) {
      button->GetRectTransform()->SetAnchoredPosition({x, button->GetRectTransform()->AnchoredPosition().y});
    };
    placeX(dialog->btnOk, -150);
    placeX(dialog->btnCancel, 150);
    dialog->callbackCancel = std::move(callbackCancel);
  }
  dialog->ShowDeatil(itemList, title, status, okName, cancelName);
}

// Texts that are not given are left untouched, so the template's wording stands in for them. The
// status is the exception: its object hides when there is none.
void RewardDialogPanel::ShowDeatil(const ItemList& itemList, const std::optional<std::string>& title,
                                   const std::optional<std::string>& status, const std::optional<std::string>& okName,
                                   const std::optional<std::string>& cancelName) {
  girdItem->SetData(itemList, 0);
  if (title) txtTitle->SetText(*title);
  txtStatus->GetGameObject()->SetActive(status.has_value());
  if (status) txtStatus->SetText(*status);
  if (okName) txtOk->SetText(*okName);
  if (cancelName) txtCancel->SetText(*cancelName);
}

void RewardDialogPanel::OnOk() {
  // Emptied before the call, so that one action cannot run twice. Unlike in `RewardPanel`, it runs
  // while the dialog is still open.
  const Action<> action = std::exchange(callbackOk, nullptr);
  if (action) action();
  Close();
}

void RewardDialogPanel::OnCancel() {
  const Action<> action = std::exchange(callbackCancel, nullptr);
  if (action) action();
  Close();
}

// RewardSpecial

void RewardSpecialItemView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  UtilGame::ShowImage(imgIcon, Data().iconPath);
  txtDes->SetText(Data().describe);
}

int RewardSpecial::GetLayout() const { return 1400; }

void RewardSpecial::OnReady() {
  btnBlank->GetButton()->SetInteractable(false);
  btnBlank->AddClickEvent(Bind(this, &RewardSpecial::OnClick));
  btnOk->AddClickEvent(Bind(this, &RewardSpecial::OnClick));
}

void RewardSpecial::ShowReward(std::vector<ViewData> itemList, Action<> callback) {
  if (itemList.empty()) return;
  const auto popup = CBGameUIManager::Instance()->Open<RewardSpecial>();
  if (!popup) return;
  popup->callback = std::move(callback);
  popup->girdItem->SetData(std::move(itemList), 0);
  // `OnReady` has locked the background; this opens it after the same short delay as in the reward
  // popup.
  UnlockBlankLater(popup->btnBlank);
}

void RewardSpecial::ShowReward(const AchievementConfig* config, Action<> closeCallback) {
  // An achievement that lists items is turned away here. Otherwise its icon and description make
  // up a list of one entry.
  if (!config || !config->rewardList.empty()) return;
  ShowReward({{config->specialIcon, config->SpecialDes()}}, std::move(closeCallback));
}

void RewardSpecial::OnClick() {
  // Same order as in `RewardPanel`: take the callback, close, then call, so that the callback may
  // open this popup again.
  const Action<> onClose = std::exchange(callback, nullptr);
  Close();
  if (onClose) onClose();
}

// SelectRewardItemPanel

void SelectRewardActView::OnReady() {
  GridItem::OnReady();
  selectComponent = selectItem;
  btn->AddClickEvent(Bind(this, [this] {
    // The panel records the option first, and then the cell handles its own click. The detail
    // button below does neither, so looking at an item does not choose it.
    parentPanel->onClick(this);
    Click();
  }));
  btnDetail->AddClickEvent(Bind(this, [this] { CGoodItemTip::Open(ItemConfig::_()->GetData(Data().Itemid), {}); }));
}

void SelectRewardActView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  UtilGame::CreateItem(ItemView, Data().Itemid, Data().Num, false);
  const ItemConfig* config = ItemConfig::_()->GetData(Data().Itemid);
  // An item missing from the table gets an empty name, so that a reused cell does not keep the
  // last one's.
  txtItemName->SetText(config ? config->Name() : "");
}

void SelectRewardItemPanel::OpenSelectRewardItemPanel(int choiceAwardId) {
  // Must be set before the panel opens, because `OnReady` takes the id from this field to build
  // its list.
  m_choiceAwardId = choiceAwardId;
  CBGameUIManager::Instance()->Open<SelectRewardItemPanel>();
}

void SelectRewardItemPanel::OnReady() {
  BtnClose->AddClickEvent(Bind(this, &SelectRewardItemPanel::OnClose));
  BtnConfim->AddClickEvent(Bind(this, &SelectRewardItemPanel::OnConfim));
  // Set before `FreshAct` hands the grid its data. It stays off until the first tap, as `m_acData`
  // is empty until then.
  gridSelectItem->autoSelect = false;
  FreshAct(m_choiceAwardId);
}

// The table holds one row per option, and rows that share the gift's id form its list. They are
// sorted by `Choiceid`, so options 3, 1 and 2 are listed as 1, 2, 3.
void SelectRewardItemPanel::FreshAct(int id) {
  std::vector<ActData> choices;
  for (const ChoiceAwardConfig* row : ChoiceAwardConfig::_()->GetDataList()) {
    if (row->ID == id) choices.push_back({row->ID, row->Choiceid, row->Itemid, row->Num});
  }
  SortSafely(choices, [](const ActData& a, const ActData& b) { return a.CompareTo(b) < 0; });
  // Has to be read before the list is moved into the grid, after which its size can no longer be
  // relied on. Three choices count as short; four keep the template's place and scrolling.
  const bool isShort = choices.size() <= 3;
  gridSelectItem->SetData(std::move(choices), 0);
  if (!isShort) return;
  // A short list sits lower, and does not scroll.
  const Handle<RectTransform> rect = gridSelectItem->GetRectTransform();
  const Vector3 place = rect->LocalPosition();
  rect->SetLocalPosition({place.x, 100, place.z});
  if (const auto scroll = gridSelectItem->Source()->GetComponent<engine::ScrollView>()) {
    scroll->movement = engine::ScrollMovement::Clamped;
  }
}

void SelectRewardItemPanel::onClick(Handle<ActView> target) {
  // A tap on an empty cell leaves the earlier choice as it was.
  if (!target->HasData()) return;
  m_acData = target->Data();
  gridSelectItem->autoSelect = true;
}

void SelectRewardItemPanel::OnConfim() {
  // Without a choice only a tip appears; nothing is sent and the panel stays open.
  if (!m_acData) return TipsToolPanel::Show(ToI18n("Error_SelectRewardItem"), -1);
  // A copy, since the answer's handler may run after the panel and its `m_acData` have gone.
  const ActData chosen = *m_acData;
  // Not bound to the panel: a gift chosen is opened even when the choices were put away before the answer came.
  SelectRewardItemProtocol::SendRPC(
      [chosen] {
        CBGameUIManager::Instance()->CloseWindow("SelectRewardItemPanel");
        const ItemConfig* config = ItemConfig::_()->GetData(chosen.Itemid);
        // When the chosen item is itself a gift, it is used straight away, but only from within
        // the answer to the choice, as the player has to own it first.
        if (config && config->ItemType == ItemType::GOODS_TYPE_GIFT) UseItemProtocol::SendRPC([] {}, chosen.Itemid, 1);
      },
      Game::ChoiceGiftData{.ID = chosen.ID, .ChoiceID = chosen.Choiceid});
}

void SelectRewardItemPanel::OnClose() { CBGameUIManager::Instance()->CloseWindow("SelectRewardItemPanel"); }

}  // namespace vorda
