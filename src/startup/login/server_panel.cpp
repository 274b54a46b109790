/*
 * Drives the screen between the account sign-in and the game: it shows the chosen server, fetches
 * the server list, and starts the login. The choice lives in the session's user data and is
 * reached through Chosen(), so a tap in the list, the label and Login() all work on one value.
 * RequestServerList() fills the two lists, and FreshServerList() sorts one of them and hands it to
 * the grid. Login() ends in a success, a refusal with a code or a network failure, and each of
 * these takes down the busy overlay that Login() put up.
 */
#include "startup/login/server_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/stage/stage_manager.h"
#include "core/deployment/login_info.h"
#include "core/time/coroutine_mgr.h"
#include "core/util/preferences.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/io/device.h"
#include "engine/io/http_request.h"
#include "engine/io/json.h"
#include "engine/object/enum_names.h"
#include "engine/ui/canvas/image.h"
#include "net/records/result_codes.h"
#include "net/session/player_net_work.h"
#include "platform/sdk/bridges/harl_manager.h"
#include "platform/sdk/sdk_base.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/services/notification.h"
#include "platform/services/stat_log_manager.h"
#include "platform/services/upload_mgr.h"
#include "platform/sound/sound_manager.h"
#include "platform/web/web_view.h"
#include "player/player_resources.h"
#include "startup/login/account_logic.h"
#include "startup/login/login_panel.h"
#include "startup/login/main_loading_panel.h"
#include "startup/notice/notice_panel.h"
#include "startup/opening/op_video_panel.h"
#include "startup/update/pl_update_assistant.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/network_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/holders/holders.h"

namespace vorda {
namespace {

constexpr char kServerKey[] = "SERVER_KEY";
constexpr int kLayout = 100;

// Gives a reference into the session's user data, so assigning to it changes the choice for the
// whole session. OnAccountBtnClick() destroys that session, so fetch the reference anew instead of
// keeping it.
std::optional<ServerInfo>& Chosen() { return PlayerNetWork::Instance()->UserData().serverInfo; }

void CountLoginFailure() {
  if (const Handle<SDKManager> sdk = SDKManager::Instance()) sdk->PreventionAvalancheLoginFail();
}

/// The editions that sign in through the account server, whose display code the panel shows.
bool ShowsAccountCode() {
  const Handle<SDKManager> sdk = SDKManager::Instance();
  const SDKManager::ESDKType edition = sdk ? sdk->SdkType : SDKManager::kEdition;
  return edition == SDKManager::ESDKType::GoogleSDK || edition == SDKManager::ESDKType::IOSIAP;
}

// The upload runs as a coroutine of its own and its result is not looked at, so the panel goes on
// whether or not the event gets through.
void SendEvent(UploadMgr::UploadEvent event) {
  CoroutineMgr::Instance()->MyStartCoroutine(
      UploadMgr::Upload(event, engine::Device::UniqueIdentifier(), std::nullopt, std::nullopt, {}, {}));
}

}  // namespace

void ServerView::OnReady() {
  GridItem::OnReady();
  btnClick->AddClickEvent(Bind(this, &ServerView::Click));
}

void ServerView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  // The icons belong to the panel, so the row asks it to choose one, and rows and the selected
  // server follow the same rule for unknown states.
  parentPanel->ShowState(imgState, Data().status);
  imgNew->SetActive(Data().isNew);
  txtName->SetText(Data().name);
}

int ServerPanel::GetLayout() const { return kLayout; }

void ServerPanel::Hide() {
  if (const Handle<CBGameUIManager> ui = CBGameUIManager::Instance(); ui && ui->GetPanel<ServerPanel>()) {
    ui->CloseWindow<ServerPanel>();
  }
}

