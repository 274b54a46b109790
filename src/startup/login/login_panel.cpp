#include "startup/login/login_panel.h"

#include "battle/numeric/zion.h"
#include "core/events/world_event.h"
#include "core/time/coroutine_mgr.h"
#include "core/util/preferences.h"
#include "design/framework/locale/i18n.h"
#include "design/framework/locale/to_i18n.h"
#include "design/game_design.h"
#include "engine/io/device.h"
#include "engine/io/http_request.h"
#include "engine/io/json.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/ui/canvas/image.h"
#include "home/hub/hon_jin_god.h"
#include "net/session/player_net_work.h"
#include "net/session/server_info.h"
#include "platform/sdk/sdk_base.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/services/upload_mgr.h"
#include "player/player_resources.h"
#include "startup/login/account_logic.h"
#include "startup/login/login_info.h"
#include "startup/login/server_panel.h"
#include "startup/update/pl_update_assistant.h"
#include "story/prologue/head_story_manager.h"
#include "ui/dialogs/network_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr char kServerKey[] = "SERVER_KEY";
constexpr char kSdkLoginEvent[] = "3rd_party_sdk_login";
constexpr char kSdkLogoutEvent[] = "3rd_party_sdk_logout";

Handle<LoginPanel> OpenPanel() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  return ui ? ui->GetPanel<LoginPanel>() : nullptr;
}

SDKManager::ESDKType Edition() {
  const Handle<SDKManager> sdk = SDKManager::Instance();
  return sdk ? sdk->SdkType : SDKManager::kEdition;
}

bool IsStoreEdition() {
  const SDKManager::ESDKType edition = Edition();
  return edition == SDKManager::ESDKType::GoogleSDK || edition == SDKManager::ESDKType::IOSIAP;
}

