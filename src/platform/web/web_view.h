#pragma once

#include <memory>
#include <string>

#include "engine/object/action.h"
#include "engine/render/window.h"
#include "engine/scene/game_object.h"
#include "platform/web/web_view_backend.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace vorda {

/// The game's one web view: a native view of the platform laid over a part of the interface, which shows pages and
/// speaks with them through named script interfaces. The UI manager holds it where the device has one.
class WebView : public Component {
 public:
  WebView();
  ~WebView() override;

  /// The UI manager's, or none.
  static Handle<WebView> Instance();
  /// Adds the device's web view to `object` and gives it. There is none without a window on a display, in a build
  /// without a backend, or where the platform's toolkit does not start.
  static Handle<WebView> AttachNative(Handle<GameObject> object);
  /// Adds a web view that shows its pages through `backend`.
  static Handle<WebView> Attach(Handle<GameObject> object, std::unique_ptr<WebViewBackend> backend);

  /// Where on the desktop a view over `area` of the interface stands; over the whole window without an area.
  static WebViewFrame FrameOver(const engine::Window::SystemPlace& window, Handle<engine::RectTransform> area);

  /// The pages loaded from now on get the script interface `name`; what they post to it comes to `onMessage`.
  void AddJavascriptInterface(const std::string& name, Action<const std::string&> onMessage);
  void Show();
  void Load(const std::string& url);
  /// Takes the view off the screen, with its page, its history and its interfaces.
  void Close();
  /// One page back in the history; false when there is none.
  bool GoBack();
  /// Whether the history holds a page before the one shown, as when the page has followed a link.
  bool CanGoBack() const;
  /// Calls the page's function `function` with the one argument.
  void CallJavascript(const std::string& function, const std::string& argument);

  /// The part of the interface that the view covers while that part is active. Without one, the whole window.
  TRANSIENT Handle<engine::RectTransform> area;

 private:
  void OnLateFrame() override;
  /// Lays the view over `area`, or takes it off the screen while that is inactive or there is no window.
  void Place();

  std::unique_ptr<WebViewBackend> backend;
  bool isShown = false;
};

}  // namespace vorda
