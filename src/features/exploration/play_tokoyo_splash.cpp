/*
 * Opens an announcement window, plays it and runs the caller's callback at the end. Show fetches
 * the window and hands over to Play, which takes colour and icon by the variant of the type. From
 * there an event chains fade-in, fade-out and OnClick, while a result stays up with its items and
 * may count down in onUpdate. Taps, the end of the fade and the count-down all finish in OnClick.
 */
#include "features/exploration/play_tokoyo_splash.h"

#include "design/exploration/tokoyo_layer_config.h"
#include "engine/object/time.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/exploration/tokoyo_panel.h"
#include "player/progress/tokoyo_layer_wrap.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/animation/animator_event.h"
#include "ui/widgets/holders/holders.h"

namespace vorda {
namespace {

constexpr int kLayout = 1000;

bool IsResult(int type) {
  return type == static_cast<int>(TokoyoEventType::Failure) || type == static_cast<int>(TokoyoEventType::Success);
}

/// Whether the layer of that exploration screen, when it is open, loses HP at its point.
bool LosesAt(const char* panelName) {
  const Handle<TokoyoPanel> screen = CBGameUIManager::Instance()->GetPanel(panelName).As<TokoyoPanel>();
  const std::shared_ptr<TokoyoLayerWrap> layer = screen ? screen->Layer() : nullptr;
  // A closed screen or one without a layer counts as no loss, so an HP splash then keeps its
  // ordinary look.
  return layer && !layer->wayPointEvent.IsGain();
}

}  // namespace

int PlayTokoyoSplash::GetLayout() const { return kLayout; }

void PlayTokoyoSplash::OnReady() {
  SetIsSubPanel(true);
  btnOk->AddClickEvent(Bind(this, &PlayTokoyoSplash::OnClick));
  bgAnyClick->AddClickEvent(Bind(this, &PlayTokoyoSplash::OnClick));
}

int PlayTokoyoSplash::VariantOf(int type) {
  if (type != static_cast<int>(TokoyoEventType::HP)) return type;
  return LosesAt("PlayTokoyoPanel") || LosesAt("OperationTokoyoPanel") ? kLossVariant : type;
}

void PlayTokoyoSplash::Show(int type, Action<> callback, const ItemList& itemList, float autoTime) {
  const Handle<PlayTokoyoSplash> splash =
      CBGameUIManager::Instance()->OpenWindow("PlayTokoyoSplash").As<PlayTokoyoSplash>();
  if (splash) splash->Play(type, std::move(callback), itemList, autoTime);
}

void PlayTokoyoSplash::Play(int type, Action<> onClose, const ItemList& itemList, float autoClose) {
  // The variant is an index into both clrBg and sprName, so each needs an entry for kLossVariant.
  const int variant = VariantOf(type);
  imgBg->SetColor(clrBg->Item(variant));
  imgIcon->SetSprite(sprName->Item(variant));
  callback = std::move(onClose);
  // A splash shown again while a result counted down would be closed by that count-down, mid-fade, and run the new
  // callback early.
  SetActiveUpdate(false);
  if (!IsResult(type)) {
    animatorEvent->Play("fadeIn",
                        Bind(this, [this] { animatorEvent->Play("fadeOut", Bind(this, &PlayTokoyoSplash::OnClick)); }));
    return;
  }
  if (!itemList.empty()) girdItem->SetData(itemList, 0);
  animatorEvent->Play("reward");
  // Zero must not start the count-down: onUpdate would find no time left and close the result on
  // its first frame.
  if (autoClose > 0) StartAuto(autoClose);
}

void PlayTokoyoSplash::OnClick() {
  SetActiveUpdate(false);
  // The callback is taken out and cleared before it runs, so a second call finds nothing to run,
  // and a callback that shows another splash can store its own here without losing it.
  Action<> then = std::move(callback);
  callback = nullptr;
  Close();
  if (then) then();
}

void PlayTokoyoSplash::StartAuto(float time) {
  autoTime = time;
  SetActiveUpdate(true);
}

void PlayTokoyoSplash::onUpdate() {
  if (autoTime > 0) autoTime -= engine::Time::Delta();
  if (autoTime <= 0) OnClick();
}

}  // namespace vorda