/// The account's default server, or nothing when the reply is not one.
std::optional<ServerInfo> DefaultServerOf(const engine::HttpRequest& request) {
  if (!request.Succeeded()) return std::nullopt;
  const std::optional<engine::Data> reply = engine::Json::TryParse(request.Text());
  if (!reply || !reply->IsMap()) return std::nullopt;
  const engine::Data* retcode = reply->Find("retcode");
  const engine::Data* data = reply->Find("data");
  if (!retcode || !retcode->IsString() || retcode->AsString() != "0") return std::nullopt;
  if (!data || !data->IsList() || data->AsList().empty()) return std::nullopt;
  try {
    return ServerInfo::ParseServerInfo(data->AsList().front());
  } catch (const std::exception& error) {
    Log::Warning("The default server cannot be read: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

bool& LoginPanel::isFirstEnterLogin() {
  struct Flag {
    bool value = true;
  };
  return engine::Global<Flag>().value;
}

void LoginPanel::OnReady() {
  if (const Handle<PlUpdateAssistant> updater = PlUpdateAssistant::Instance()) updater->DestroyUpdateAssistant();
  WorldEvent::RegisterEvent(kSdkLoginEvent, Bind(this, &LoginPanel::OnSdkLogin));
  WorldEvent::RegisterEvent(kSdkLogoutEvent, Bind(this, &LoginPanel::OnSdkLogout));
  if (const Handle<SDKManager> sdk = SDKManager::Instance()) sdk->InitSDK();
  btnCancel->AddClickEvent(Bind(this, &LoginPanel::CancelQueue));
  buildVersion->SetText(_ToI18nFormate("buildVersion", LoginInfo::Instance().Version(), PlUpdateAssistant::ABVer()));
  HonJinGod::_is_opened() = false;
  // TODO(OPVideoPanel): Show it, and start the table load from its completion action.
  CoroutineMgr::Instance()->MyStartCoroutine(InitConfig(PlUpdateAssistant::IsUpdateABFinish()));
}

void LoginPanel::OnShow() {
  imgBar->SetFillAmount(0);
  txtSpeed->SetText("");
  if (engine::Device::Reachability() == engine::NetworkReachability::NotReachable) {
    txtTips->SetText(ToI18n("update_fail_network_disabled"));
    return;
  }
  PlayerResources::Instance()->HasLogin = false;
  // TODO(PaintingMgr): SafeClose.
}

void LoginPanel::OnDispose() {
  WorldEvent::UnRegisterEvent(kSdkLoginEvent, Bind(this, &LoginPanel::OnSdkLogin));
  WorldEvent::UnRegisterEvent(kSdkLogoutEvent, Bind(this, &LoginPanel::OnSdkLogout));
  ServerPanel::Hide();
}

Routine LoginPanel::InitConfig(bool forceinit) {
  const Handle<LoginPanel> self = this;
  txtTips->SetText(ToI18n("initializing_config"));
  GameDesign::LoadConfigsBegin(forceinit);
  const auto progress = [self](int index, int total) {
    if (self) self->imgBar->SetFillAmount(static_cast<float>(index) / static_cast<float>(total));
  };
  if (forceinit) {
    co_await GameDesign::ReinitWithAsync(progress, true);
    I18n::Instance()->Reinit();
    Zion::Reinit();
  } else {
    co_await GameDesign::InitWithAsync(progress, false);
    I18n::Instance()->Init(false);
    Zion::Init();
  }
  GameDesign::LoadConfigsEnd();
  co_await engine::NextFrame();
  HonJinGod::Instance()->LoadInstance();
  CoroutineMgr::Instance()->MyStartCoroutine(UploadMgr::Upload(UploadMgr::UploadEvent::finishconfigload,
                                                               engine::Device::UniqueIdentifier(), std::nullopt,
                                                               std::nullopt, {}, {}));
  co_await engine::NextFrame();
  if (!self) co_return;
  hotUpdateInfo->SetActive(false);
  if (const Handle<SDKManager> sdk = SDKManager::Instance()) sdk->InitConfigFinish();
  if (!HeadStoryManager::IsOver()) {
    HeadStoryManager::EnterHeadStory();
    co_return;
  }
  // TODO(NoticePanel): Show(false), after which it calls ShowLoginPanel.
  ShowLoginPanel();
  isFirstEnterLogin() = false;
}

void LoginPanel::ShowLoginPanel() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (!ui) return;
  const Handle<LoginPanel> panel = ui->GetPanel<LoginPanel>();
  if (!panel) {
    ui->OpenWindow<LoginPanel>();
    return;
  }
  if (IsStoreEdition()) {
    AccountLogic::Instance()->InheritloginLogic();
  } else if (const Handle<SDKManager> sdk = SDKManager::Instance()) {
    // TODO(LoginPanel): the own account's and the Harl publisher's sign-in nodes.
    sdk->Bridge().Login(SDKManager::ESDKLoginType::None);
  }
}

void LoginPanel::HideLoginPanel() {
  if (const Handle<LoginPanel> panel = OpenPanel()) panel->JapanLoginPanel->SetActive(false);
}

Routine LoginPanel::RequestDefaultServerInfo() {
  const Handle<SDKManager> sdk = SDKManager::Instance();
  if (sdk && !sdk->IsCanCallLogin()) co_return;
  PlayerNetWorkBusying::Show(true);
  LoginUserData& user = PlayerNetWork::Instance()->UserData();
  std::string serverID = UtilNorra::ReadPlayerPrefs<std::string>(kServerKey);
  if (serverID.empty()) serverID = "-1";
  const auto request =
      engine::HttpRequest::Get(LoginInfo::Instance().GetDefaultServerURL(user.AccountInfo(), serverID, user.AreaId));
  request->Send();
  co_await request->Finished();
  const std::optional<ServerInfo> server = DefaultServerOf(*request);
  if (server) {
    user.serverInfo = *server;
    if (server->id != serverID) UtilNorra::WritePlayerPrefs(kServerKey, server->id);
    HideLoginPanel();
    if (const Handle<ServerPanel> panel = CBGameUIManager::Instance()->OpenWindow<ServerPanel>()) {
      panel->FreshServerInfo();
    }
    if (sdk) sdk->PreventionAvalancheLoginSuccess();
  } else {
    TipsToolPanel::Show(ToI18n("network_abnormal_cannot_get_server"), -1);
    if (sdk) sdk->PreventionAvalancheLoginFail();
  }
  PlayerNetWorkBusying::Hide();
}

void LoginPanel::ShowQueue(int que) {
  const Handle<LoginPanel> panel = OpenPanel();
  if (!panel) return;
  if (que == 0) {
    panel->LoginQueue->SetActive(false);
    PlayerNetWorkBusying::Show(true);
    return;
  }
  panel->LoginQueue->SetActive(true);
  panel->_txt_LoginQueue->SetText(_ToI18nFormate("LoginQueue", que));
  PlayerNetWorkBusying::Hide();
  ServerPanel::Hide();
}

void LoginPanel::CancelQueue() {
  LoginQueue->SetActive(false);
  CBGameUIManager::Instance()->OpenWindow<ServerPanel>();
  PlayerNetWork::Instance()->Disconnect();
}

void LoginPanel::OnSdkLogin(const CBEvent&) { CoroutineMgr::Instance()->MyStartCoroutine(RequestDefaultServerInfo()); }

void LoginPanel::OnSdkLogout(const CBEvent&) { ShowLoginPanel(); }

}  // namespace vorda
