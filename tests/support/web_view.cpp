/*
 * Stands in for the platform's web view: the backend writes each request into a FakeWebPage that
 * the test reads and steers. FakeWebView and its backend share that page, so it stays readable for
 * as long as either lives. The view is attached to the UI manager's object, so the manager must
 * exist first.
 */
#include "support/web_view.h"

#include "ui/framework/panel/cb_game_ui_manager.h"

namespace test {
namespace {

class FakeBackend final : public vorda::WebViewBackend {
 public:
  explicit FakeBackend(std::shared_ptr<FakeWebPage> page) : page(std::move(page)) {}

  void AddJavascriptInterface(const std::string& name, MessageHandler onMessage) override {
    page->interfaces[name] = std::move(onMessage);
  }
  void Show() override { page->calls.push_back("show"); }
  void Load(const std::string& url) override { page->calls.push_back("load " + url); }
  void Close() override {
    page->calls.push_back("close");
    // After this, posting to an interface throws, since FakeWebPage::Post looks the name up with
    // at().
    page->interfaces.clear();
    page->pagesBehind = 0;
  }
  bool GoBack() override {
    page->calls.push_back("back");
    // The request is noted even when there is nowhere to go; with pagesBehind at 1, the first call
    // succeeds and the second gives false.
    if (page->pagesBehind == 0) return false;
    --page->pagesBehind;
    return true;
  }
  bool CanGoBack() const override { return page->pagesBehind > 0; }
  void CallJavascript(const std::string& function, const std::string& argument) override {
    page->calls.push_back("call " + function + "(" + argument + ")");
  }
  void Place(std::optional<vorda::WebViewFrame> frame) override {
    page->frame = frame;
    // Tells a frame that was taken away from one that was never given, as both leave `frame`
    // empty.
    page->wasPlaced = true;
  }
  void Pump() override {}

 private:
  std::shared_ptr<FakeWebPage> page;
};

}  // namespace

FakeWebView::FakeWebView() {
  const engine::Handle<vorda::CBGameUIManager> ui = vorda::CBGameUIManager::Instance();
  webView = vorda::WebView::Attach(ui->GetGameObject(), std::make_unique<FakeBackend>(state));
  ui->webView = webView;
}

FakeWebView::~FakeWebView() {
  const engine::Handle<vorda::CBGameUIManager> ui = vorda::CBGameUIManager::Instance();
  // The manager may be gone before this object, and so may the view.
  if (ui) ui->webView = nullptr;
  if (webView) engine::Destroy(webView);
}

}  // namespace test
