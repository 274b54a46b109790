/*
 * Fetches the operators' notice, decides whether it is due, shows it in the web view and then lets
 * the sign-in go on. Show() starts FetchNoticeInfo(), which weighs the reply against the day and
 * version in the preferences; it opens the page or calls OnLogin() itself, and an opened panel
 * calls OnLogin() from its close button. OnReady() loads whatever address m_NoticeUrl holds, so
 * that must be set before the panel opens. Messages from the page gather in _CallJsStack and are
 * answered newest first as the player goes back.
 */
#include "startup/notice/notice_panel.h"

#include <algorithm>

#include "core/deployment/login_info.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "core/time/coroutine_mgr.h"
#include "core/time/date_time.h"
#include "core/util/preferences.h"
#include "design/global_design_config.h"
#include "engine/io/device.h"
#include "engine/io/http_request.h"
#include "engine/io/json.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "net/session/player_net_work.h"
#include "platform/web/web_view.h"
#include "player/player_resources.h"
#include "startup/login/login_panel.h"
#include "startup/login/server_panel.h"
#include "startup/update/dwonload_ab_config.h"
#include "startup/update/pl_update_assistant.h"
#include "ui/dialogs/network_panels.h"
#include "ui/displays/navigation.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/choices/toggle_groups.h"

namespace vorda {
namespace {

// Holds a day number as counted by Today(), or 0 after the check box is cleared.
constexpr char kNoticeKey[] = "NOTICE_KEY";
// Holds the version of the notice that was last opened, so that a higher one is shown on the same
// day.
constexpr char kNoticeID[] = "NOTICE_ID";
/// The platform id that the notice service knows a build under review by.
constexpr char kReviewPlatform[] = "911";
constexpr double kNoticeTimeOut = 15;

/// The start of a page's message, for the log, which a long one would fill: whole characters, and "..." for the rest.
std::string Quoted(const std::string& message) {
  // The limit counts bytes: a message of 80 passes unchanged, while one of 81 is cut to at most 80
  // and gets the dots.
  constexpr size_t kQuoted = 80;
  if (message.size() <= kQuoted) return message;
  return std::string(FirstBytes(message, kQuoted)) + "...";
}

// Numbers the calendar days, so the notice's day ends at midnight, not after 24 hours: 23:59 and
// 00:01 give different numbers although they are two minutes apart.
int64_t Today() { return DateTime::Now().Date().Ticks() / TimeSpan::kTicksPerDay; }

void LogFailure(const std::string& url, const std::string& reason) {
  Log::Error("download FetchNoticeInfo failed. /n{} responseCode:{}", url, reason);
}

}  // namespace

void ActivityTitleView::OnReady() {
  GridItem::OnReady();
  btn->AddClickEvent(Bind(this, &ActivityTitleView::Click));
}

void ActivityTitleView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  Time->SetText(Data().strTime);
  Title->SetText(Data().strTitle);
}

std::string NoticePanel::m_NoticeUrl = engine::FirstValue<m_NoticeUrl>();

// Keeps "no notice" apart from "bad reply". With retcode "0", an empty data object gives nothing,
// version "7" with a url gives a page of version 7, and version 7 as a bare number throws.
// FetchNoticeInfo() logs only the throw; the sign-in follows in both cases.
std::optional<NoticePage> NoticePanel::ReadNotice(const std::string& body) {
  const engine::Data reply = engine::Json::Parse(body);
  // The service speaks of success in text; a number is not its answer.
  if (!reply["retcode"].IsString()) throw engine::DataError("\"retcode\" is not a text");
  if (reply["retcode"].AsString() != "0") return std::nullopt;
  const engine::Data& data = reply["data"];
  if (!data.IsMap()) throw engine::DataError("\"data\" is no object");
  const engine::Data* version = data.Find("version");
  const engine::Data* url = data.Find("url");
  // Without both there is no notice to show, and the sign-in follows.
  if (!version || !url) return std::nullopt;
  if (!version->IsString() || !url->IsString()) throw engine::DataError("a notice names no page");
  return NoticePage{.version = Parse<int64_t>(version->AsString()), .url = url->AsString()};
}

int NoticePanel::GetLayout() const { return 1000; }

void NoticePanel::Show(bool forceShow) {
  // FetchNoticeInfo() takes this overlay down again once its request has ended.
  PlayerNetWorkBusying::Show(true);
  const std::string platform =
      PlUpdateAssistant::IsReView() ? kReviewPlatform : LoginInfo::Instance().serverConfig.platformID;
  const std::string url = Format(GlobalDesignConfig::NoticeURL().value_or(""), platform, "2");
  CoroutineMgr::Instance()->MyStartCoroutine(FetchNoticeInfo(url, forceShow));
}

