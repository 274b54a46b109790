#pragma once

#include <deque>
#include <memory>
#include <optional>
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
  /// A page may post far more than the game can answer. A frame hands on this many of its messages at most, and the
  /// rest wait for the next frames; beyond so many waiting, or beyond a length that no page of the game sends, a
  /// message is let go, and the log says how many were.
  static constexpr int kMessagesPerFrame = 32;
  static constexpr size_t kMessagesWaiting = 256;
  static constexpr size_t kMessageBytes = 64 * 1024;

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

  /// The pages loaded from now on get the script interface `name`; what they post to it comes to `onMessage`, in the
  /// order posted, within the frame unless the page posts more than a frame takes.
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
  struct UNREFLECTED Message {
    Action<const std::string&> onMessage;
    std::string text;
  };

  void OnLateFrame() override;
  /// Lays the view over `area`, or takes it off the screen while that is inactive or there is no window.
  void Place();
  /// A message of the page: handed on at once while the frame takes more, else kept for the next frames or let go.
  void Receive(const Action<const std::string&>& onMessage, const std::string& text);
  void HandOnWaiting();
  /// Notes a message let go, too long or with too many waiting, and logs the first of a flood.
  void LetGo(std::optional<size_t> tooLong);

  std::unique_ptr<WebViewBackend> backend;
  bool isShown = false;
  std::deque<Message> waiting;
  int handedOnThisFrame = 0;
  /// Messages let go since the page last had none waiting.
  int lettingGo = 0;
};

}  // namespace vorda
