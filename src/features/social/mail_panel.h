// The mailbox: the player's mails, the one chosen with its text, links and attachments, and taking them.
#pragma once

#include <memory>
#include <optional>

#include "player/mail.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class SpriteMono;

class ButtonLink;
class CBBridgeButton;
struct CBEvent;

/// The list is built from the store when the panel shows, and again when a reconnect's login has brought the mails
/// anew; otherwise cells and detail change only through the panel's own requests.
class MailPanel : public CBBridgePanelBase {
 public:
  class MailView : public GridItem<std::shared_ptr<Mail>, MailPanel> {
   public:
    BIND Handle<CBBridgeButton> btn;
    BIND Handle<engine::Text> txtName;
    BIND Handle<engine::Text> txtMailTime;
    BIND Handle<engine::Image> imgIcon;
    BIND_INACTIVE Handle<RectTransform> imgRead;
    BIND_INACTIVE Handle<RectTransform> imgSelect;

    void FreshRead();

   protected:
    void OnReady() override;
    /// The read state, the title and the date, as after a take the icon no longer tells of items waiting.
    void OnRefresh() override;

   private:
    /// Tells the server that the player has read the cell's mail, unless she had before, and then shows it.
    void OnTap();
  };

  void Fresh();
  void FreshBtnReward(const Mail& shown);
  /// Draws the detail and the read state of every cell again from the store.
  void FreshReadMarks();

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<GridListPanel<MailView>> gridMail;
  BIND_INACTIVE Handle<RectTransform> detailInfo;
  BIND Handle<engine::Text> txtTitle;
  BIND Handle<engine::Text> txtRemainTime;
  BIND Handle<ButtonLink> btnContent;
  BIND Handle<UList<ItemTips>> rewardList;
  BIND_INACTIVE Handle<CBBridgeButton> btnReward;
  BIND_INACTIVE Handle<RectTransform> imgReceived;
  BIND Handle<CBBridgeButton> btnRewardAll;
  /// The list's icons, by `Mail::IconIndex`: read, read with items, unread, unread with items.
  BIND Handle<SpriteMono> sprIcons;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;

 private:
  /// Lists the store's mails and shows the one of that id, or the first.
  void TakeMails(std::optional<int64_t> shownID);
  /// Lists the mails again when a reconnect's login has brought them anew.
  void OnMailsChanged(const CBEvent&);
  /// Shows the cell's mail, whether the player tapped it or the list chose it as it opened.
  void OnClick(Handle<MailView> view);
  void OnReward();
  void OnRewardAll();
  void OnClickLink(int index, const std::string& linkID);

  /// The mail shown in the detail area.
  std::shared_ptr<Mail> mail;
  SharedList<std::shared_ptr<Mail>> mails;
  bool isIncludeStamina = false;
};

}  // namespace vorda
