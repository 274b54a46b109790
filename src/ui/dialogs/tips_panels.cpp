#include "ui/dialogs/tips_panels.h"

#include "assets/pictures.h"
#include "core/text/utf16.h"
#include "core/time/coroutine_mgr.h"
#include "core/time/util_time.h"
#include "core/visuals/rects.h"
#include "design/framework/locale/to_i18n.h"
#include "design/stages/stage_result_configs.h"
#include "engine/object/log.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "net/requests/service_protocols.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/animation/animator_event.h"

namespace vorda {
namespace {

/// The room around a toast's text.
constexpr float kToastMargin = 200;
/// How long a list gives each of its texts.
constexpr float kListStep = 1.5f;
constexpr float kCollectDelay = 0.6f;

/// Opens the panel, unless the game runs without a screen, as its rules do in tests.
template <class T>
Handle<T> OpenTip(bool closeSameLayer = true) {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  return ui ? ui->OpenWindow<T>(closeSameLayer) : nullptr;
}

/// A copy of a pattern beside it, shown unless told otherwise.
template <class T>
Handle<T> CopyOf(Handle<T> pattern, bool shown = true) {
  const Handle<GameObject> copy = engine::Instantiate(pattern->GetGameObject(), pattern->GetTransform()->Parent());
  if (!copy) return nullptr;
  copy->SetName(pattern->GetGameObject()->Name());
  if (shown) copy->SetActive(true);
  return copy->GetComponent<T>();
}

}  // namespace

// TipsToolPanel

int TipsToolPanel::GetLayout() const { return 1000; }

bool TipsToolPanel::IgnoreLayerCount() const { return true; }

void TipsToolPanel::OnReady() {
  defaultWidth = message->GetWidth();
  screenBtn->AddClickEvent(Bind(this, &TipsToolPanel::OnScreenTap));
}

void TipsToolPanel::Show(const std::string& text, int64_t msgID) {
  const auto toast = OpenTip<TipsToolPanel>(false);
  if (!toast) return;
  toast->ToolText(text);
  toast->msgID = msgID;
  if (const Handle<SoundManager> sound = SoundManager::Instance()) sound->PlayUISFX(UI::ui_hint);
}

void TipsToolPanel::ToolText(const std::string& msg) {
  message->SetText(msg);
  // A square of the font's size for each letter, from the template's width up to the screen's.
  float width = static_cast<float>(Utf16::Length(msg)) * static_cast<float>(message->FontSize());
  if (width < defaultWidth) {
    width = defaultWidth;
  } else if (width > static_cast<float>(Screen::Width())) {
    width = static_cast<float>(Screen::Width());
  }
  // Both only grow, as a toast that is open is given the next text.
  message->SetWidth(width);
  ExtentionNorra::GrowToWidth(bg->GetRectTransform(), width + kToastMargin);
}

void TipsToolPanel::OnScreenTap() {
  if (msgID != -1) {
    engine::Log::Info("send {}", msgID);
    UserMsgProtocol::Send(msgID);
    // The next message, if any, takes this toast over.
    if (PlayerResources::Instance()->ShowNextMsg()) return;
  }
  Close();
}

// Floating tips

void PopTipsPanelMono::Show(const std::string& text, Action<> onOk) {
  GetGameObject()->SetActive(true);
  txtContent->SetText(text);
  animatorEvent->Play("", std::move(onOk));
}

int PopTipsPanel::GetLayout() const { return 3000; }

Handle<PopTipsPanelMono> PopTipsPanel::Float(const std::string& text, Action<> onEnd) {
  const Handle<PopTipsPanelMono> tip = CopyOf(tipTemplate);
  if (tip) tip->Show(text, std::move(onEnd));
  return tip;
}

void PopTipsPanel::FinishOne(const Action<>& onOk) {
  if (onOk) onOk();
  // Several tips may float at once: the panel goes with the last of them. Going with the first would destroy the
  // others unfinished, and their `onOk`, which callers go on from, would never run.
  if (--floating <= 0) Close();
}

void PopTipsPanel::Show(const std::string& text, Action<> onOk) {
  const auto panel = OpenTip<PopTipsPanel>();
  if (!panel) return;
  ++panel->floating;
  panel->Float(text, Bind(panel, [panel = panel.Get(), onOk] { panel->FinishOne(onOk); }));
}

void PopTipsPanel::ShowLua(const std::string& text) { Show(text, nullptr); }

void PopTipsPanel::ShowList(std::vector<std::string> text, Action<> onOk) {
  const auto panel = OpenTip<PopTipsPanel>();
  if (!panel || text.empty()) return;
  ++panel->floating;
  panel->FloatFrom(std::move(text), 0, std::move(onOk));
}

void PopTipsPanel::FloatFrom(std::vector<std::string> texts, size_t index, Action<> onOk) {
  if (index + 1 == texts.size() && index > 0) {
    Float(texts[index], Bind(this, [this, onOk] { FinishOne(onOk); }));
    return;
  }
  Float(texts[index], nullptr);
  UtilGame::DOTimer(kListStep, Bind(this, [this, texts, index, onOk] {
                      if (index + 1 < texts.size()) return FloatFrom(texts, index + 1, onOk);
                      FinishOne(onOk);
                    }));
}

// Collection tips

void CollectTipsPanelMono::Show(const std::string& title, const std::string& contentText, const std::string& imgPath,
                                Action<> onOk) {
  GetGameObject()->SetActive(true);
  txtType->SetText(title);
  txtContent->SetText(contentText);
  UtilGame::ShowImage(img, imgPath);
  animatorEvent->Play("", std::move(onOk));
}

int CollectTipsPanel::GetLayout() const { return 3001; }

bool CollectTipsPanel::IgnoreLayerCount() const { return true; }

void CollectTipsPanel::OnReady() { tipsCount = 0; }

void CollectTipsPanel::Show(int id, Action<> onOk) {
  const auto panel = OpenTip<CollectTipsPanel>();
  if (!panel || panel->diclist.contains(id)) return;
  panel->Start(id, std::move(onOk));
}

void CollectTipsPanel::ShowLua(int id) { Show(id, nullptr); }

void CollectTipsPanel::Start(int id, Action<> onOk) {
  callbacks[id] = onOk;
  diclist[id] = CoroutineMgr::Instance()->MyStartCoroutine(ShowTips(id, std::move(onOk)));
}

Routine CollectTipsPanel::ShowTips(int id, Action<> onOk) {
  const Handle<CollectTipsPanel> panel = this;
  co_await engine::Seconds(kCollectDelay);
  if (!panel) co_return;
  // The card shows itself once it has its texts.
  const Handle<CollectTipsPanelMono> card = CopyOf(panel->tipTemplate, false);
  if (!card) co_return;
  card->GetTransform()->SetParent(panel->obj, false);
  const Vector3 position = card->GetTransform()->LocalPosition();
  card->GetTransform()->SetLocalPosition({position.x, panel->y * static_cast<float>(panel->tipsCount), position.z});
  ++panel->tipsCount;
  // A tip that the table does not know keeps its place and its count, and the panel stays until it is hidden.
  const CollectTipsConfig* config = CollectTipsConfig::_()->GetData(id);
  if (!config) co_return;
  card->Show(ToI18n(config->Title), ToI18n(config->ContentText), config->ImagePath,
             Bind(panel, [panel = panel.Get(), onOk] { panel->FinishOne(onOk); }));
}

void CollectTipsPanel::FinishOne(const Action<>& onOk) {
  if (onOk) onOk();
  if (--tipsCount <= 0) Close();
}

void CollectTipsPanel::onUnActive() {
  CBBridgePanelBase::onUnActive();
  for (auto& [id, routine] : diclist) CoroutineMgr::Instance()->MyStopCoroutine(routine);
  for (const Handle<Transform> card : obj->Children()) engine::Destroy(card->GetGameObject());
  tipsCount = 0;
}

void CollectTipsPanel::onActive() {
  CBBridgePanelBase::onActive();
  for (auto& [id, routine] : diclist) {
    routine = CoroutineMgr::Instance()->MyStartCoroutine(ShowTips(id, callbacks[id]));
  }
}

}  // namespace vorda
