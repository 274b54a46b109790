/*
 * Lays a native web view over a part of the interface and meters what its page posts back.
 * AttachNative loads a backend from a shared module and gives no view if that fails; the other
 * methods pass their work to that backend. Each late frame places the view, hands on messages left
 * from earlier frames, then pumps the backend, whose new messages enter through Receive. Receive
 * and HandOnWaiting share one count per frame, so a flood is spread over frames in the order
 * posted, and LetGo counts what does not fit.
 */
#include "platform/web/web_view.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/io/folders.h"
#include "engine/object/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// The backend stands beside the program, as a module of its own: only a game in a window loads its toolkit.
constexpr char kBackendModule[] = "vorda-web-view.so";

std::unique_ptr<WebViewBackend> LoadNativeBackend() {
  // Resolves the running program's real path, so the module is found whatever the working
  // directory is.
  const std::string module = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / kBackendModule).string();
  // Kept for the rest of the process: the toolkit that it starts cannot be stopped.
  void* library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    Log::Info("There is no web view: {}", dlerror());
    return nullptr;
  }
  const auto make = reinterpret_cast<WebViewBackendMaker>(dlsym(library, kWebViewBackendMaker));
  // A module without the maker symbol ends like a maker that returns null: no backend. The
  // unique_ptr owns what the maker returns.
  std::unique_ptr<WebViewBackend> backend(
      make ? make(engine::Folders::Persistent() + "/web", engine::Folders::Cache() + "/web") : nullptr);
  if (!backend) Log::Info("There is no web view: its toolkit does not start on this display");
  return backend;
}

}  // namespace

WebViewFrame WebView::FrameOver(const engine::Window::SystemPlace& window, Handle<engine::RectTransform> area) {
  WebViewFrame frame{window};
  if (!area) return frame;
  const Handle<engine::Canvas> canvas = engine::Canvas::Above(area->GetGameObject());
  const Handle<engine::Camera> camera = canvas ? canvas->WorldCamera() : nullptr;
  // Without a camera, the corners are taken as screen points already.
  const auto onScreen = [&](Vector3 point) { return camera ? camera->WorldToScreenPoint(point) : point; };
  const std::array<Vector3, 4> corners = area->WorldCorners();
  const Vector3 low = onScreen(corners[0]);
  const Vector3 high = onScreen(corners[2]);
  // Screen points count the drawable's pixels from the lower left; the desktop counts its own from the top left.
  const float scale = static_cast<float>(window.width) / static_cast<float>(std::max(engine::Screen::Width(), 1));
  // A window 1920 wide on the desktop with a drawable of 3840 gives a scale of 0.5.
  const auto pixels = [&](float value) { return static_cast<int>(std::lround(value * scale)); };
  frame.x = window.x + pixels(std::min(low.x, high.x));
  // Flips the vertical axis: with a drawable 2160 high, a top edge at 2000 and scale 0.5, the view
  // starts 80 pixels below the window's top.
  frame.y = window.y + pixels(static_cast<float>(engine::Screen::Height()) - std::max(low.y, high.y));
  frame.width = pixels(std::abs(high.x - low.x));
  frame.height = pixels(std::abs(high.y - low.y));
  // An area 1280 units wide that covers 960 desktop pixels gets zoom 0.75. The test avoids
  // dividing by zero.
  if (area->Size().x > 0) frame.zoom = static_cast<double>(frame.width) / area->Size().x;
  return frame;
}

WebView::WebView() = default;

WebView::~WebView() = default;

Handle<WebView> WebView::Instance() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  return ui ? ui->webView.As<WebView>() : nullptr;
}

Handle<WebView> WebView::AttachNative(Handle<GameObject> object) {
  if (!engine::Window::GetSystemPlace()) return nullptr;
  std::unique_ptr<WebViewBackend> backend = LoadNativeBackend();
  return backend ? Attach(object, std::move(backend)) : nullptr;
}

// The backend must not be null, since the methods below use it unchecked.
Handle<WebView> WebView::Attach(Handle<GameObject> object, std::unique_ptr<WebViewBackend> backend) {
  const Handle<WebView> view = object->AddComponent<WebView>();
  view->backend = std::move(backend);
  return view;
}

void WebView::AddJavascriptInterface(const std::string& name, Action<const std::string&> onMessage) {
  backend->AddJavascriptInterface(name, [self = Handle<WebView>(this), onMessage](const std::string& message) {
    if (self) self->Receive(onMessage, message);
  });
}

void WebView::Receive(const Action<const std::string&>& onMessage, const std::string& text) {
  if (text.size() > kMessageBytes) return LetGo(text.size());
  // A message goes straight through only if none waits, or it would overtake older ones.
  if (waiting.empty() && handedOnThisFrame < kMessagesPerFrame) {
    ++handedOnThisFrame;
    return onMessage(text);
  }
  if (waiting.size() >= kMessagesWaiting) return LetGo(std::nullopt);
  waiting.push_back({onMessage, text});
}

void WebView::LetGo(std::optional<size_t> tooLong) {
  // Only the first loss is logged here; later ones are just counted until HandOnWaiting reports
  // the total.
  if (lettingGo++ > 0) return;
  if (tooLong) {
    Log::Warning("The page posts more than the game takes in: a message of {} bytes is let go", *tooLong);
  } else {
    Log::Warning("The page posts more than the game takes in: its messages are let go while {} wait", kMessagesWaiting);
  }
}

void WebView::HandOnWaiting() {
  for (; !waiting.empty() && handedOnThisFrame < kMessagesPerFrame; ++handedOnThisFrame) {
    // Moved out and popped before the call, because a handler may call Close, which clears the
    // queue.
    const Message message = std::move(waiting.front());
    waiting.pop_front();
    message.onMessage(message.text);
  }
  if (waiting.empty() && lettingGo > 0) {
    Log::Warning("The page's messages are taken in again; {} of them were let go", std::exchange(lettingGo, 0));
  }
}

void WebView::Show() {
  isShown = true;
  backend->Show();
  Place();
}

void WebView::Load(const std::string& url) { backend->Load(url); }

void WebView::Close() {
  isShown = false;
  // Messages of the closed page are dropped, so none reaches a handler later.
  waiting.clear();
  backend->Close();
}

bool WebView::GoBack() { return backend->GoBack(); }

bool WebView::CanGoBack() const { return backend->CanGoBack(); }

void WebView::CallJavascript(const std::string& function, const std::string& argument) {
  backend->CallJavascript(function, argument);
}

void WebView::OnLateFrame() {
  if (isShown) Place();
  // The count is reset before the queue is served, and the pump comes last. With 40 waiting, 32 go
  // now and 8 stay; new messages queue behind them.
  handedOnThisFrame = 0;
  HandOnWaiting();
  backend->Pump();
}

void WebView::Place() {
  const std::optional<engine::Window::SystemPlace> window = engine::Window::GetSystemPlace();
  const bool isAreaShown = !area || area->GetGameObject()->IsActiveInHierarchy();
  // An empty frame tells the backend to take the view off the screen.
  backend->Place(window && isAreaShown ? std::optional(FrameOver(*window, area)) : std::nullopt);
}

}  // namespace vorda
