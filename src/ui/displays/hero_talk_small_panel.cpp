/*
 * Runs a speech bubble from voice lookup to fade-out. The static calls find or make a bubble under
 * a parent, place it and hand over to the member PlayDialog, which sets the portrait, voice, text
 * and waiting time and fades the bubble in. OnFrame then counts the time down and fades it out.
 * The object stays active at alpha 0, so the next call finds it and starts again.
 */
#include "ui/displays/hero_talk_small_panel.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/objects/search.h"
#include "core/visuals/rects.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/heroes/dialog_config.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "platform/sound/sound_manager.h"
#include "ui/displays/ports.h"
#include "ui/widgets/text/text_mesh_writer_tool.h"

namespace vorda {
namespace {

constexpr char kTemplate[] = "items/HeroTalkSmallPanel";
constexpr float kShortestStay = 1.5f;
constexpr float kFadeIn = 0.5f;
constexpr float kFadeOut = 0.7f;
constexpr float kNoCountdown = -1;

// Voices are keyed by function and card together. Null means that this card has nothing to say
// there, and both callers then do nothing.
const FunctionVoiceConfig* FindVoice(int funcID, int cardID) {
  return FunctionVoiceConfig::_()->GetData({funcID, cardID});
}

}  // namespace

void HeroTalkSmallPanel::PlayFunctionVoice(int funcID, int cardID, Handle<GameObject> parent, Vector2 anchor,
                                           Vector2 offset) {
  if (const auto* voice = FindVoice(funcID, cardID)) PlayDialog(voice->dialogID, cardID, parent, anchor, offset, true);
}

void HeroTalkSmallPanel::PlayDialog(int dlgID, int cardID, Handle<GameObject> parent, Vector2 anchor, Vector2 offset,
                                    bool record) {
  if (!parent) return;
  // The search includes inactive objects, so a hidden bubble is used again instead of a second one
  // being made.
  Handle<HeroTalkSmallPanel> bubble = parent->GetComponentInChildren<HeroTalkSmallPanel>(true);
  if (!bubble)
    bubble = AssetBundleManager::Instance()->InstantiatePrefab(kTemplate)->GetComponent<HeroTalkSmallPanel>();

  // A bubble that is the parent itself stays where it is: it cannot be hung under itself.
  if (bubble->GetGameObject() != parent) ExtentionNorra::SetUIParent(bubble->GetGameObject(), parent->GetTransform());
  bubble->GetTransform()->SetLocalScale(Vector3(1));
  // Position and scale are local to the parent, so they are set after the bubble has been hung
  // under it.
  bubble->GetTransform()->SetLocalPosition({UtilGame::GetAnchorPosition(anchor, offset), 0});
  bubble->PlayDialog(dlgID, cardID, record);
}

void HeroTalkSmallPanel::PlayFunctionVoice(int funcID, int cardID) {
  if (const auto* voice = FindVoice(funcID, cardID)) PlayDialog(voice->dialogID, cardID, true);
}

void HeroTalkSmallPanel::PlayDialog(int dlgID, int cardID, bool record) {
  const CardConfig* card = CardConfig::_()->GetData(cardID);
  const CardSeriesDesign* series = card ? card->defaultSeriesConfig() : nullptr;
  const DialogConfig* line = DialogConfig::_()->GetData(dlgID);
  // Returns before anything is touched, so an unknown card or line leaves the bubble's current
  // line running.
  if (!series || !line) return;

  Init();
  GetGameObject()->SetActive(true);
  UtilGame::ShowImage(icon, series->IconHead);
  const float voiceLength = SoundManager::Instance()->Recite(series->name, line->soundID, this, true);
  // The longest of the three wins: a 2 second line with a 3.4 second voice stays 3.4, while 0.8
  // and 1.2 are raised to 1.5. The fade-in runs within this time, and the fade-out comes after it.
  waitTime = std::max({line->totalTime, voiceLength, kShortestStay});
  if (record) engine::Global<ScreenPorts>().recordHeardLine(card->HeroId, dlgID);
  // Ends the writing of a previous line, which would otherwise go on in the same text beside the
  // new one.
  tool->StopAllRoutines();
  tool->Play(line->Text(), nullptr);
  // Starts from transparent even when the last line is still showing; FadeTo then kills any
  // fade-out still under way.
  cavansGroup->alpha = 0;
  FadeTo(1, kFadeIn);
}

void HeroTalkSmallPanel::Init() {
  using ExtentionNorra::GetComponentFromPath;
  // The canvas group doubles as the mark that the parts are known: a template that sets it must
  // set the other handles too.
  if (cavansGroup) return;
  cavansGroup = GetComponent<engine::CanvasGroup>();
  bg = GetComponentFromPath<engine::Image>(GetTransform(), "bg");
  icon = GetComponentFromPath<engine::Image>(GetTransform(), "Image/head/headIcon");
  txt = GetComponentFromPath<engine::Text>(GetTransform(), "bg/txt");
  tool = txt->GetComponent<TextMeshWriterTool>();
}

void HeroTalkSmallPanel::OnFrame() {
  // -1 alone means that no countdown runs: any other value counts down, one a script wrote below zero too.
  if (waitTime == kNoCountdown) return;
  // Unscaled time keeps the countdown going when the game's time scale is zero.
  waitTime -= Time::UnscaledDelta();
  if (waitTime > 0) return;
  // Setting the mark makes the fade-out start once; later frames return at the top until
  // PlayDialog sets a new time.
  waitTime = kNoCountdown;
  FadeTo(0, kFadeOut);
}

void HeroTalkSmallPanel::FadeTo(float alpha, float seconds) {
  // Only one tween may drive the alpha, or a fade-in and a fade-out would pull against each other.
  Tweens::Kill(cavansGroup);
  Tweens::Fade(cavansGroup, alpha, seconds);
}

}  // namespace vorda
