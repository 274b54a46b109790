/*
 * Shows the player's mails in a grid and opens the selected one with its body, reward slots and
 * remaining time. The grid draws from a sorted list whose entries are the same shared objects the
 * player's mail dictionary held when the list was taken. A tap on a cell passes through the grid
 * to the panel, which remembers the mail and redraws the detail from it. Answers to read and
 * reward requests come later, so their callbacks check that the panel still exists and redraw from
 * whatever mail is open by then.
 */
#include "features/social/mail_panel.h"

#include <algorithm>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/util/ordering.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/object/global.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "net/requests/mail_protocols.h"
#include "player/player_resources.h"
#include "ui/dialogs/choice_dialogs.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/ports.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/holders/holders.h"
#include "ui/widgets/pointer/listeners.h"

namespace vorda {
namespace {

void ShowIf(const Handle<Component>& part, bool shown) { part->GetGameObject()->SetActive(shown); }

}  // namespace

void MailPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBack->AddClickEvent([this] { Back(); });
  btnReward->AddClickEvent(Bind(this, &MailPanel::OnReward));
  btnRewardAll->AddClickEvent(Bind(this, &MailPanel::OnRewardAll));
  gridMail->OnClick = Bind(this, &MailPanel::OnClick);
  btnContent->UICamera = CBGameUIManager::Instance()->UICamera();
  btnContent->onClick = Bind(this, &MailPanel::OnClickLink);
  WorldEvent::RegisterEvent(EventConfig::UPDATE_EMAIL, Bind(this, &MailPanel::OnMailsChanged));
}

void MailPanel::OnDispose() {
  // Must name the same event and method as the registration in OnReady, so that no handler is left
  // behind for a disposed panel.
  WorldEvent::UnRegisterEvent(EventConfig::UPDATE_EMAIL, Bind(this, &MailPanel::OnMailsChanged));
  CBBridgePanelBase::OnDispose();
}

void MailPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  TakeMails(std::nullopt);
}

// Rebuilds the list from the dictionary and selects the mail with the given ID. With sorted IDs 7,
// 5, 9, a shownID of 9 selects index 2; nullopt equals no ID, so it selects 0, as does an ID no
// longer present or an empty list.
void MailPanel::TakeMails(std::optional<int64_t> shownID) {
  std::vector<std::shared_ptr<Mail>> all;
  for (const auto& [id, known] : PlayerResources::Instance()->mailDic) all.push_back(known);
  SortNaturally(all);
  const auto shown = std::ranges::find_if(all, [&](const auto& known) { return known->data.MailID == shownID; });
  const int index = shown == all.end() ? 0 : static_cast<int>(shown - all.begin());
  // The move empties the vector, so the index has to be worked out before it.
  mails = SharedList<std::shared_ptr<Mail>>(std::move(all));
  gridMail->SetData(mails, index);
}

// The login after a reconnect forgets every mail, and the mails that come after it are new ones.
void MailPanel::OnMailsChanged(const CBEvent&) {
  const auto& known = PlayerResources::Instance()->mailDic;
  bool replaced = false;
  for (int i = 0; i < mails.Count() && !replaced; ++i) {
    const std::shared_ptr<Mail> listed = *mails.At(i);
    const auto now = known.find(listed->data.MailID);
    // Compares object identity, not content: the same ID now held by another object means the list
    // is stale. Mails that were merely added or removed do not count as replaced.
    replaced = now != known.end() && now->second != listed;
  }
  if (!replaced) return;
  const std::optional<int64_t> shownID = mail ? std::optional(mail->data.MailID) : std::nullopt;
  // Lets go of the stale object. Only OnClick sets a mail again, so unless taking the list leads
  // there, Fresh hides the detail.
  mail = nullptr;
  TakeMails(shownID);
  Fresh();
}

void MailPanel::OnClick(Handle<MailView> view) {
  mail = view->Data();
  Fresh();
}

