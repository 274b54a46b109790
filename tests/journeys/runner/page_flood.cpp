// A page for the web view that posts a flood of messages to the game the moment it is loaded, as a hostile notice
// page could.
#include <map>
#include <memory>
#include <string>

#include "engine/object/global.h"
#include "journeys/runner/journey.h"
#include "platform/web/web_view.h"
#include "platform/web/web_view_backend.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace test::Journey {
namespace {

struct Flood {
  int messages = 0;
  bool alike = false;
  int calls = 0;
};

Flood& TheFlood() { return engine::Global<Flood>(); }

class FloodingPage final : public vorda::WebViewBackend {
 public:
  void AddJavascriptInterface(const std::string& name, MessageHandler onMessage) override {
    interfaces[name] = std::move(onMessage);
  }
  void Show() override {}
  void Load(const std::string&) override { isLoaded = true; }
  void Close() override {
    interfaces.clear();
    isLoaded = false;
  }
  bool GoBack() override { return false; }
  bool CanGoBack() const override { return false; }
  void CallJavascript(const std::string&, const std::string&) override { ++TheFlood().calls; }
  void Place(std::optional<vorda::WebViewFrame>) override {}
  /// The whole flood comes within one pump, as the messages of a page's burst reach the game together.
  void Pump() override {
    if (!std::exchange(isLoaded, false)) return;
    const Flood& flood = TheFlood();
    for (const auto& [name, onMessage] : std::map(interfaces)) {
      for (int i = 0; i < flood.messages; ++i) onMessage(flood.alike ? "flood=0" : "flood=" + std::to_string(i));
    }
  }

 private:
  std::map<std::string, MessageHandler> interfaces;
  bool isLoaded = false;
};

}  // namespace

void FloodPage(int messages, bool alike) {
  TheFlood() = {.messages = messages, .alike = alike};
  const engine::Handle<vorda::CBGameUIManager> ui = vorda::CBGameUIManager::Instance();
  if (!ui || ui->webView) return;
  ui->webView = vorda::WebView::Attach(ui->GetGameObject(), std::make_unique<FloodingPage>());
}

int FloodedPageCalls() { return TheFlood().calls; }

}  // namespace test::Journey