// The address is taken by value because the coroutine outlives the call in Show(), whose local
// string is gone by the time the reply is logged.
Routine NoticePanel::FetchNoticeInfo(std::string url, bool forceShow) {
  const auto request = engine::HttpRequest::Get(url);
  // The sign-in waits for this request, so its time must be bounded.
  request->SetTimeout(kNoticeTimeOut);
  request->Send();
  co_await request->Finished();
  PlayerNetWorkBusying::Hide();
  bool shown = false;
  std::optional<NoticePage> notice;
  // Read once, after the wait, so that the day compared and the day stored are the same even
  // around midnight.
  const int64_t today = Today();
  if (!request->Succeeded() || !HttpResponseCode::IsResponseCompareSuccessflly(request->ResponseCode())) {
    LogFailure(url, std::to_string(request->ResponseCode()));
    UtilGame::OpenNoticePanelError(url, kScriptInterface, {});
  } else {
    // A stored day or version that is no number fails the reading too, rather than the sign-in that follows it.
    try {
      notice = ReadNotice(request->Text());
      // With day 500 and version 5 stored, an offer of version 5 on day 500 is not shown, but
      // version 6 is, and so is version 5 on day 501. If a stored value cannot be read, the
      // assignment never happens and shown stays false.
      shown = notice && (forceShow || UtilNorra::ReadPlayerPrefs<int64_t>(kNoticeKey) < today ||
                         UtilNorra::ReadPlayerPrefs<int64_t>(kNoticeID) < notice->version);
    } catch (const std::exception& error) {
      LogFailure(url, error.what());
    }
  }
  if (shown) {
    UtilGame::OpenNoticePanel(notice->url, true);
    // A forced opening is recorded as well, so a notice read through the button is not brought up
    // again that day unless its version rises.
    UtilNorra::WritePlayerPrefs(kNoticeKey, today);
    UtilNorra::WritePlayerPrefs(kNoticeID, notice->version);
  }
  // An error page also leaves shown false, so the sign-in comes up then too.
  if (!shown) OnLogin();
}

void NoticePanel::OnLogin() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  // The notice can also be opened from the server panel, and closing it ends up here; this check
  // keeps the login from being started over.
  if (ui->GetPanel<ServerPanel>() || PlayerResources::Instance()->HasLogin()) return;
  if (!ui->GetPanel<LoginPanel>()) ui->OpenWindow<LoginPanel>();
  if (LoginInfo::Instance().isSkipLogin) {
    LoginUserData& user = PlayerNetWork::Instance()->UserData();
    // Skipping the login means signing in as a user named after the device, with no input from the
    // login panel.
    user.logintype = LoginType::User;
    user.username = engine::Device::UniqueIdentifier();
    CoroutineMgr::Instance()->MyStartCoroutine(LoginPanel::RequestDefaultServerInfo());
    return;
  }
  CBEffectPool::Instance()->ClearEffects();
  LoginPanel::ShowLoginPanel();
}

void NoticePanel::ShowHyperLink(const std::string& url) {
  // Set before the window opens, because OnReady() loads the address from here.
  m_NoticeUrl = url;
  if (const Handle<NoticePanel> panel = CBGameUIManager::Instance()->OpenWindow<NoticePanel>()) {
    panel->rtfmNotice->SetActive(false);
  }
}

void NoticePanel::OnReady() {
  CBBridgePanelBase::OnReady();
  OpenUrl();
  btnClose->AddClickEvent(Bind(this, &NoticePanel::onClose));
  btnGoBack->AddClickEvent(Bind(this, &NoticePanel::GoBack));
  togTips->onValueChanged.Add(Bind(this, &NoticePanel::OnChange));
  btnBack->AddClickEvent(Bind(this, &NoticePanel::OnAcitivyNoticeBack));
  toggleGroup->m_onToggleItemSelected.Add(Bind(this, &NoticePanel::OnToggleItemSelectedCallback));
  activityNotices->OnClick = Bind(this, &NoticePanel::OnActivityNoticeClicked);
}

void NoticePanel::OpenUrl() {
  // The web view gets its area before the page is opened, so that the page is laid out in the
  // right place.
  if (const Handle<WebView> webView = WebView::Instance())
    webView->area = pageArea->GetComponent<engine::RectTransform>();
  UtilGame::OpenURL(m_NoticeUrl, kScriptInterface, Bind(this, &NoticePanel::OnJsCallNorra));
}

void NoticePanel::OnJsCallNorra(const std::string& msg) {
  btnGoBack->Source()->SetActive(true);
  // A repeated message keeps its old place: after "a=1", "b=2", "a=1" the newest is still "b=2".
  if (_CallJsStack.contains(msg)) return;
  // Once the stack is full, the flag lets only the first refused message into the log.
  // ReturnWebView() clears it when it frees a place, so a later overflow is logged again.
  if (_CallJsStack.size() < kMessagesKept) {
    _CallJsStack.insert(msg);
  } else if (!std::exchange(isRefusingMessages, true)) {
    Log::Warning("The page's message \"{}\" is not kept: {} wait for their answer already", Quoted(msg), kMessagesKept);
  }
}