void MailPanel::Fresh() {
  ShowIf(detailInfo, mail != nullptr);
  if (!mail) return;
  txtTitle->SetText(mail->data.Title);
  const Handle<engine::Text> body = btnContent->Text();
  body->SetText(mail->data.Body);
  const Handle<RectTransform> bodyRect = body->GetRectTransform();
  // The height depends on the text, so it is measured only after the new body is set.
  bodyRect->SetSizeDelta({bodyRect->SizeDelta().x, body->PreferredHeight()});
  bodyRect->SetAnchoredPosition({bodyRect->AnchoredPosition().x, 0});
  // Runs over the slots rather than the items, so slots left from a mail with more rewards are
  // hidden: with two items, slots 0 and 1 are filled and the rest switched off.
  for (int i = 0; i < rewardList->Count(); ++i) {
    const Handle<ItemTips> slot = rewardList->Item(i);
    const bool shown = i < std::ssize(mail->itemList);
    slot->Source()->SetActive(shown);
    if (shown) slot->Fresh(mail->itemList[i].get(), false);
  }
  FreshBtnReward(*mail);
}

void MailPanel::FreshReadMarks() {
  Fresh();
  for (const Handle<MailView> cell : gridMail->GetItemList()) {
    // FreshRead dereferences the cell's mail, so cells without one are skipped.
    if (cell->HasData()) cell->FreshRead();
  }
}

// Without attachments both the button and the received mark are hidden; otherwise exactly one
// shows, depending on whether they were taken.
void MailPanel::FreshBtnReward(const Mail& shown) {
  const TimeSpan remain = shown.RemainTime();
  txtRemainTime->SetText(_ToI18nFormate("MailRemainTimeUI", remain.Days(), remain.Hours()));
  const bool hasAttachments = !shown.data.Attachment.empty();
  btnReward->Source()->SetActive(hasAttachments && !shown.data.AttachmentFlag);
  ShowIf(imgReceived, hasAttachments && shown.data.AttachmentFlag);
}

void MailPanel::OnReward() {
  if (!mail) return;
  MailRewardProtocol::SendRPC(
      [self = Handle<MailPanel>(this)](const ItemList& items) {
        // The open mail may have changed or been cleared since the request; the reward display
        // appears either way.
        if (self && self->mail) {
          self->FreshBtnReward(*self->mail);
          self->gridMail->RefreshSelect();
        }
        RewardPanel::ShowReward(items);
      },
      mail->data.MailID);
}

void MailPanel::OnRewardAll() {
  bool anyToTake = false;
  for (int i = 0; i < mails.Count(); ++i) anyToTake = anyToTake || (*mails.At(i))->HasItems();
  if (!anyToTake) {
    TipsToolPanel::Show(ToI18n("ERR_MAIL_NO_ATTACHMENT"), -1);
    return;
  }
  // The member outlives the dialog, so an earlier choice would otherwise be sent when the toggle
  // is left untouched.
  isIncludeStamina = false;
  DialogTogglePanel::Show(
      ToI18n("GetAllMailContent"), ToI18n("GetAllMailTips"), false, [this](bool isOn) { isIncludeStamina = isOn; },
      [self = Handle<MailPanel>(this)] {
        if (!self) return;
        MailRewardAllProtocol::SendRPC(
            [self](const ItemList& items) {
              if (self) {
                for (const Handle<MailView> cell : self->gridMail->GetItemList()) cell->Refresh();
                self->Fresh();
              }
              RewardPanel::ShowReward(items);
            },
            self->isIncludeStamina);
      },
      nullptr);
}

void MailPanel::OnClickLink(int index, const std::string&) {
  if (!mail) return;
  // An index without a link yields no address, and nothing opens.
  if (const std::optional<std::string> address = mail->Link(index))
    engine::Global<ScreenPorts>().openPageInNotice(*address);
}

// MailView

void MailPanel::MailView::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelect;
  btn->AddClickEvent(Bind(this, &MailView::OnTap));
}

void MailPanel::MailView::OnRefresh() {
  FreshRead();
  txtName->SetText(Data()->data.Title);
  const DateTime& sent = Data()->mailTime;
  txtMailTime->SetText(_ToI18nFormate("MailDateTimeUI", sent.Year(), sent.Month(), sent.Day()));
}

void MailPanel::MailView::FreshRead() {
  ShowIf(imgRead, Data()->data.ReadFlag);
  if (parentPanel) imgIcon->SetSprite(parentPanel->sprIcons->Item(Data()->IconIndex()));
}

// The mail opens at once, without waiting for the read answer; a mail already marked read sends no
// request.
void MailPanel::MailView::OnTap() {
  if (!Data()->data.ReadFlag) {
    // Any answer may be the last of several on their way, so it draws every cell.
    MailReadProtocol::SendRPC(
        [panel = parentPanel] {
          if (panel) panel->FreshReadMarks();
        },
        Data()->data.MailID);
  }
  Click();
}

}  // namespace vorda
