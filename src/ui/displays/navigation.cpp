#include "ui/displays/navigation.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <vector>

#include "core/text/text.h"
#include "design/framework/locale/to_i18n.h"
#include "design/interface/jump_panel_config.h"
#include "engine/bundle/asset_path.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "engine/ui/widgets/button.h"
#include "platform/web/web_view.h"
#include "script/vorda_lua.h"
#include "ui/displays/ports.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"
#include "ui/framework/scripted/view_script.h"
#include "ui/widgets/choices/button_group.h"
#include "ui/widgets/choices/button_group_item.h"

namespace vorda::UtilGame {
namespace {

using ExtentionBase::NotEmpty;

constexpr char kHonJinPanel[] = "HonJinPanel";
constexpr char kStorePanel[] = "StorePanel";
constexpr int kTokoyoJump = 4;
constexpr int kJournalJump = 19;
constexpr char kErrorPage[] = "/webError/webError.html";

std::vector<Any> Arguments(std::vector<int>::const_iterator from, std::vector<int>::const_iterator to) {
  return std::vector<Any>(from, to);
}

/// Presses a button that a field of the panel holds, as the player would.
void PressButtonField(Handle<ICBPanel> panel, const engine::Class& type, const std::string& name) {
  const engine::Class::Member* member = type.FindField(name);
  if (!member || member->field->type->kind != engine::Kind::Handle) return;
  const auto* held = static_cast<const engine::HandleBase*>(member->AddressIn(engine::InstanceOf(*panel)));
  const Handle<engine::Object> object = engine::Any(*held).As<Handle<engine::Object>>().value_or(nullptr);
  Handle<engine::Button> button = object.As<engine::Button>();
  if (const Handle<CBBridgeButton> bridge = object.As<CBBridgeButton>()) button = bridge->GetButton();
  if (!button) return;
  if (button->GetComponent<ButtonGroupItemEx>()) {
    if (const Handle<ButtonGroupEx> group = button->GetComponentInParent<ButtonGroupEx>(true)) group->Init();
  }
  button->onClick.Raise();
}

/// Calls what the row names on the open panel: an operation with the row's numbers, else a static one with the numbers
/// after the first, or with none where it has no parameters, else a button field, which it presses.
void RunPanelMember(Handle<ICBPanel> panel, const std::string& name, const std::vector<int>& param) {
  const engine::Instance instance = engine::InstanceOf(*panel);
  const engine::Class::Overloads overloads = instance.type->FindMethods(name);
  const auto isStatic = [](const engine::Method* method) { return method->Is(engine::Method::kStatic); };
  const auto firstStatic = std::ranges::find_if(overloads.methods, isStatic);
  if (std::ranges::any_of(overloads.methods, std::not_fn(isStatic))) {
    const std::vector<Any> arguments = Arguments(param.begin(), param.end());
    engine::CallMethod(*panel, name, arguments);
  } else if (firstStatic != overloads.methods.end()) {
    const bool takesNumbers = !(*firstStatic)->Parameters().empty() && !param.empty();
    const std::vector<Any> arguments = Arguments(takesNumbers ? param.begin() + 1 : param.end(), param.end());
    engine::CallMethod(*panel, name, arguments);
  } else {
    PressButtonField(panel, *instance.type, name);
  }
}

bool StartsWithLowercase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) { return a == std::tolower(b); });
}

/// Each step names a file or a folder by letters, digits, '-', '_' and '.', and none begins with a dot, so that no
/// step goes up, stays or hides, and nothing in it means more in a "file://" address ('%', '?', '#'): the path cannot
/// leave the folder it is read in.
bool IsPlainRelativePath(std::string_view path) {
  if (path.empty()) return false;
  for (const auto step : std::views::split(path, '/')) {
    const std::string_view name(step.begin(), step.end());
    const auto plain = [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
    };
    if (name.empty() || name.front() == '.' || !std::ranges::all_of(name, plain)) return false;
  }
  return true;
}

