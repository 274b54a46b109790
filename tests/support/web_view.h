#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/web/web_view.h"
#include "platform/web/web_view_backend.h"

namespace test {

/// What a fake web view was asked to do, and the page that it pretends to show.
struct FakeWebPage {
  /// "show", "load <url>", "close", "back", "call <function>(<argument>)", in order.
  std::vector<std::string> calls;
  std::map<std::string, vorda::WebViewBackend::MessageHandler> interfaces;
  /// How many pages the history can still go back.
  int pagesBehind = 0;
  /// The last frame that it was laid over, or none when it was taken off the screen.
  std::optional<vorda::WebViewFrame> frame;
  bool wasPlaced = false;

  /// The page posts `message` to its interface `name`.
  void Post(const std::string& name, const std::string& message) const { interfaces.at(name)(message); }
};

/// Gives the UI manager a web view over a fake page, until it is destroyed.
class FakeWebView {
 public:
  FakeWebView();
  ~FakeWebView();

  FakeWebPage& page() { return *state; }
  engine::Handle<vorda::WebView> view() const { return webView; }

 private:
  std::shared_ptr<FakeWebPage> state = std::make_shared<FakeWebPage>();
  engine::Handle<vorda::WebView> webView;
};

}  // namespace test