void NoticePanel::GoBack() {
  const Handle<WebView> webView = WebView::Instance();
  // The web view's own history goes first; the page's messages are answered only when there is no
  // page to go back to.
  if (webView && webView->GoBack()) {
    btnGoBack->Source()->SetActive(true);
    return;
  }
  ReturnWebView();
}

void NoticePanel::ReturnWebView() {
  if (!_CallJsStack.empty()) {
    // The message's fields are split by "=": the first names the function, the second is its argument, and any
    // further ones are not passed.
    const std::string message = _CallJsStack.back();
    // Removed before the call, so that the page can send the same text again in response without
    // it being dropped as a duplicate.
    _CallJsStack.pop_back();
    isRefusingMessages = false;
    const size_t nameEnd = message.find('=');
    const Handle<WebView> webView = WebView::Instance();
    // A message without "=" names no function to call; it is used up all the same, as is one that
    // finds no web view.
    if (nameEnd != std::string::npos && webView) {
      // For "back=3=x" the separators are at 4 and 6, which gives the function "back" and the
      // argument "3". For "back=3" the second search finds nothing, the length becomes huge, and
      // substr stops at the end of the text.
      const size_t argumentEnd = message.find('=', nameEnd + 1);
      webView->CallJavascript(message.substr(0, nameEnd), message.substr(nameEnd + 1, argumentEnd - nameEnd - 1));
    }
  }
  if (_CallJsStack.empty()) btnGoBack->Source()->SetActive(false);
}

void NoticePanel::OnShow() {
  CBBridgePanelBase::OnShow();
  OnToggleItemSelectedCallback(0);
  ActivityNoticePanel->SetActive(false);
  activityNotices->SetData(listAcitvityNoticeDatas, 0);
}

void NoticePanel::OnToggleItemSelectedCallback(int index) {
  // There are two tabs, 0 for the notice and 1 for the activities; another index leaves the view
  // as it is.
  if (index != 0 && index != 1) return;
  activityNotices->Source()->SetActive(index == 1);
}

void NoticePanel::OnActivityNoticeClicked(Handle<ActivityTitleView> cell) { ShowActivityNoticeDetail(cell->Data()); }

void NoticePanel::ShowActivityNoticeDetail(const AcivityNoticeData& data) {
  ActivityNoticePanel->SetActive(true);
  txtActivityTitle->SetText(data.strTitle);
  txtActivityContent->SetText(data.strContent);
  FitScrolled(txtActivityContent, ActityNoticeScroll);
}

void NoticePanel::OnAcitivyNoticeBack() { ActivityNoticePanel->SetActive(false); }

void NoticePanel::SetData(const std::string& text) {
  txtContent->SetText(text);
  FitScrolled(txtContent, gridNotice);
}

// Call it after the text is set, since the height comes from the text. In a view 600 high, a text
// of 900 scrolls and one of exactly 600 does not.
void NoticePanel::FitScrolled(Handle<engine::Text> text, Handle<engine::ScrollView> scroll) {
  const Handle<engine::RectTransform> rect = text->GetRectTransform();
  const float height = text->PreferredHeight();
  rect->SetSize({rect->Size().x, height});
  scroll->vertical = height > scroll->GetRectTransform()->Size().y;
}

// Ticking stores today, which holds the same version back until tomorrow. Clearing stores 0, which
// is below today's number, so the next Show() finds the notice due again.
void NoticePanel::OnChange(bool isOn) { UtilNorra::WritePlayerPrefs(kNoticeKey, isOn ? Today() : int64_t{0}); }

void NoticePanel::onClose() {
  Close();
  // OnHide() and OnDispose() close the web view too, so this may run more than once for one panel.
  // They cover the ways out that do not pass through the close button.
  CloseWebView();
  OnLogin();
}

void NoticePanel::OnHide() {
  CBBridgePanelBase::OnHide();
  CloseWebView();
}

void NoticePanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  CloseWebView();
  // Unlike OnLogin(), this opens no new login panel; it only brings back one that exists.
  if (CBGameUIManager::Instance()->GetPanel<LoginPanel>() && !PlayerResources::Instance()->HasLogin()) {
    CBEffectPool::Instance()->ClearEffects();
    LoginPanel::ShowLoginPanel();
  }
}

void NoticePanel::CloseWebView() {
  if (const Handle<WebView> webView = WebView::Instance()) webView->Close();
}

}  // namespace vorda