/// A jump names the hub as the screen to go back to. Where the screen that jumped had taken the home base's window's
/// place and has closed, the window comes back first, so that what the jump opens over it, or in its place, leads back
/// to it rather than to a home base with nothing on it.
void BringBackHomeWindow() {
  const ScreenPorts& ports = engine::Global<ScreenPorts>();
  if (!ports.isHomeLoaded() || CBGameUIManager::Instance()->HaveFullScreenPanel()) return;
  if (!ports.isHomeWindowOpen()) ports.reopenHomeWindow();
}

}  // namespace

std::string PageAddress(std::string_view url) {
  if (StartsWithLowercase(url, "https://") || StartsWithLowercase(url, "http://")) return std::string(url);
  if (!url.starts_with('/') || !IsPlainRelativePath(url.substr(1))) return {};
  return engine::File::ToUrl(engine::Folders::FindContent(engine::AssetPath::Key("web" + std::string(url))));
}

bool IsKnownPanel(const std::string& name) {
  const engine::Class* type = engine::FindClass(name);
  return (type && type->IsA(engine::ClassOf<ICBPanel>())) || VordaLua::ReadFile(ViewScript::PathOf(name));
}

void GoToPanel(int id) {
  const JumpPanelConfig* row = JumpPanelConfig::_()->GetData(id);
  if (!row) return;
  BringBackHomeWindow();
  if (row->PanelName == "lua") {
    VordaLua::DoString(row->FuncName);
    return;
  }
  const bool hasPanel = NotEmpty(row->PanelName);
  const ScreenPorts& ports = engine::Global<ScreenPorts>();
  bool switched = false;
  if (row->HonjinID != 0) {
    const HonJinTopology zone{row->HonjinID};
    if (zone != ports.homeScene()) {
      ports.jumpHomeTo(zone);
      if (hasPanel) ports.setHomeJumpPanel(row->PanelName);
      switched = true;
    }
  }
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (row->PanelName == kStorePanel && row->Param.size() >= 2) {
    // The shop page of such a jump returns to a panel of this name, which none has.
    GoToShop(row->Param[0], row->Param[1], "StorePanel_Jump", 0);
    return;
  }
  if (id == kTokoyoJump) {
    ports.goToTokoyo();
  } else if (!switched && hasPanel && IsKnownPanel(row->PanelName)) {
    // A row may name a panel with neither a class nor a script, and opening one of those throws.
    ui->OpenWindow(row->PanelName, kHonJinPanel, true, true);
  }
  if (row->PanelName == kHonJinPanel && row->HonjinID == 0) {
    if (const Handle<CBLuaPanel> home = ui->GetPanel(kHonJinPanel).As<CBLuaPanel>()) home->ExcAction("onHonJin");
  }
  if (row->PanelName != kHonJinPanel) ports.closePortrait();
  if (id == kJournalJump) {
    ports.openJournal();
    return;
  }
  if (row->PanelName == "StoreItemDetailPanel" && row->FuncName == "ShowQuickBuyItem") {
    if (!row->Param.empty()) ShowBuyItem(row->Param[0], nullptr, false);
    return;
  }
  if (!NotEmpty(row->FuncName)) return;
  if (const Handle<ICBPanel> panel = ui->GetPanel(row->PanelName)) RunPanelMember(panel, row->FuncName, row->Param);
}

bool IsLoadableWebPage(std::string_view url) { return !PageAddress(url).empty(); }

void OpenNoticePanel(const std::string& noticeUrl, bool) { engine::Global<ScreenPorts>().openNotice(noticeUrl); }

void OpenNoticePanelError(const std::string&, const std::string&, Action<const std::string&>) {
  if (!WebView::Instance()) return;
  OpenNoticePanel(kErrorPage, true);
}

void OpenURL(const std::string& url, const std::string& interfaceName, Action<const std::string&> callback) {
  LoadWebView(url, interfaceName, std::move(callback));
}

void LoadWebView(const std::string& url, const std::string& interfaceName, Action<const std::string&> callback) {
  const Handle<WebView> webView = WebView::Instance();
  const std::string address = PageAddress(url);
  if (!webView || address.empty()) return;
  if (callback) webView->AddJavascriptInterface(interfaceName, std::move(callback));
  webView->Show();
  webView->Load(address);
}

void CallJS(Handle<WebView> webView) {
  if (webView) webView->CallJavascript("callJS", ToI18n("_txt_Text_8"));
}

}  // namespace vorda::UtilGame