void ServerPanel::OnReady() {
  btnAccount->AddClickEvent(Bind(this, &ServerPanel::OnAccountBtnClick));
  btnChangeServer->AddClickEvent(
      Bind(this, [this] { CoroutineMgr::Instance()->MyStartCoroutine(RequestServerList()); }));
  btnRecommend->AddClickEvent(Bind(this, [this] { FreshServerList(false); }));
  btnAll->AddClickEvent(Bind(this, [this] { FreshServerList(true); }));
  btnStartGame->AddClickEvent(Bind(this, &ServerPanel::Login));
  btnClose->AddClickEvent(Bind(this, [this] { rectServerList->SetActive(false); }));
  btnNotice->AddClickEvent([] { NoticePanel::Show(true); });
  btnOpVideo->AddClickEvent([] { OPVideoPanel::ForceShow({}); });
  gridGroup->OnClick = Bind(this, &ServerPanel::OnGridClick);
  SendEvent(UploadMgr::UploadEvent::selectserver);
  // With no server chosen, this only raises the "choose_server" tip and the panel stays usable.
  if (LoginInfo::Instance().isSkipLogin) Login();
  if (ShowsAccountCode()) {
    txtAccountID->SetText(_ToI18nFormate("_txt_JAPAN_TXTACCOUNTID", AccountLogic::Instance()->Showaccount()));
  }
  StageManager::walkID = -1;
}

void ServerPanel::OnShow() {
  // The login panel is only hidden here, not closed; OnAccountBtnClick() relies on showing it
  // again.
  LoginPanel::HideLoginPanel();
  FreshServerInfo();
}

void ServerPanel::OnDeviceLoginConnect() {}

void ServerPanel::FreshServerInfo() {
  const std::optional<ServerInfo>& server = Chosen();
  txtSelectedServer->SetText(server ? server->name : "");
  for (const Handle<engine::Image>& image : {imgState, imgState1}) {
    // The image is switched on before ShowState() is called, because that call may switch it off
    // again for a state without an icon. In the other order such an image would reappear with an
    // old sprite.
    image->GetGameObject()->SetActive(server.has_value());
    if (server) ShowState(image, server->status);
  }
}

void ServerPanel::ShowState(Handle<engine::Image> image, ServerStatus status) const {
  // A negative state turns into a huge index here, so one comparison covers both ends. With three
  // sprites, states 0 to 2 can show an icon, while 3 and -1 hide the image, as does an empty slot.
  const auto index = static_cast<size_t>(status);
  // A status that the client does not know shows no icon.
  const bool known = index < sprStates->sprite.size() && sprStates->sprite[index];
  image->GetGameObject()->SetActive(known);
  if (known) image->SetSprite(sprStates->Item(static_cast<int>(index)));
}

void ServerPanel::FreshServerList(bool isAll) {
  rectServerList->SetActive(true);
  allInfo->SetActive(isAll);
  recommendInfo->SetActive(!isAll);
  std::vector<ServerInfo>& shown = isAll ? allList : recommendList;
  // Sorts the member itself, not a copy. Servers that compare equal keep the order in which they
  // arrived, so they do not jump about between refreshes.
  std::ranges::stable_sort(shown, std::less<>());
  gridGroup->SetData(shown, 0);
}

void ServerPanel::OnGridClick(Handle<ServerView> view) {
  // The choice must be written before FreshServerInfo() runs, since that reads it back through
  // Chosen(). Only the id goes to the preferences.
  Chosen() = view->Data();
  UtilNorra::WritePlayerPrefs(kServerKey, view->Data().id);
  rectServerList->SetActive(false);
  FreshServerInfo();
}

Routine ServerPanel::RequestServerList() {
  // The panel may go away while the request is running, so this handle is tested after the wait,
  // before any member is touched.
  const Handle<ServerPanel> self = this;
  PlayerNetWorkBusying::Show(true);
  // Used only to build the address, before the coroutine is suspended. The session may be
  // destroyed during the wait, so do not use this reference after it.
  LoginUserData& user = PlayerNetWork::Instance()->UserData();
  const auto request =
      engine::HttpRequest::Get(LoginInfo::Instance().GetServerListURL(user.AccountInfo(), user.AreaId()));
  request->Send();
  co_await request->Finished();
  // Comes before every exit below, so that neither a failed request, an unreadable reply nor a
  // vanished panel leaves the overlay up.
  PlayerNetWorkBusying::Hide();
  if (!request->Succeeded()) {
    TipsToolPanel::Show(ToI18n("network_abnormal_cannot_get_server_list"), -1);
    co_return;
  }
  std::vector<ServerInfo> all;
  try {
    all = ServerInfo::ParseServerList(request->Text());
  } catch (const std::exception&) {
    // The lists keep what they had.
    TipsToolPanel::Show(ToI18n("network_abnormal_cannot_get_server_list"), -1);
    co_return;
  }
  if (!self) co_return;
  allList = std::move(all);
  // The copy below appends, so without this a second request would list each recommended server
  // twice. The entries are copies, which lets the two lists be sorted independently.
  recommendList.clear();
  std::ranges::copy_if(allList, std::back_inserter(recommendList), &ServerInfo::isRecommend);
  FreshServerList(true);
}

