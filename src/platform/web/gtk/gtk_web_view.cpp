// The web view of desktop Linux: a WebKitGTK view in an undecorated GTK window, kept over its place on the game's
// window. It is a module of its own, which the game loads only when it runs in a window, since the toolkit costs
// every program that links it tens of megabytes and a tenth of a second.
#include <gdk/gdkx.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/web/web_view_backend.h"

namespace vorda {
namespace {

/// Where WebKitGTK gives the pages the channels of its script message handlers.
constexpr char kPlatformChannels[] = "window.webkit.messageHandlers";
/// How long a frame lets the toolkit work: a page that posts without end keeps it busy for as long as it is let.
constexpr std::chrono::milliseconds kPumpBudget{4};

class GtkWebView final : public WebViewBackend {
 public:
  GtkWebView(const std::string& dataFolder, const std::string& cacheFolder) {
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
        "base-data-directory", dataFolder.c_str(), "base-cache-directory", cacheFolder.c_str(), nullptr);
    context = webkit_web_context_new_with_website_data_manager(data);
    g_object_unref(data);
  }

  ~GtkWebView() override {
    Close();
    g_object_unref(context);
  }

  void AddJavascriptInterface(const std::string& name, MessageHandler onMessage) override {
    OpenView();
    const bool isNew = !handlers.contains(name);
    handlers[name] = std::move(onMessage);
    if (!isNew) return;
    // The signal is connected before the name is registered, so that no message comes without a listener.
    const std::string signal = "script-message-received::" + name;
    g_signal_connect_data(content, signal.c_str(), G_CALLBACK(&GtkWebView::OnScriptMessage), new Channel{this, name},
                          &GtkWebView::FreeChannel, GConnectFlags{});
    webkit_user_content_manager_register_script_message_handler(content, name.c_str());
    // The pages call `name.postMessage(text)`, as they would on any platform.
    WebKitUserScript* script = webkit_user_script_new(PageScripts::Interface(name, kPlatformChannels).c_str(),
                                                      WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
  }

  void Show() override {
    OpenView();
    isShown = true;
  }

  void Load(const std::string& url) override {
    OpenView();
    webkit_web_view_load_uri(view, url.c_str());
  }

  void Close() override {
    isShown = false;
    shownFrame.reset();
    handlers.clear();
    inbox.clear();
    if (!window) return;
    gtk_widget_destroy(window);
    g_object_unref(content);
    window = nullptr;
    view = nullptr;
    content = nullptr;
  }

  bool GoBack() override {
    if (!view || !webkit_web_view_can_go_back(view)) return false;
    webkit_web_view_go_back(view);
    return true;
  }

  bool CanGoBack() const override { return view && webkit_web_view_can_go_back(view); }

  void CallJavascript(const std::string& function, const std::string& argument) override {
    if (!view) return;
    const std::string script = PageScripts::Call(function, argument);
    webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
  }

  void Place(std::optional<WebViewFrame> frame) override {
    if (!window || !isShown || !frame || frame->width <= 0 || frame->height <= 0) {
      if (window) gtk_widget_hide(window);
      shownFrame.reset();
      return;
    }
    if (shownFrame == frame) return;
    if (!shownFrame || shownFrame->x11Window != frame->x11Window) StandAbove(frame->x11Window);
    gtk_window_move(GTK_WINDOW(window), frame->x, frame->y);
    gtk_window_resize(GTK_WINDOW(window), frame->width, frame->height);
    webkit_web_view_set_zoom_level(view, frame->zoom);
    gtk_widget_show_all(window);
    shownFrame = frame;
  }

  void Pump() override {
    const auto deadline = std::chrono::steady_clock::now() + kPumpBudget;
    while (g_main_context_iteration(nullptr, FALSE) && std::chrono::steady_clock::now() < deadline) {
    }
    // The messages reach the game only now, outside the toolkit's callbacks, and a handler may close the view.
    for (auto& [name, message] : std::exchange(inbox, {})) {
      const auto handler = handlers.find(name);
      if (handler == handlers.end()) continue;
      const MessageHandler call = handler->second;
      call(message);
    }
  }

 private:
  struct Channel {
    GtkWebView* owner;
    std::string name;
  };

  static void OnScriptMessage(WebKitUserContentManager* sender, WebKitJavascriptResult* result, gpointer data) {
    const auto* channel = static_cast<const Channel*>(data);
    // A closed view's page may still be heard from; its messages are not the present page's.
    if (sender != channel->owner->content) return;
    char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
    channel->owner->inbox.emplace_back(channel->name, text ? text : "");
    g_free(text);
  }

  static void FreeChannel(gpointer data, GClosure*) { delete static_cast<Channel*>(data); }

  void OpenView() {
    if (window) return;
    content = webkit_user_content_manager_new();
    view = WEBKIT_WEB_VIEW(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content, nullptr));
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    gtk_window_set_skip_taskbar_hint(GTK_WINDOW(window), TRUE);
    gtk_window_set_skip_pager_hint(GTK_WINDOW(window), TRUE);
    gtk_window_set_type_hint(GTK_WINDOW(window), GDK_WINDOW_TYPE_HINT_UTILITY);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  }

  /// Lets the desktop keep the view over the game's window, and take it along when that one is minimised.
  void StandAbove(std::uint64_t x11Window) {
    gtk_widget_realize(window);
    GdkWindow* game = gdk_x11_window_foreign_new_for_display(gtk_widget_get_display(window), x11Window);
    if (!game) return;
    gdk_window_set_transient_for(gtk_widget_get_window(window), game);
    g_object_unref(game);
  }

  WebKitWebContext* context = nullptr;
  WebKitUserContentManager* content = nullptr;
  WebKitWebView* view = nullptr;
  GtkWidget* window = nullptr;
  bool isShown = false;
  std::optional<WebViewFrame> shownFrame;
  std::map<std::string, MessageHandler> handlers;
  std::vector<std::pair<std::string, std::string>> inbox;
};

}  // namespace
}  // namespace vorda

extern "C" __attribute__((visibility("default"))) vorda::WebViewBackend* VordaMakeWebViewBackend(
    const std::string& dataFolder, const std::string& cacheFolder) {
  // The game's window is an X11 one, and a view is laid over it by its place on that desktop.
  gdk_set_allowed_backends("x11");
  if (!gtk_init_check(nullptr, nullptr)) return nullptr;
  return new vorda::GtkWebView(dataFolder, cacheFolder);
}
