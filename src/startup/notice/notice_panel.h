#pragma once

#include <tsl/ordered_set.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class ScrollView;
class Text;
class Toggle;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class CBBridgeLabel;
class NoticePanel;
class ToggleItemGroup;

/// One activity notice of the notice panel's second tab.
struct AcivityNoticeData {
  std::string strTime;
  std::string strTitle;
  std::string strContent;
};

/// What the notice service offers: the page and its version.
struct NoticePage {
  int64_t version = 0;
  std::string url;
};

/// A line of the activity notices: its time and title. A tap shows its content.
class ActivityTitleView : public GridItem<AcivityNoticeData, NoticePanel> {
 public:
  BIND Handle<CBBridgeButton> btn;
  BIND Handle<CBBridgeLabel> Time;
  BIND Handle<CBBridgeLabel> Title;

 protected:
  void OnReady() override;
  void OnData() override;
};

/// The operators' notice page, which the player meets on the way in: once a day, again whenever its version rises,
/// and whenever a notice button asks. The page shows in the web view over the panel, which speaks to it through the
/// script interface "OnJsCallNorra"; without a web view the panel opens with nothing loaded. When the notice is
/// closed, or none is due, the sign-in comes up.
class NoticePanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static constexpr char kScriptInterface[] = "OnJsCallNorra";
  /// A page that behaves leaves a few messages to be answered; one that does not is heard no further, or its stream of
  /// distinct messages would grow the stack without end and the panel with it.
  static constexpr size_t kMessagesKept = 100;

  /// Asks the notice service, and opens the page when it is due or `forceShow` says so.
  static void Show(bool forceShow);
  static Routine FetchNoticeInfo(std::string url, bool forceShow);
  /// The page of a reply of the notice service, or nothing when it is not one. Throws when it cannot be read.
  static std::optional<NoticePage> ReadNotice(const std::string& body);
  /// Goes on to the sign-in, unless the player is past it.
  static void OnLogin();
  /// Opens any address in the panel, as mail links do: the page alone, without the notice's title, its tabs and the
  /// check box that holds the notice back for the day.
  static void ShowHyperLink(const std::string& url);
  /// What the panel loads when it becomes ready.
  static std::string m_NoticeUrl;

  void OpenUrl();
  /// A message from the page: "name=argument" asks for that function of the page to be called with the argument
  /// when the player goes back.
  void OnJsCallNorra(const std::string& msg);
  /// Back a page, else answers the newest message.
  void GoBack();
  void ReturnWebView();
  void OnToggleItemSelectedCallback(int index);
  void OnActivityNoticeClicked(Handle<ActivityTitleView> cell);
  void ShowActivityNoticeDetail(const AcivityNoticeData& data);
  void OnAcitivyNoticeBack();
  void SetData(const std::string& text);
  void OnChange(bool isOn);
  void onClose();

  BIND Handle<engine::Toggle> togTips;
  BIND Handle<engine::ScrollView> gridNotice;
  BIND Handle<engine::Text> txtContent;
  BIND Handle<CBBridgeButton> btnClose;
  BIND_INACTIVE Handle<CBBridgeButton> btnGoBack;
  BIND Handle<ToggleItemGroup> toggleGroup;
  BIND_INACTIVE Handle<GridListPanel<ActivityTitleView>> activityNotices;
  BIND_INACTIVE Handle<GameObject> ActivityNoticePanel;
  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<engine::Text> txtActivityTitle;
  BIND Handle<engine::Text> txtActivityContent;
  BIND Handle<engine::ScrollView> ActityNoticeScroll;
  /// The notice's own parts: its title, its tabs and the check box.
  BIND Handle<GameObject> rtfmNotice;
  /// Where the web view lays the page.
  BIND Handle<GameObject> pageArea;

  /// Messages of the page, newest last, none twice.
  TRANSIENT tsl::ordered_set<std::string> _CallJsStack;
  /// Nothing fills the second tab yet.
  TRANSIENT std::vector<AcivityNoticeData> listAcitvityNoticeDatas;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

 private:
  static void CloseWebView();

  /// The page's messages are not kept while the stack is full; the first of them is logged.
  bool isRefusingMessages = false;
  /// Fits a text's height and lets its scroll view scroll only when it is taller.
  static void FitScrolled(Handle<engine::Text> text, Handle<engine::ScrollView> scroll);
};

}  // namespace vorda
