// What a platform's web view does for the game. This header needs nothing but the standard library and headers
// like it, so that a backend can be built apart from the game and loaded by it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/object/marks.h"
#include "engine/render/system_place.h"

namespace vorda {

/// Where a web view stands: over part of the inside of the game's X11 window, in the desktop's pixels from its top
/// left.
struct WebViewFrame : engine::Window::SystemPlace {
  /// The desktop's pixels to a pixel of the interface's layout, for which the pages are written.
  double zoom = 1;

  bool operator==(const WebViewFrame&) const = default;
};

/// One native web view. Every call comes on the main thread, and the page's messages arrive there, within `Pump`.
class UNREFLECTED WebViewBackend {
 public:
  using MessageHandler = std::function<void(const std::string& message)>;

  virtual ~WebViewBackend() = default;

  /// Gives the pages loaded from now on the script interface `name`, whose `postMessage(text)` hands the text to
  /// `onMessage`.
  virtual void AddJavascriptInterface(const std::string& name, MessageHandler onMessage) = 0;
  virtual void Show() = 0;
  virtual void Load(const std::string& url) = 0;
  /// Takes the view away with its page, its history and its interfaces.
  virtual void Close() = 0;
  /// One page back in the history; false when there is none.
  virtual bool GoBack() = 0;
  /// Whether the history holds a page before the one shown.
  virtual bool CanGoBack() const = 0;
  /// Calls the page's function `function` with `argument` as its one argument; nothing when the page has none.
  virtual void CallJavascript(const std::string& function, const std::string& argument) = 0;

  /// Lays a shown view over that frame, or keeps it off the screen without one.
  virtual void Place(std::optional<WebViewFrame> frame) = 0;
  /// Lets the platform do its work; the game's loop calls it once a frame.
  virtual void Pump() = 0;
};

/// The scripts that a backend runs in its pages. Names and texts come from pages and other outside input, so they
/// stand in the script as string literals only.
namespace PageScripts {

/// Defines `name.postMessage(text)` over the platform's own channel of that name.
std::string Interface(const std::string& name, const std::string& platformChannel);
/// Calls the page's global function `function` with `argument`, if it has one.
std::string Call(const std::string& function, const std::string& argument);
/// `text` as a JavaScript string literal.
std::string Literal(const std::string& text);

}  // namespace PageScripts

/// What a backend module gives under the name `kWebViewBackendMaker`: a backend that keeps the pages' files in those
/// folders, or null when the platform's toolkit does not start.
using WebViewBackendMaker = WebViewBackend* (*)(const std::string& dataFolder, const std::string& cacheFolder);
inline constexpr char kWebViewBackendMaker[] = "VordaMakeWebViewBackend";

}  // namespace vorda
