// Jumps between features by the ids of the jump table, and the web pages of the notice panel.
#pragma once

#include <string>
#include <string_view>

#include "engine/object/action.h"
#include "engine/object/handle.h"

namespace vorda {
class WebView;
}  // namespace vorda

namespace vorda::UtilGame {

/// Takes the player where the jump table's row sends them: a script line, a home-base switch, the shop, a panel, and
/// then an operation or a button of that panel. An id without a row does nothing.
void GoToPanel(int id);
/// The panel is a class or a script of this build; the tables also name features that it lacks.
bool IsKnownPanel(const std::string& name);

/// Opens the notice panel on an address, with the notice's title, tabs and check box. Without a web view the panel
/// opens all the same, and loads nothing.
void OpenNoticePanel(const std::string& noticeUrl, bool isOpenNotice);
/// Opens the notice panel on the error page that comes with the game, when there is a web view.
void OpenNoticePanelError(const std::string& url, const std::string& interfaceName,
                          Action<const std::string&> callback);
void OpenURL(const std::string& url, const std::string& interfaceName, Action<const std::string&> callback);
/// Shows a page in the web view, with `callback` as its script interface. Only the addresses that `PageAddress` takes
/// are loaded, since the page gets that interface. Without a web view, nothing happens.
void LoadWebView(const std::string& url, const std::string& interfaceName, Action<const std::string&> callback);
/// Calls the page's "callJS" with the text of "_txt_Text_8".
void CallJS(Handle<WebView> webView);

/// What the web view loads for a page's address: a web address ("http://", "https://") as it stands,
/// and for one that begins with "/" the installed file of that page shipped with the game (`web/<path>` beside the
/// bundles, such as "/terms/terms.html"), as a "file://" address. Empty for any other address, and for a path that
/// would reach outside the web folder.
std::string PageAddress(std::string_view url);
/// Whether a page may be loaded into the web view.
bool IsLoadableWebPage(std::string_view url);

}  // namespace vorda::UtilGame