void ServerPanel::Login() {
  if (const Handle<SoundManager> sound = SoundManager::Instance()) sound->PlayUISFX("ui_card1");
  const Handle<SDKManager> sdk = SDKManager::Instance();
  // The SDK can hold back the login; the tap then has no effect beyond its sound.
  if (sdk && !sdk->IsCanCallLogin()) return;
  if (!Chosen()) {
    TipsToolPanel::Show(ToI18n("choose_server"), -1);
    return;
  }
  PlayerNetWorkBusying::Show(true);
  PlayerNetWork::Instance()->LoginByUserData(false, Bind(this, &ServerPanel::OnLoginSuccess),
                                             Bind(this, &ServerPanel::OnLoginFail), [] {
                                               PlayerNetWorkBusying::Hide();
                                               TipsToolPanel::Show(ToI18n("network_abnormal_cannot_login_server"), -1);
                                               CountLoginFailure();
                                             });
  // These steps follow the start of the login, not its success, so they are not undone when the
  // server refuses it.
  Notification::ClearLocalNotifications();
  SendEvent(UploadMgr::UploadEvent::startgame);
  if (const Handle<WebView> page = WebView::Instance()) page->Close();
}

void ServerPanel::OnLoginSuccess() {
  CBGameUIManager::Instance()->RemoveConstSortingOrder("NoticePanel");
  MainLoadingPanel::Show();
  StatLogManager::CrashPush();
  PlayerNetWorkBusying::Hide();
  PlayerNetWork::Instance()->CleanCallback();
  const Handle<PlayerResources> player = PlayerResources::Instance();
  // The id is sent as text, not as a number: player 1234 becomes "role_id": "1234".
  const engine::Data role(
      engine::Data::Map{{"role_id", std::to_string(player->PlayerId())}, {"role_name", player->PlayerName()}});
  if (const Handle<SDKManager> sdk = SDKManager::Instance()) {
    sdk->Bridge().SubmitUserData(engine::Json::Write(role));
    sdk->PreventionAvalancheLoginSuccess();
  }
}

void ServerPanel::OnLoginFail(int16_t errorCode) {
  PlayerNetWorkBusying::Hide();
  const auto code = static_cast<LoginErrCode>(errorCode);
  if (code == LoginErrCode::LOGIN_ERR_GAMEVERSION) {
    DialogPanel::Show(ToI18n("GameVersionError"), ToI18n("_txt_ClickGo"), std::nullopt, &PlUpdateAssistant::NewBundle,
                      nullptr, "");
  } else if (code == LoginErrCode::LOGIN_ERR_CHECK_FAIL) {
    HarlManager::RestartAuthorize();
  } else {
    // The name is looked up by the unsigned value, but the fallback prints the signed one: -1 is
    // looked up as 65535 and, if that has no name, the text key is "-1".
    const std::string name = engine::EnumOf<LoginErrCode>().NameOf(static_cast<uint16_t>(errorCode));
    PopTipsPanel::Show(ToI18n(name.empty() ? std::to_string(errorCode) : name), nullptr);
  }
  // Reached from all three branches, so a version mismatch or a failed check counts as a login
  // failure too.
  CountLoginFailure();
}

void ServerPanel::OnAccountBtnClick() {
  UtilNorra::Init();
  if (PlayerNetWork::HasInstance()) {
    // The session's data is cleaned while the object still exists; after Destroy() there would be
    // nothing left to clean.
    PlayerNetWork::Instance()->CleanDataBeforeDestroy();
    PlayerNetWork::Destroy();
  }
  UtilNorra::DeleteKey(kServerKey);
  Close();
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  // The login panel may still be there, hidden by OnShow(), so it is opened only when missing and
  // shown in both cases.
  if (!ui->GetPanel<LoginPanel>()) ui->OpenWindow<LoginPanel>();
  LoginPanel::ShowLoginPanel();
}

}  // namespace vorda
